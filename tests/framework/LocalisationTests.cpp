/*
 * Exercises the text tables, the lookup in them, the choice of language and the UI parts that
 * follow it. The table and the current language are state shared through Loc, so a test that swaps
 * the table or the stored language must call Loc::Init before looking anything up. The shipped
 * tables are checked for completeness, while the fault and lookup tests use a small table with
 * deliberate gaps. The last test builds a screen and switches its language by a button and by
 * code.
 */
#include "BrambleFramework/localisation/LocLang.h"
#include "BrambleFramework/localisation/LocMirror.h"
#include "BrambleFramework/localisation/LocTable.h"
#include "BrambleFramework/localisation/LocTextStatic.h"
#include "BrambleFramework/localisation/Placeholders.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/LinearLayout.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs,
    testing::UnorderedElementsAreArray;

class LocalisationTest : public EngineTest {
protected:
    // Overwrites the text of the loaded asset in place and then initialises again. It relies on a
    // later load of the same path giving that same asset.
    static void UseTable(std::string xml) {
        Resources::Load<TextAsset>(Loc::LocRscPath)->Content = std::move(xml);
        Loc::Init();
    }

    // Holds one entry for each situation the tests need: markup nested in a text, a language left
    // out, placeholders in a different order, an unclosed brace and a key that occurs twice. The
    // note element is there to be passed over.
    static void UseSmallTable() {
        UseTable(R"(<localisation><note/>
            <blob><key>Hi</key><enUS>Hi</enUS><deDE>Hal<b>lo</b></deDE><arSA>باب</arSA></blob>
            <blob><key>Sum</key><enUS>{{{1:F1}}} of {0}</enUS><deDE>{1} von {0}</deDE><frFR>{1} sur {0}</frFR></blob>
            <blob><key>Torn</key><enUS>{0</enUS></blob>
            <blob><key>Twice</key><enUS>A</enUS></blob><blob><key>Twice</key><enUS>B</enUS></blob>
        </localisation>)");
    }
};

TEST_F(LocalisationTest, EveryShippedKeyHasEveryLanguageWithTheSamePlaceholders) {
    std::vector<Language> languages = EnumValues<Language>();
    // The enumeration has a member that stands for no translation, so it must go before the lists
    // are compared.
    std::erase(languages, Language::metadata);
    EXPECT_THAT(BrambleManager::Settings().Langs, UnorderedElementsAreArray(languages));

    for (std::string_view path : {Loc::LocRscPath, Loc::LocSmpPath}) {
        LocTable table(Resources::Load<TextAsset>(path)->Content);
        EXPECT_EQ(table.Fault, "");
        // Without this an empty table would pass, as the loop below would have nothing to check.
        EXPECT_THAT(table.Entries, Not(IsEmpty()));
        for (auto& [key, texts] : table.Entries) {
            // Entries can hold a key more than once, so duplicates in the table show up as a count
            // above one.
            EXPECT_EQ(table.Entries.count(key), 1) << key;
            const auto english = PlaceholdersIn(texts[Language::enUS]);
            // A text with a stray brace gives no placeholder list at all. If English were not
            // checked first, two equally broken texts would compare as equal.
            EXPECT_TRUE(english) << key << " has a stray brace";
            for (Language language : languages) {
                EXPECT_NE(texts[language], "") << key << " lacks " << ToString(language);
                EXPECT_EQ(PlaceholdersIn(texts[language]), english) << key << " in " << ToString(language);
            }
        }
    }
}

TEST_F(LocalisationTest, LookupsFillPlaceholdersAndJoinArabic) {
    UseSmallTable();
    // The text of nested elements is joined in order: "Hal" and "lo" make "Hallo".
    EXPECT_EQ(Loc::Get("Hi", Language::deDE), "Hallo");
    // In "{{{1:F1}}} of {0}" the doubled braces come out as single ones, and F1 prints the second
    // value with one decimal, giving "{2.5}".
    EXPECT_EQ(Loc::Get("Sum", {"ten", 2.5f}), "{2.5} of ten");
    // The letters are replaced by their joined shapes: an initial beh, a final alef, and an
    // isolated beh, because alef does not connect to the letter after it.
    EXPECT_EQ(Loc::Get("Hi", Language::arSA), "\uFE91\uFE8E\uFE8F");
}

TEST_F(LocalisationTest, EveryFaultIsNamedAndReadsAsNotFound) {
    // The lookup is evaluated as an argument, so its error is already logged when the body takes
    // the errors. Taking them also clears them, which lets each call expect exactly one.
    const auto expectFault = [&](std::string text, std::string error) {
        EXPECT_EQ(text, "N/A");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    };
    UseSmallTable();
    // Keys are case-sensitive: the table has "Hi" but not "hi". With no language given, the
    // current one is used.
    expectFault(Loc::Get("hi"), "No localisation string found for Lang='enUS' and Key='hi'");
    expectFault(Loc::Get("Twice"), "More than one result");
    expectFault(Loc::Get("Hi", Language::jaJP), "lookup failed on Lang='jaJP'");
    // The text has two placeholders and gets one value, which is refused rather than filled in
    // part.
    expectFault(Loc::Get("Sum", {1}), "TxtVars=1");
    expectFault(Loc::Get("Torn", {1}), "mismatch");
    // An empty text, a wrong root element and an entry without a key each leave no table to look
    // in.
    for (const char* xml : {"", "<other/>", "<localisation><blob/></localisation>"}) {
        UseTable(xml);
        expectFault(Loc::Get("Hi"), "lookup failed");
    }
}

TEST_F(LocalisationTest, TheSampleStandsInForAMissingTable) {
    // A loader that returns null makes the main table unavailable. Initialising then reports it
    // once and still finds the key "Err".
    Resources::Register(std::string(Loc::LocRscPath), [] { return nullptr; });
    Loc::Init();
    EXPECT_EQ(Loc::Get("Err"), "Error");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'LocTable'")));
}

TEST_F(LocalisationTest, TheStoredLanguageWinsOverTheSystems) {
    BrambleManager::Settings().Langs = {Language::enUS, Language::deDE};
    // A stored 0 means that no choice was made, and the locale decides. "de_AT" matches German in
    // spite of its region, while "fr_FR" and "nl" are not among the two offered languages and fall
    // back to English. A stored 2058 is honoured although esMX is not offered. A stored 7 is no
    // language, so it costs one error and the locale decides after all.
    const struct {
        const char* Locale;
        int Stored;
        Language Expected;
        std::size_t Errors = 0;
    } cases[] = {
        {"de_AT.UTF-8", 0, Language::deDE}, {"fr_FR", 0, Language::enUS}, {"nl", 0, Language::enUS},
        {"de", 2058, Language::esMX},       {"de", 7, Language::deDE, 1},
    };
    for (const auto& [locale, stored, expected, errors] : cases) {
        setenv("LANGUAGE", locale, true);
        Prefs::SetInt("Loc", stored);
        Loc::Init();
        EXPECT_EQ(Loc::GetLanguage(), expected) << locale;
        // The outcome is written back, so a language taken from the locale or the fallback counts
        // as stored at the next start.
        EXPECT_EQ(Prefs::GetInt("Loc"), int(expected));
        EXPECT_THAT(TakeErrors(), SizeIs(errors));
    }
}

TEST_F(LocalisationTest, TextsFollowTheLanguageButton) {
    UseSmallTable();
    Ref<Text> greeting, french;
    Ref<RectTransform> icon, mark;
    Template("Screen", [&](SceneObject& root) {
        root.Add<Canvas>();
        greeting = root.AddChild("Greeting").Add<Text>();
        greeting->Alignment = Anchor::Top;
        // With this set the horizontal alignment follows the reading direction: Top becomes
        // TopLeft in English and TopRight in Arabic.
        greeting->Owner().Add<LocText>("Hi").UseRightToLeft = true;
        french = root.AddChild("French").Add<Text>();
        auto& fixed = french->Owner().Add<LocTextStatic>("Sum");
        // A fixed language is not touched by the button. "{1} sur {0}" with 9 and 4 reads "4 sur
        // 9".
        fixed.Lang = Language::frFR;
        fixed.TxtVars = LocVars{9, 4};

        SceneObject& button = root.AddChild("BtnArabic");
        button.Add<RectTransform>();
        button.Add<UiImage>();
        button.Add<Button>();
        button.Add<LocLang>().Lang = Language::arSA;

        SceneObject& row = root.AddChild("Row");
        row.Add<RectTransform>();
        row.Add<LocMirror>();
        icon = row.AddChild("Icon").Add<RectTransform>();
        icon->Place(Anchor::Left, {72, 0}, {76, 76});
        mark = icon->Owner().AddChild("Mark").Add<RectTransform>();
        // The margins of 10 and 30 differ on purpose. Equal ones would give an anchored position
        // of 0, and a flipped sign could not be seen.
        mark->Stretch(Anchor::BottomLeft, Anchor::Top, {10, 0, 30, 0});
        mark->Owner().SetActive(false);

        SceneObject& line = row.AddChild("Line");
        // The line is 400 wide and its two children take 200. Packed to the right they leave 200
        // free on the left; merely centred they would leave 100, which the check against 150 tells
        // apart.
        line.Add<RectTransform>().Place(Anchor::Centre, {}, {400, 100});
        line.Add<RowLayout>().Alignment = Anchor::Left;
        for (const char* name : {"First", "Second"})
            line.AddChild(name).Add<RectTransform>().Place(Anchor::Centre, {}, {100, 100});
    }).Instantiate();
    // Reads the laid-out position, so frames must run after a language change before it is called.
    const auto left = [](std::string_view name) {
        return Scene::FindNamed(name)->Get<RectTransform>()->ScreenRect().Min.x;
    };
    RunFrames();
    const float markX = mark->AnchoredPosition.x;
    EXPECT_NE(markX, 0);
    EXPECT_EQ(greeting->Value, "Hi");
    EXPECT_EQ(greeting->Alignment, Anchor::TopLeft);

    Tap("BtnArabic");
    EXPECT_EQ(greeting->Value, Loc::Get("Hi", Language::arSA));
    EXPECT_EQ(greeting->Alignment, Anchor::TopRight);
    EXPECT_EQ(french->Value, "4 sur 9");

    // Mirrored across its parent, hidden parts too, and back again.
    EXPECT_EQ(icon->AnchorMin, Anchor::Right);
    EXPECT_EQ(icon->AnchorMax, Anchor::Right);
    EXPECT_EQ(icon->Pivot, Anchor::Right);
    EXPECT_EQ(icon->AnchoredPosition, Vector2(-72, 0));
    // Mirroring turns each horizontal anchor x into 1 - x and swaps the two ends: 0 to 0.5 becomes
    // 0.5 to 1, so BottomLeft and Top become Bottom and TopRight.
    EXPECT_EQ(mark->AnchorMin, Anchor::Bottom);
    EXPECT_EQ(mark->AnchorMax, Anchor::TopRight);
    EXPECT_EQ(mark->AnchoredPosition.x, -markX);
    RunFrames();
    EXPECT_GT(left("First"), left("Second"));
    EXPECT_GT(left("Second"), left("Line") + 150) << "the spare room is on the left";
    Loc::SetLanguage(Language::enUS);
    // The anchors are back as soon as SetLanguage returns. Only the order within the row has to
    // wait for the next layout.
    EXPECT_EQ(icon->AnchorMin, Anchor::Left);
    EXPECT_EQ(icon->AnchoredPosition, Vector2(72, 0));
    EXPECT_EQ(mark->AnchorMax, Anchor::Top);
    EXPECT_EQ(mark->AnchoredPosition.x, markX);
    RunFrames();
    EXPECT_LT(left("First"), left("Second"));
}

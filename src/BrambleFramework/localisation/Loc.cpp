/*
 * Looks texts up in a table that is read at first use and then kept. A lookup makes sure that Init
 * has run, gets the entry through Find, shapes Arabic and, when values are given, checks the
 * placeholders before filling them in. Lang is the choice used by calls that name no language;
 * SetLanguage changes it, stores it and tells the listeners. A stored number that is no language
 * leads through GetSystem to an offered language or the fail-safe one.
 */
#include "BrambleFramework/localisation/Loc.h"

#include "BrambleFramework/localisation/LocTable.h"
#include "BrambleFramework/localisation/Placeholders.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/util/Loading.h"
#include "BrambleFramework/util/TextForms.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/ArabicShaping.h"
#include "platform/device/SystemInfo.h"

#include <algorithm>

namespace {

struct SystemLanguage {
    std::string_view Code;
    Language Lang;
};

// Codes must match whole. Where a language has two variants one is picked: es gives esES, not
// esMX.
constexpr SystemLanguage SystemLanguages[] = {
    {"ar", Language::arSA}, {"zh", Language::zhCHS}, {"en", Language::enUS}, {"fr", Language::frFR},
    {"de", Language::deDE}, {"id", Language::idID},  {"it", Language::itIT}, {"ja", Language::jaJP},
    {"ko", Language::koKR}, {"pt", Language::ptBR},  {"ru", Language::ruRU}, {"es", Language::esES},
};

std::optional<LocTable> Table;

std::string ReadTable() {
    std::shared_ptr<TextAsset> xml = Util::LoadResourceText(Loc::LocRscPath);
    if (!xml) {
        LogWrap::LogWarningFormat(LogCat::Bramble,
                                  "Could not find localisation table '{0}' - reverting to sample table '{1}'",
                                  Loc::LocRscPath, Loc::LocSmpPath);
        xml = Util::LoadResourceText(Loc::LocSmpPath);
    }
    // With neither file, the empty text leaves a fault in the table, so lookups log it and give
    // NotFound.
    return xml ? xml->Content : "";
}

void ReportFailedLookup(std::string_view key, Language lang, std::string_view reason) {
    LogWrap::LogErrorFormat("Localisation lookup failed on Lang='{0}' with Key='{1}'. "
                            "Check text exists with correct spelling and case sensitivity.\n{2}",
                            lang, key, reason);
}

/// The text, or nothing once the reason has been logged.
const std::string* Find(std::string_view key, Language lang) {
    // The whole range is needed to tell no entry from one and from several. Of several, none is
    // picked.
    const auto [entry, end] = Table->Entries.equal_range(key);
    // A fault anywhere in the table stops every lookup, even for entries that were read.
    if (!Table->Fault.empty())
        ReportFailedLookup(key, lang, Table->Fault);
    else if (entry == end)
        LogWrap::LogErrorFormat("No localisation string found for Lang='{0}' and Key='{1}'", lang, key);
    else if (std::next(entry) != end)
        LogWrap::LogErrorFormat("More than one result was found for Lang='{0}' and Key='{1}'", lang, key);
    else if (!entry->second.contains(lang))
        ReportFailedLookup(key, lang, "The entry has no text in that language");
    else
        return &entry->second.at(lang);
    return nullptr;
}

} // namespace

void Loc::Init() {
    // The table comes first: choosing a language makes the texts on show look themselves up.
    Table.emplace(ReadTable());
    Lang = ConvertLangCode(Prefs::GetInt(PlayerPrefKey));
}

void Loc::EnsureInit() {
    // Init fills Table before it fires OnLanguageChange, so a listener's lookup does not start
    // Init again.
    if (!Table)
        Init();
}

std::string Loc::Get(std::string_view key) {
    // Needed although the other Get does it too: Lang is read for that call, and Init may change
    // it.
    EnsureInit();
    return Get(key, Lang);
}

std::string Loc::Get(std::string_view key, Language lang) {
    EnsureInit();
    const std::string* text = Find(key, lang);
    if (!text)
        return std::string(NotFound);
    return lang == Language::arSA ? ShapeArabic(*text, false, false) : *text;
}

std::string Loc::Get(std::string_view key, const LocVars& vars) {
    EnsureInit();
    return Get(key, Lang, vars);
}

std::string Loc::Get(std::string_view key, Language lang, const LocVars& vars) {
    const std::string text = Get(key, lang);
    // No list means a misplaced brace. The last number is taken as the highest: a text with {0}
    // and {2} needs three values, as 2 must be below their count. Spare values are allowed.
    const std::optional<std::vector<int>> numbers = PlaceholdersIn(text);
    if (numbers && (numbers->empty() || numbers->back() < std::ssize(vars)))
        return FormatList(text, vars);

    LogWrap::LogErrorFormat("Localised text mismatch between text tokens and vars count on "
                            "Lang={0}, Key={1}, Text='{2}', TxtVars={3}\n{4}",
                            lang, key, text, Util::ListToString(vars, ","),
                            numbers ? "A placeholder has no value" : "A brace is out of place");
    return std::string(NotFound);
}

void Loc::SetLanguage(Language lang) {
    // Set before the event fires, so that listeners looking up their texts get the new language.
    Lang = lang;
    Prefs::SetInt(PlayerPrefKey, int(lang));
    OnLanguageChange.Fire();
}

Language Loc::ConvertLangCode(int langCode) {
    Language lang{langCode};
    if (!IsDefined(lang)) {
        // 0, as at the first launch, is not reported, while 7 would be. Both then take the
        // system's language, which SetLanguage stores.
        if (langCode != 0)
            LogWrap::LogErrorFormat("Language code not defined: {0}", langCode);
        lang = GetSystem();
        SetLanguage(lang);
    }
    LogWrap::LogFormat(LogCat::Bramble, "Converted language code {0} to {1}", langCode, lang);
    return lang;
}

Language Loc::GetSystem() {
    return GetSystem(SystemInfo::LanguageCode());
}

Language Loc::GetSystem(std::string_view sysLang) {
    // Stays when the code is unknown or its language is not offered: de gives enUS unless the
    // settings list deDE.
    Language lang = LangFailsafe;
    const auto known = std::ranges::find(SystemLanguages, sysLang, &SystemLanguage::Code);
    if (known == std::end(SystemLanguages))
        LogWrap::LogFormat(LogCat::Bramble, "Language code not recognised: {0}. Using failsafe: {1}.", sysLang, lang);
    else if (IsValidLang(known->Lang))
        lang = known->Lang;
    LogWrap::LogFormat(LogCat::Bramble, "System language: {0}. Converted to internal language: {1}.", sysLang, lang);
    return lang;
}

bool Loc::IsValidLang(Language lang) {
    return std::ranges::count(BrambleManager::Settings().Langs, lang) > 0;
}

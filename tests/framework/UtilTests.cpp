/*
 * Checks the utility, random, text and file helpers against worked values, mostly one call per
 * expectation. The cases share a fixture, and many of them read reported errors through
 * TakeErrors, so a failure is judged by its message as well as by the value returned. Cases that
 * touch the disk work below Temp, and the scene cases build their own small trees.
 */
#include "BrambleFramework/util/Extensions.h"
#include "BrambleFramework/util/Util.h"
#include "BrambleFramework/util/Writer.h"
#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/EngineTest.h"

using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::IsEmpty, testing::SizeIs,
    testing::StartsWith, testing::UnorderedElementsAre;
using UtilTest = EngineTest;

TEST_F(UtilTest, RoundsTiesToEvenAndUpToMultiples) {
    // Ties go to the even multiple: 15 is 1.5 tens and becomes 2 tens, 25 is 2.5 tens and also
    // becomes 2. A step of zero returns the value unchanged instead of dividing by it.
    EXPECT_THAT((std::array{Util::RoundTo(15, 10), Util::RoundTo(25, 10), Util::RoundTo(14, 0)}),
                ElementsAre(20, 20, 14));
    EXPECT_THAT((std::array{Util::RoundTo(2.5f, 1.f), Util::RoundTo(3.5f, 1.f), Util::RoundTo(-2.5f, 1.f),
                            Util::RoundTo(7.4f, 5.f)}),
                ElementsAre(2, 4, -2, 5));
    EXPECT_THAT((std::array{Util::RoundUp(7, 5), Util::RoundUp(10, 5), Util::RoundUp(3, 0)}), ElementsAre(10, 10, 3));
    EXPECT_EQ(Util::RoundUp(1.25f, 0.5f), 1.5f);
}

TEST_F(UtilTest, WalksOnlyTheActivePartOfATree) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& firstC = a.AddChild("B").AddChild("C");
    SceneObject& lastC = a.AddChild("C");
    SceneObject& hiddenC = a.AddChild("C");
    hiddenC.SetActive(false);

    EXPECT_EQ(Util::HierarchyPath(firstC), "A/B/C");
    EXPECT_EQ(Util::ChildPath(firstC), "B/C");
    EXPECT_EQ(Util::ChildPath(a), "");
    // Three objects are named C. The expected one is the active direct child, not the C under B
    // that was created earlier, nor the inactive one created last.
    EXPECT_EQ(Util::FindChild("C", a), &lastC);
    EXPECT_EQ(Util::FindChild("D", a), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("D was not found as a child of the selected parent A."));

    Util::SetLayer(a, 9, true);
    EXPECT_EQ(firstC.Layer(), 9);
    EXPECT_EQ(hiddenC.Layer(), 0);
    // Bits are combined, so the repeated 3 counts once, and a layer above 31 wraps: 37 becomes bit
    // 5, giving 8 + 16 + 32 = 56.
    EXPECT_EQ(Util::GetLayerMask({3, 3, 4, 37}), 56);

    for (SceneObject* each : {&a, &firstC, &hiddenC})
        each->Add<BoxCollider>();
    // Three colliders exist but only firstC's is removed: the root keeps its own, and the one on
    // the inactive child is not counted. The lookups wait for a frame, so they hold even if
    // removal is deferred.
    EXPECT_EQ(Util::RemoveComponents<BoxCollider>(a, false), 1);
    RunFrames();
    EXPECT_FALSE(firstC.Get<BoxCollider>());
    EXPECT_TRUE(a.Get<BoxCollider>());
}

TEST_F(UtilTest, MeasuresCollidersInTheWorld) {
    SceneObject& object = SceneObject::Create("Stretched");
    object.SetLocalScale({2, -3, 1});
    object.Add<SphereCollider>().Radius = 1;
    object.Add<BoxCollider>().Size = {1, 2, 4};
    // A sphere stays a sphere under uneven scale by taking the largest absolute factor, here 3, so
    // its volume grows by 27. The box uses each axis without its sign: 2 * 6 * 4 = 48.
    EXPECT_FLOAT_EQ(Util::Vol(*object.Get<SphereCollider>()), 4.1887903f * 27);
    EXPECT_FLOAT_EQ(Util::Vol(*object.Get<BoxCollider>()), 48);
}

TEST_F(UtilTest, ReportsAResourceThatIsMissingOrOfAnotherType) {
    EXPECT_FALSE(Util::LoadResourceGO("Curves/LoopLinear"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not find resource 'Curves/LoopLinear'.")));

    for (const char* path : {"Badge/Gold", "Badge/Silver", "Badger"})
        Resources::Register(path, [] { return std::make_shared<Sprite>(nullptr); });
    // The name must match a whole path segment, so Badger is left out although it begins with the
    // same letters.
    EXPECT_THAT(Util::LoadResourceSprites("Badge"), SizeIs(2));
    EXPECT_THAT(Util::LoadResourceSprites("Nowhere"), IsEmpty());
}

TEST_F(UtilTest, ReadsTheSystemVersionAsEachPlatformWritesIt) {
    EXPECT_EQ(Util::OsVersion(Device::Android, "Android OS 9 / API-28"), 9);
    EXPECT_EQ(Util::OsVersion(Device::IPhone, "iOS 12.4.1"), 12.4f);
    EXPECT_EQ(Util::OsVersion(Device::Editor, "Mac OS X 10.14.6"), 10.14f);
    // On Windows the number in parentheses counts, not the product name, so this gives 6.1 and not
    // 7.
    EXPECT_EQ(Util::OsVersion(Device::Desktop, "Windows 7 (6.1.7601) 64bit"), 6.1f);
    EXPECT_FALSE(Util::OsVersionValid());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Text without a usable number gives 0 and one reported error. The trailing letter in 12b
    // spoils the whole number; it is not cut down to 12.
    EXPECT_EQ(Util::OsVersion(Device::Android, "Android OS"), 0);
    EXPECT_EQ(Util::OsVersion(Device::IPhone, "iOS 12b"), 0);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(StartsWith("Unhandled exception for platform"))));
}

TEST_F(UtilTest, TheLaunchSeedDecidesBothGenerators) {
    Util::SeedEngine();
    // This has to be a copy: the draw further down advances the live generator, and the copy keeps
    // the state that reseeding must bring back.
    const Random cosmetic = Random::Cosmetic();
    EXPECT_TRUE(Random::Shared() == Random(*Launch.Seed));
    EXPECT_FALSE(Random::Shared() == cosmetic);

    Random::Cosmetic().Next();
    Util::SeedEngine();
    EXPECT_TRUE(Random::Cosmetic() == cosmetic);
}

TEST_F(UtilTest, DrawsFromABagAndShufflesIntoEveryOrder) {
    const std::vector<int> drawn = Util::GetRandomList(3, 7);
    ASSERT_THAT(drawn, SizeIs(7));
    // Each run of three draws empties one bag holding 0, 1 and 2, so no number repeats within it.
    // The seventh draw opens a third bag.
    EXPECT_THAT(std::span(drawn).first(3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(std::span(drawn).subspan(3, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(Util::GetRandomList(0, 7), IsEmpty());

    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        Extensions::Shuffle(letters);
        orders.insert(letters);
    }
    // Three letters have 3! = 6 orders. With a fair shuffle, the chance that 100 rounds miss one
    // of them is below one in ten million.
    EXPECT_THAT(orders, SizeIs(6));
}

TEST_F(UtilTest, KnowsTheMovingFeastsAndCountsCalendarDays) {
    const auto date = [](DateTime time) { return time.ToIso8601().substr(0, 10); };
    EXPECT_EQ(date(Util::ChineseNewYear(2024)), "2024-02-10");
    EXPECT_EQ(date(Util::ChineseNewYear(2050)), "2050-02-05");
    EXPECT_EQ(date(Util::EasterSunday(2019)), "2019-04-21");
    EXPECT_EQ(date(Util::EasterSunday(2024)), "2024-03-31");
    // Only 26 hours lie between the two times, but the dates are two days apart because 2024 has a
    // 29 February. The result is negative when the first date is the earlier one.
    EXPECT_EQ(Util::GetDayDiff(*DateTime::From({2024, 2, 28, 23}), *DateTime::From({2024, 3, 1, 1})), -2);
}

TEST_F(UtilTest, WritesAndReadsTextForms) {
    // 3725.9 is 3600 + 2 * 60 + 5 seconds, and the fraction is dropped, not rounded up to 06. The
    // shorter form below leaves out the hour altogether.
    EXPECT_EQ(Util::ConvertToHmsFormatted(3725.9f), "1:02:05");
    EXPECT_EQ(Util::ConvertToMsFormatted(3725), "2:05");
    EXPECT_EQ(Util::ShortVersion("26"), "26");
    EXPECT_EQ(Util::BitArrayToString(std::vector{true, false, false}), "100");
    EXPECT_EQ(Util::BytesToIntsString(Util::StringToBytes("ART/AA==")), "1, 20, 255, 0");
    EXPECT_TRUE(Util::IsBase64String(" A=== "));
    EXPECT_FALSE(Util::IsBase64String("A=AA"));
    EXPECT_THAT(Util::StringToBytes("A*AA"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not convert string 'A*AA'")));
}

TEST_F(UtilTest, ABinaryFileIsReplacedWholeOrReported) {
    const std::string path = Temp.Path() / "bytes";
    Util::WriteBinaryFile(std::vector<std::uint8_t>(100), path);
    EXPECT_EQ(Util::WriteBinaryFile(std::vector<std::uint8_t>(10), path), path);
    EXPECT_EQ(std::filesystem::file_size(path), 10);
    // The parent of this path is a regular file, so the write has to fail, which shows as an empty
    // result and one error.
    EXPECT_FALSE(Util::WriteBinaryFile({}, path + "/below"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not write binary file to " + path)));
}

TEST_F(UtilTest, AWriterHidesAndDeletesItsFiles) {
    Writer writer("", true);
    EXPECT_THAT(writer.Dir, EndsWith("/Logs/"));
    // The directory is redirected before the first write, so that the files land in the temporary
    // folder and not in the default one.
    writer.Dir = Temp.Path() / "Logs/";
    const std::string log = writer.WriteFile("log", "text");
    const std::string blog = writer.SerializeFile("blog", 7);
    EXPECT_EQ(ReadFile(log), "\uFEFFtext\n");

    Writer::HideFile(log, false);
    EXPECT_FALSE(Writer::IsFileHidden(log));
    EXPECT_TRUE(Writer::IsFileHidden(blog));
    // One file is visible and one hidden by now, and both must go.
    writer.DeleteFiles();
    EXPECT_FALSE(ReadFile(log) || ReadFile(blog));
}

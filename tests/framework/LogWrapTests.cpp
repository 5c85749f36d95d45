/*
 * Checks which messages reach the console: information and warnings depend on a switch for their
 * category, errors do not. The buffered form applies the switch when text is appended.
 */
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LogWrapTest = EngineTest;

TEST_F(LogWrapTest, ShipsQuietButNeverHidesAnError) {
    for (int category = 0; category <= 10; ++category) {
        LogWrap::Log(LogCat(category), "information");
        LogWrap::LogWarningFormat(LogCat(category), "warning {0}", category);
    }
    // Errors are logged without a category, so no switch can hold them back.
    LogWrap::LogErrorFormat("error {0}", 5);
    EXPECT_THAT(TakeLog(Console::Level::Info), IsEmpty());
    EXPECT_THAT(TakeLog(Console::Level::Warning), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("error 5"));
}

TEST_F(LogWrapTest, BufferHoldsWhatWasAppendedWhileItsCategoryWasOn) {
    LogWrap log(LogCat::Time);
    // Dropped for good: turning the category on later does not bring the line back.
    log.AppendLine("lost");
    EXPECT_TRUE(log.IsEmpty());

    BrambleManager::Settings().DbgTime = true;
    LogWrap::Log(LogCat::Tween, "another category");
    log.AppendLineFormat("{0} laps", 5);
    log.Append("done");
    log.Output();
    // Output leaves the buffer filled, so a second call logs the same text again.
    log.Output();
    EXPECT_THAT(TakeLog(Console::Level::Info), ElementsAre("5 laps\ndone", "5 laps\ndone"));
}

} // namespace

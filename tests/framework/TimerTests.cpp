/*
 * Tests cooldowns, the time scale and the label that shows elapsed time, each of which follows a
 * different clock. The one-shot cooldown needs network time and is kept in the preferences, the
 * recurring one works without network time, and the label counts scaled game time.
 */
#include "BrambleFramework/time/ServerTime.h"
#include "BrambleFramework/time/SimpleTimer.h"
#include "BrambleFramework/time/TimeScale.h"
#include "BrambleFramework/time/TimerRecur.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineTest.h"

using TimerTest = EngineTest;

TEST_F(TimerTest, ThePhysicsStepFollowsEveryScaleButZero) {
    // The step is 0.02 times the scale, so 0.25 gives 0.005. A scale of 0 leaves the previous step
    // in place, which is why that row must follow the first.
    for (const auto& [scale, step] : {std::pair{0.25f, 0.005f}, {0.f, 0.005f}, {1.f, 0.02f}}) {
        TimeScale::Set(scale);
        EXPECT_EQ(TimeScale::Get(), scale);
        EXPECT_FLOAT_EQ(Time::FixedStep, step);
    }
}

TEST_F(TimerTest, ACooldownRunsOnlyOnNetworkTimeAndIsRemembered) {
    Timer timer("Gift", 3600);
    // Without network time the activation is not recorded: the whole cooldown remains and nothing
    // is stored.
    timer.SetLastActivation();
    EXPECT_EQ(timer.CooldownRemaining(), 3600);
    EXPECT_FALSE(Prefs::HasKey("Gift"));

    const DateTime start = *DateTime::From({2024, 5, 31, 13});
    ServerTime::SetStartup(start);
    EXPECT_TRUE(timer.IsCooldownComplete());
    timer.SetLastActivation();
    // Of the 1000.9 seconds only 1000 whole ones count, leaving 2600. A new timer with the same
    // name reads the same state from the preferences.
    ServerTime::SetStartup(start.AddSeconds(1000.9));
    EXPECT_EQ(timer.CooldownRemaining(), 2600);
    EXPECT_EQ(Timer("Gift", 3600).CooldownRemaining(), 2600);

    // A stored text that yields no date counts as never activated.
    Prefs::SetString("Gift", "AAAA");
    EXPECT_TRUE(Timer("Gift", 3600).IsCooldownComplete());
    TakeErrors();
}

TEST_F(TimerTest, ARecurringCooldownCarriesItsRemainder) {
    TimerRecur timer("Energy", 10);
    EXPECT_EQ(timer.GetNumActivations(), 1);
    timer.SetLastActivation();
    // 24.6 seconds hold two whole cooldowns of 10 and 4.6 seconds more. Activating carries those
    // over, so 5.4 seconds remain, given as 5. Passing false discards them and starts a full 10.
    RunSeconds(24.6);
    EXPECT_EQ(timer.GetNumActivations(), 2);
    EXPECT_TRUE(timer.IsCooldownComplete());

    timer.SetLastActivation();
    EXPECT_EQ(timer.CooldownRemaining(), 5);
    timer.SetLastActivation(false);
    EXPECT_EQ(timer.CooldownRemaining(), 10);
}

TEST_F(TimerTest, TheShownTimeIsGameTime) {
    SceneObject& label = SceneObject::Create("Label");
    const Text& text = label.Add<Text>();
    label.Add<SimpleTimer>();
    TimeScale::Set(0.5f);
    RunSeconds(5);
    EXPECT_EQ(text.Value, "2.50s");
}

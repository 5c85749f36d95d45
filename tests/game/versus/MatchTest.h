#pragma once

#include "engine/core/Files.h"
#include "game/versus/TwoGamesTest.h"

#include <nlohmann/json.hpp>

/// Two games in a match, with what each has on its disk.
class MatchTest : public TwoGamesTest {
protected:
    void RunTo(float x) {
        Hold();
        EXPECT_TRUE(RunUntil([x] { return Avatar().Position().x > x; }));
        Release();
    }

    /// Opens both games with their stores on the disk, as earlier launches left them, and the second one to be
    /// killed: the relay misses it sooner than the ten seconds of a game in play.
    void OpenForAKill() {
        Open();
        ASSERT_TRUE(Prefs::Save());
        if (!IsFirst())
            Multiplayer::BackgroundTimeout = 4;
    }

    /// What this game's store on the disk holds, as a kill would leave it.
    int StoredCoins() const {
        const auto stored =
            nlohmann::json::parse(ReadFile(Launch.DataDir / Prefs::FileName).value_or(""), nullptr, false);
        return stored.is_object() ? Crypto::DecryptInt32(stored.value(Keys::Coins, "")) : -1;
    }

    /// From a title screen that is saved as it is, to the second game's knockout, which wins it the match: it has got
    /// farther, and the first has fallen already.
    void LetTheSecondWin() {
        Open();
        ASSERT_TRUE(Prefs::Save());
        Pair(IsFirst());
        Start();
        EXPECT_EQ(StoredCoins(), Purse - 150);
        if (!IsFirst())
            RunTo(0.3f);
        Meet();
        Fall(IsFirst());
        if (!IsFirst())
            Player::ForceKnockout("Test");
    }

    /// Starts the engine again on the same folder, as a player who quit or was killed would.
    int CoinsAtTheNextStart() {
        StopEngine();
        StartEngine();
        return Coins::Get();
    }

    /// Starts the engine again, on the folder of the second game after it was killed.
    int CoinsAtTheSecondsNextStart() {
        Launch.DataDir += "-second";
        return CoinsAtTheNextStart();
    }
};

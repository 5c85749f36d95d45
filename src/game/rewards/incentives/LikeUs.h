#pragma once

#include "game/rewards/incentives/Incentive.h"

/// Asks the player to like, follow or rate the game, and pays if the link took the game to the background.
/// The chooser does not offer it at present.
class LikeUs : public Incentive {
public:
    /// One thing to ask for.
    struct LikeData {
        std::string LocKey;
        std::string Link;
    };

    static constexpr const char* KeyLike = "LikeUs";
    static constexpr const char* KeyFollow = "FollowUs";
    static constexpr const char* KeyRate = "RateUs";

    LikeUs();

    static bool IsAvailable();

    const LikeData& LikeOption() const { return LikeOptions[LikeId]; }
    const std::string& GetLink() const { return LikeOption().Link; }
    std::string GetTextKey() const override { return LikeOption().LocKey; }
    bool IsComplete() const override { return true; }

    std::vector<LikeData> LikeOptions; ///< Those that suit this device; filled at creation.

protected:
    void OnCreate() override;
    void Activate() override;
    void OnAppPause() override { LaunchedApp |= IsOpening; }
    void OnAppResume() override { OnAppPause(); }

private:
    const LikeData* RatingOption() const;
    Routine DelayedReward(float waitTime);

    const LikeData LikeFacebook, LikeTwitter, RateAos, RateAmos, RateAxos, RateIos;
    int LikeId = 0;
    bool LaunchedApp = false;
    bool IsOpening = false;
};

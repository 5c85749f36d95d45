/*
 * Picks one request at random from those that suit the device, opens its link on a click and pays
 * if the game was paused or resumed shortly afterwards. The app callbacks set `LaunchedApp` while
 * `IsOpening` is true, and `DelayedReward` reads it when its wait is over.
 */
#include "game/rewards/incentives/LikeUs.h"

#include "BrambleFramework/util/System.h"
#include "engine/core/Config.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"

namespace {

constexpr int RegularKnockouts = 30; ///< Only a player with more than these is asked.
constexpr float Chance = 0.04f;

} // namespace

LikeUs::LikeUs()
    : Incentive("likeus"), LikeFacebook{KeyLike, Config::Text("maker.pageInApp")},
      LikeTwitter{KeyFollow, Config::Text("maker.profile")}, RateAos{KeyRate, Config::Text("tumblerun.android")},
      RateAmos{KeyRate, Config::Text("tumblerun.amazon")}, RateAxos{KeyRate, Config::Text("tumblerun.xiaomi")},
      RateIos{KeyRate, Config::Text("tumblerun.iosReview")} {}

bool LikeUs::IsAvailable() {
    return Settings::IsServerTime() && Stats::TotalKO > RegularKnockouts && Random::Shared().Value() <= Chance;
}

void LikeUs::OnCreate() {
    if (!Settings::Xiaomi)
        LikeOptions = {LikeFacebook, LikeTwitter};
    if (const LikeData* rating = RatingOption())
        LikeOptions.push_back(*rating);
    // The choice must come before `Incentive::OnCreate`, which asks for the text key and so reads
    // `LikeOptions[LikeId]`. The list is never empty here: without the two social links,
    // `RatingOption` still yields a store.
    LikeId = Random::Shared().Range(0, int(LikeOptions.size()));

    Incentive::OnCreate();
    SetIcon(IncentImg::Coin);
    FireOffer();
}

const LikeUs::LikeData* LikeUs::RatingOption() const {
    // The store flags are tested before the platform, because a device of either store that
    // reports Android would otherwise be sent to `RateAos`.
    if (Settings::Amazon)
        return &RateAmos;
    if (Settings::Xiaomi)
        return &RateAxos;
    if (Application::Platform() == Device::Android)
        return &RateAos;
    return Application::Platform() == Device::IPhone || Util::IsStandaloneEditor() ? &RateIos : nullptr;
}

void LikeUs::Activate() {
    Application::OpenLink(GetLink());
    StartRoutine(DelayedReward(0.5f));
}

Routine LikeUs::DelayedReward(float waitTime) {
    IsOpening = true;
    co_await Seconds(waitTime);
    if (LaunchedApp)
        PayCoins(DrawCoins(50, 150));
    IsOpening = false;
}

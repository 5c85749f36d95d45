#pragma once

#include "game/rewards/incentives/IncentiveImg.h"

class Button;
class LocText;
class Text;
class TweenCollection;

/// The base of what the game-over screen offers. It is added to a button, and takes the first text under that button's
/// parent for its label. A click locks the button.
class Incentive : public Component {
public:
    static constexpr int CoinRounding = 10; ///< Amounts of coins are raised to a multiple of this.

    virtual std::string GetTextKey() const { return {}; }
    /// Whether the button can be used now.
    virtual bool IsComplete() const { return false; }
    void ClkIncentive();

protected:
    /// `source` is the class's name in lower case, by which statistics and analytics know it.
    explicit Incentive(const char* source) : Source(source) {}

    void OnCreate() override;
    virtual void Activate() {}

    void FireOffer() const;
    void FireReward() const;
    /// Showers the player with coins, to which the multiplier applies, and reports the reward.
    void PayCoins(int amount, int iconRep = 0) const;
    /// From `min` up to but without `max`, then rounded up.
    static int DrawCoins(int min, int max);

    void SetIcon(IncentImg icon) const;
    void RunHighlight() const;
    void StopHighlight() const;

    Ref<Text> TxtIncentive;
    Ref<TweenCollection> TwnText; ///< Its Loop set is the highlight.
    Ref<LocText> LocIncentive;
    Ref<Button> BtnIncentive;

private:
    const char* Source;
};

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "game/rewards/shower/Currency.h"

class CurrencyIcon;

/// Pays a reward: icons spray over the screen and fly to the counter, and then the store grows. It plays once, and pays
/// whatever it still owes when it is cut short. The Out set of its tween collection is the last thing it runs.
class CurrencyShower : public Component {
public:
    using Icons = std::vector<Ref<CurrencyIcon>>;

    static constexpr float SprayLength = 0.8f;     ///< Seconds that one icon takes to spray out.
    static constexpr float SprayStagger = 0.05f;   ///< Seconds between two icons.
    static constexpr float CollectStagger = 0.05f; ///< The same, on their way to the counter.

    Currency Type = Currency::Coin;
    TemplatePtr PfbCurrency;    ///< Its root carries a `CurrencyIcon`.
    TemplatePtr PfbCurrencyAmt; ///< Holds the text that shows the amount.
    std::string CounterTag;     ///< Of the element that the icons fly to.
    int IconRep = 10;           ///< Units of currency an icon; at least 1.
    float AnimSpeed = 6;        ///< How fast an icon closes in on its place, a second.
    bool RandomRotate = true;
    Color ColMult{1, 0, 1, 1}; ///< Tints the icons and the amount while a multiplier applies.
    std::vector<AudioClipPtr> ClpSpawn, ClpCollect;
    /// Its coins were stored as they were won, so that a kill could not lose them: it hands them over rather than
    /// adding them again.
    bool Promised = false;

    /// An `overrideIconRep` above 0 replaces `IconRep`.
    void Play(int currencyAmt, int overrideIconRep, bool useMult);
    void Init();
    int GetMult() const;
    bool IsMult() const { return GetMult() > 1; }
    /// Adds to the store at once, or hands over what was promised.
    void AddCurrency(int currencyAmt) const;
    static float GetMaxOutTime(const Icons& icons);

protected:
    void OnStart() override { Init(); }
    void OnDisable() override { Pay(Owed); }
    void OnAppQuit() override { Pay(Owed); }

private:
    CurrencyIcon& CreateIcon(bool tinted);
    Vector2 DrawSprayTarget() const;
    void PlayOneOf(const std::vector<AudioClipPtr>& clips) const;
    void Pay(int amount);

    Routine Animate(Icons icons, int currencyAmt);
    Routine SprayCoin(Ref<CurrencyIcon> icon, Vector3 endPos, float time) const;
    Routine FlyToCounter(Ref<CurrencyIcon> icon, float time) const;
    /// Pays in `iconCount` shares, one after another.
    Routine AddCurrency(int currencyAmt, int iconCount);

    Ref<AudioSource> AudSrc;
    bool Initialised = false;
    bool IsAddingCurrency = true;
    int Owed = 0;
};

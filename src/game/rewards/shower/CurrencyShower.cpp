/*
 * Shows a reward as flying icons and pays it into the store. Play records the debt in Owed,
 * creates the icons and starts Animate, which sprays them, lets them hang, sends them to the
 * counter and then pays. The payout and the early end on disabling or quitting both go through
 * Pay, which lowers Owed, so that the same debt is not paid twice.
 */
#include "game/rewards/shower/CurrencyShower.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/currency/Shields.h"
#include "game/menus/audio/AudioBank.h"
#include "game/rewards/shower/CurrencyIcon.h"

namespace {

constexpr double StartDelay = 1.0 / 30;
constexpr double HangTime = 1; ///< Seconds between the last icon's spray and the first one's flight.

} // namespace

void CurrencyShower::Init() {
    // OnStart and Play both call this, in either order; the flag keeps it to one audio source.
    if (!std::exchange(Initialised, true))
        AudSrc = AudioWrap::AddSource(Owner(), AudioBank::Get->GrpUI);
}

int CurrencyShower::GetMult() const {
    switch (Type) {
    case Currency::Coin:
        return Coins::Mult();
    case Currency::Shield:
        return Shields::Mult();
    }
    LogWrap::LogErrorFormat("Unhandled currency type could not find a multiplier: {0}", Type);
    return 1;
}

void CurrencyShower::Play(int currencyAmt, int overrideIconRep, bool useMult) {
    Init();
    if (overrideIconRep > 0)
        IconRep = overrideIconRep;
    const int mult = useMult ? GetMult() : 1;
    // The multiplier is applied once, here: 50 at a multiplier of 2 owes 100, which makes 10 icons
    // at 10 units each.
    Owed = currencyAmt * mult;

    Icons icons;
    // The division drops the rest: 95 at 10 an icon shows 9 icons, and 5 shows none. The payment
    // uses Owed and not the icons, so it stays exact.
    for (int count = Owed / IconRep; count > 0; --count)
        icons.emplace_back(CreateIcon(mult > 1));

    Text& label = *PfbCurrencyAmt->Instantiate(&Owner()).GetInChildren<Text>();
    label.Value = Format("+{0}", Owed);
    if (mult > 1)
        label.Tint = ColMult;
    StartRoutine(Animate(std::move(icons), Owed));
}

CurrencyIcon& CurrencyShower::CreateIcon(bool tinted) {
    auto& icon = PfbCurrency->InstantiateAs<CurrencyIcon>(&Owner());
    // Keeps the icon out of sight until its turn in Animate, which sets the scale to 1.
    icon.Rct->Owner().SetLocalScale({});
    if (RandomRotate)
        icon.Rct->Owner().SetLocalRotation(Euler(0, 0, Random::Cosmetic().Range(0.f, 360.f)));
    if (tinted)
        icon.ImgFx->Tint = icon.ImgIcon->Tint = ColMult;
    return icon;
}

Routine CurrencyShower::Animate(Icons icons, int currencyAmt) {
    co_await Seconds(StartDelay);
    for (const Ref<CurrencyIcon>& icon : icons) {
        icon->Rct->Owner().SetLocalScale(Vector3{1});
        PlayOneOf(ClpSpawn);
        // Not awaited, so the sprays overlap: a new one starts every 0.05 seconds while each lasts
        // 0.8.
        StartRoutine(SprayCoin(icon, {DrawSprayTarget(), 0}, SprayLength));
        co_await Seconds(SprayStagger);
    }
    // Longer than one spray, so the last icon has come to rest before any flight moves it.
    co_await Seconds(HangTime);

    const float outTime = GetMaxOutTime(icons);
    for (const Ref<CurrencyIcon>& icon : icons) {
        icon->TwnIcon->RunTweenOuts();
        icon->TwnFx->RunTweenOuts();
        StartRoutine(FlyToCounter(icon, outTime));
        PlayOneOf(ClpCollect);
        // No pause follows the last icon, so the wait after the loop covers just its flight.
        if (icon != icons.back())
            co_await Seconds(CollectStagger);
    }
    co_await Seconds(outTime);

    StartRoutine(AddCurrency(currencyAmt, 1));
    // The flag starts out true, so this waits even if the payment has not begun yet.
    while (IsAddingCurrency)
        co_await NextFrame();
    Owner().Get<TweenCollection>()->RunTweenOuts();
}

Vector2 CurrencyShower::DrawSprayTarget() const {
    const Vector2 resolution = Owner().GetInParents<CanvasScaler>()->ReferenceResolution;
    // Both ranges come from the shorter side, so the icons fit in either orientation. At 1080 by
    // 1920, x lies within 432 of the middle and y between -432 and 216.
    const float side = std::min(resolution.x, resolution.y);
    const float x = Random::Cosmetic().Range(-side / 2.5f, side / 2.5f);
    const float y = Random::Cosmetic().Range(-side / 2.5f, side / 5);
    return {x, y};
}

Routine CurrencyShower::SprayCoin(Ref<CurrencyIcon> icon, Vector3 endPos, float time) const {
    co_await NextFrame();
    for (float elapsed = Time::Delta(); elapsed < time; elapsed += Time::Delta()) {
        Vector2& position = icon->Rct->AnchoredPosition;
        // Each frame covers a part of the way that is left, about a tenth at 60 frames a second
        // and a speed of 6, so the icon slows down as it arrives.
        position = Slerp({position, 0}, endPos, Time::Delta() * AnimSpeed);
        co_await NextFrame();
    }
}

Routine CurrencyShower::FlyToCounter(Ref<CurrencyIcon> icon, float time) const {
    const auto* counter = Scene::FindWithTag<RectTransform>(CounterTag);
    // Without a counter the icon stays where it is; the payment does not depend on the flight.
    if (!counter)
        co_return;
    const Vector2 from = icon->Rct->AnchoredPosition;
    const Vector2 to = RectTransform::FromScreen(Owner(), counter->ScreenRect().Centre());
    // It is flung outwards first, so that the icons join in a curve rather than a fan of lines.
    const Vector2 bend = from * 1.3f;
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        const float t = elapsed / time;
        // The nested interpolation is a quadratic Bezier curve: halfway it mixes a quarter of the
        // start, half of the bend and a quarter of the goal.
        icon->Rct->AnchoredPosition = Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t);
    }
}

void CurrencyShower::PlayOneOf(const std::vector<AudioClipPtr>& clips) const {
    AudioWrap::PlayOneShot(AudCat::Sfx, AudSrc, Random::Cosmetic().Pick(clips));
}

float CurrencyShower::GetMaxOutTime(const Icons& icons) {
    return icons.empty() ? 0 : std::max(icons[0]->TwnFx->GetMaxOutTime(), icons[0]->TwnIcon->GetMaxOutTime());
}

Routine CurrencyShower::AddCurrency(int currencyAmt, int iconCount) {
    const int shares = std::max(1, iconCount);
    const int share = currencyAmt / shares;
    // The first share takes the remainder, so that the sum is exact: 100 in 3 shares pays 34, 33
    // and 33.
    Pay(currencyAmt - (shares - 1) * share);
    for (int paid = 1; paid < shares; ++paid) {
        co_await Seconds(CollectStagger);
        Pay(share);
    }
    IsAddingCurrency = false;
}

void CurrencyShower::Pay(int amount) {
    // Once the debt was settled early, the cap is 0 and a later payment does nothing.
    amount = std::min(amount, Owed);
    if (amount <= 0)
        return;
    // Lowered before the store is called, so that a call back into Pay from there finds the amount
    // already settled.
    Owed -= amount;
    AddCurrency(amount);
}

void CurrencyShower::AddCurrency(int currencyAmt) const {
    switch (Type) {
    case Currency::Coin:
        return Promised ? Coins::Deliver(currencyAmt) : Coins::Add(currencyAmt);
    case Currency::Shield:
        return Shields::Add(currencyAmt);
    }
    LogWrap::LogErrorFormat("Unhandled currency type could not be added to player inventory: {0}", Type);
}

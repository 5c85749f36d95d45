/*
 * Plays a turn of the prize machine as a timed sequence: smash, open chest, reward, callback. The
 * price is taken and the prize granted in one step when the reward appears, and the model returned
 * from that step is what gets shown. The prize event opens and closes the machine, and closing
 * removes the model.
 */
#include "game/rewards/prize/PrizeMachine.h"

#include "BrambleFramework/animators/PropRotate.h"
#include "BrambleFramework/animators/PropRotateCurve.h"
#include "BrambleFramework/animators/PropScale.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/menus/audio/AudioNode.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/prize/PrizeCamera.h"
#include "game/rewards/prize/WinPrize.h"
#include "game/services/social/SocialManager.h"

namespace {

constexpr std::int32_t HashOpen = AnimatorHash("Open");
constexpr float ShieldLift = 0.8f;
constexpr float GrowTime = 0.5f;
constexpr Vector3 PrizeScale{1.5f};
constexpr Vector3 PrizeSpin{0, 45, 0};

// An avatar that is owned or for purchase cannot be won, nor can one locked as a gift, except the
// one at `ZonkGirlIdx`.
bool CanGrant(int idx) {
    const AvatarLock lock = Avatars::GetDefinition(idx).Lock;
    return !Avatars::IsUnlockOwned(idx) && lock != AvatarLock::Purchase &&
           (idx == Avatars::ZonkGirlIdx || lock != AvatarLock::Gift);
}

TemplatePtr GrantAvatar(int idx) {
    Avatars::SetUnlocks({idx});
    Avatars::SetIdx(idx);
    Avatars::SaveIdx();
    TemplatePtr model = Avatars::GetRscModel(idx);
    // Fired after the unlock and the selection are stored, so that listeners who read them find
    // the new avatar.
    Avatars::FireNewSelection();
    LogWrap::LogFormat(LogCat::Game, "Unlocked avatar {0} with index {1}", Avatars::GetDefinition(idx).Name, idx);
    return model;
}

TemplatePtr GrantShields() {
    // Two to four shields, as the upper bound is left out.
    EventManager::FireShieldShower({Random::Shared().Range(2, 5), 0, true});
    return Util::LoadResourceGO(ResourceNames::Get(PickupRsc::Shield) + ToString(ThemeRsc::Default));
}

} // namespace

void PrizeMachine::OnEnable() {
    Listen(EventManager::OnPrize, &PrizeMachine::OnPrize);
}

void PrizeMachine::OnPrize(const PrizeEventArgs& e) {
    if (e.Open)
        Activate();
    else
        Deactivate();
}

void PrizeMachine::Activate() {
    SetBg(true);
    // A turn leaves the chest open, so it is shut here for the next visit.
    AnmChest->SetBool(HashOpen, false);
}

void PrizeMachine::Deactivate() {
    SetBg(false);
    if (RewardModel)
        RewardModel->Destroy();
}

void PrizeMachine::SetBg(bool on) {
    for (const Ref<SceneObject>& backdrop : Bgs)
        backdrop->SetActive(on);
}

// With the default waits the reward appears after 0.75 + 0.3 = 1.05 seconds, and `onComplete` runs
// at 2.05.
Routine PrizeMachine::Animate(CallbackList<> onComplete) {
    PrizeSmasher->Play(1);
    for (const Ref<PropRotateCurve>& gear : Gears)
        gear->Play(1);
    AudSmasher->Play();
    co_await Seconds(WaitSmash);

    AnmChest->SetBool(HashOpen, true);
    co_await Seconds(WaitChest);

    SpawnReward();
    co_await Seconds(WaitSpawn);
    onComplete.Invoke();
}

void PrizeMachine::SpawnReward() {
    Cam->ZoomIn();
    AudReveal->Play();
    for (const Ref<ParticleSystem>& confetti : Confetti) {
        confetti->Stop();
        confetti->Play();
    }

    // Cleared first, or a turn that gives shields would still carry the name of an avatar won
    // earlier.
    PrizeName.clear();
    const TemplatePtr model = AssignReward();
    if (!model)
        return;
    SceneObject& prize = model->Instantiate(TfmSpawn->Position(), TfmSpawn->Rotation());
    RewardModel = prize;
    // An animator marks the model as an avatar; one without is treated as the shield. The active
    // definition is the right one because `GrantAvatar` has just selected the avatar it unlocked.
    if (auto* animator = prize.Get<Animator>()) {
        const AvatarDef& won = Avatars::GetActiveDefinition();
        animator->SetController(Util::LoadResourceRAC(ResourceNames::Get(won.PrizeController)));
        PrizeName = won.Name;
    } else {
        prize.SetPosition(prize.Position() + Axis::Up * ShieldLift);
        SocialManager::ReportAchievement(GPGSIds::achievement_shield_prize, 100, false);
    }
    if (auto* renderer = prize.GetInChildren<Renderer>())
        renderer->CastShadows = true;

    // Shrunk to nothing before the growth starts, so that the prize is not seen at full size
    // first.
    prize.SetLocalScale({});
    auto& growth = prize.Add<PropScale>();
    growth.Set(SpawnCurve, GrowTime, false, PrizeScale);
    growth.Play(1);
    prize.Add<PropRotate>().Speed = PrizeSpin;
}

TemplatePtr PrizeMachine::AssignReward() {
    Coins::Subtract(WinPrize::CoinsReq);
    const bool isFirst = !Avatars::IsUnlockOwned(Avatars::ZonkGirlIdx);
    // The draw covers all avatars, including those that cannot be granted, and each such hit pays
    // shields instead. If 5 of 20 can still be won, one turn in four gives an avatar, and the odds
    // fall as more are owned.
    const int idx = isFirst ? Avatars::ZonkGirlIdx : Random::Shared().Range(0, Avatars::GetTotal());
    TemplatePtr model = CanGrant(idx) ? GrantAvatar(idx) : GrantShields();
    EventManager::FireReward(RewardEventArgs(WinPrize::RewardKey));
    return model;
}

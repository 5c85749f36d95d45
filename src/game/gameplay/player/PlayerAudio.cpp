/*
 * Plays the avatar's sounds from one pack and moves the hearing between two listeners. Creation
 * picks the pack, then adds the listeners and the sources, all but the root listener on the part
 * that goes with the ragdoll. Game events, animation events and direct calls then trigger the
 * sources. The root listener serves the run, and the ragdoll's takes over at a knockout until a
 * revival.
 */
#include "game/gameplay/player/PlayerAudio.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Extensions.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/audio/AudioBank.h"
#include "game/rewards/avatars/AvatarAudio.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

// An empty list is silent, so a pack may leave out a kind of sound.
void PlayAny(Ref<AudioSource> source, const std::vector<AudioClipPtr>& clips) {
    if (!clips.empty())
        AudioWrap::Play(AudCat::Sfx, source, Settings::SysRand.Pick(clips));
}

// Tries the active avatar's pack, then pack 0, then a default-made one. It never returns null,
// which the other methods count on when they use `Pack`.
std::shared_ptr<const AvatarAudio> FindPack() {
    if (auto pack = Avatars::GetActiveAudio())
        return pack;
    LogWrap::LogError("Falling back to default AudioPack: A001_ZonkBoy");
    if (auto pack = Avatars::GetAudio(0))
        return pack;
    return std::make_shared<AvatarAudio>();
}

/// The part of the avatar that the sounds come from, which goes with the ragdoll.
SceneObject& FindSoundObject(SceneObject& avatar) {
    if (SceneObject* named = avatar.Child("Err"))
        return *named;
    // Without that child the first one serves, and an avatar with no children carries the sounds
    // itself.
    return avatar.Children().empty() ? avatar : *avatar.Children().front();
}

} // namespace

void PlayerAudio::OnCreate() {
    // Comes before `AddSources`, which reads volumes and pitch from it.
    Pack = FindPack();
    SceneObject& soundObject = FindSoundObject(Owner());
    AudListenRdoll = soundObject.Add<AudioListener>();
    AudListenRdoll->SetEnabled(false);
    AudListenRoot = Owner().Add<AudioListener>();
    AddSources(soundObject);
}

void PlayerAudio::AddSources(SceneObject& soundObject) {
    constexpr float Flat = 0, Positional = 1;
    const auto add = [&](float spatialBlend, float volume, float pitch, float doppler = 1) {
        return AudioWrap::AddSource(soundObject, AudioBank::Get->GrpAvatar, 5, 20, spatialBlend, volume, doppler,
                                    pitch);
    };
    SrcHit = add(Positional, Pack->HitsVol, Pack->Pitch);
    SrcIntro = add(Positional, AudioBank::Get->WriggleVol, 1);
    SrcJump = add(Flat, Pack->JumpsVol, Pack->Pitch);
    SrcKO = add(Positional, Pack->KnockoutsVol, Pack->Pitch, 0);
    SrcShield = add(Flat, Pack->ShieldVol, 1);
    SrcStepL = add(Flat, Pack->StepsVol, Pack->Pitch);
    SrcStepR = add(Flat, Pack->StepsVol, Pack->Pitch);
    SrcVictory = add(Flat, Pack->VictoriesVol, Pack->Pitch);
}

void PlayerAudio::OnEnable() {
    Listen(EventManager::OnGame, &PlayerAudio::OnGame);
    Listen(EventManager::OnKnockout, &PlayerAudio::OnKnockout);
    Listen(EventManager::OnRevive, &PlayerAudio::OnRevive);
    Listen(EventManager::OnPrize, &PlayerAudio::OnPrize);
}

void PlayerAudio::OnGame() {
    AudioWrap::Stop(SrcIntro);
}

void PlayerAudio::OnKnockout() {
    // The old listener goes off before the new one comes on, so this handover never has both
    // enabled.
    AudListenRoot->SetEnabled(false);
    AudListenRdoll->SetEnabled(true);
    Hit(1);
    PlayAny(SrcKO, Pack->Knockouts);
}

void PlayerAudio::OnRevive() {
    AudListenRdoll->SetEnabled(false);
    AudListenRoot->SetEnabled(true);
}

void PlayerAudio::OnPrize(const PrizeEventArgs& e) {
    AudListenRdoll->SetEnabled(!e.Open);
}

void PlayerAudio::Hit(float vol) {
    // Drawn afresh at each call, so the shortest gap between impacts varies. At position 0.1 the
    // playing sound is kept, at 0.3 it is replaced, and at 0.2 the draw decides.
    const float undisturbed = Extensions::NextFloat(Settings::SysRand, 0.15f, 0.25f);
    if (SrcHit->IsPlaying() && SrcHit->PlayPosition() <= undisturbed)
        return;
    SrcHit->Volume = Clamp01(vol);
    PlayAny(SrcHit, Pack->Hits);
}

void PlayerAudio::Jump() {
    PlayAny(SrcJump, Pack->Jumps);
}

void PlayerAudio::Victory() {
    PlayAny(SrcVictory, Pack->Victories);
}

void PlayerAudio::Shield(bool playerSurvived) {
    if (playerSurvived)
        AudioWrap::Play(AudCat::Sfx, SrcShield, AudioBank::Get->ShieldBreak);
}

void PlayerAudio::Wriggle() {
    AudioWrap::Play(AudCat::Sfx, SrcIntro, AudioBank::Get->Wriggle);
}

void PlayerAudio::Step(Ref<AudioSource> src) {
    if (Pack->StepsSequential)
        StepOrdered(src);
    else
        PlayAny(src, Pack->Steps);
}

void PlayerAudio::StepOrdered(Ref<AudioSource> src) {
    if (Pack->Steps.empty())
        return;
    AudioWrap::Play(AudCat::Sfx, src, Pack->Steps[StepId]);
    // Both feet share the index, so they take turns through one list: four clips go 0, 1, 2, 3, 0.
    // The check for an empty list also keeps this from dividing by zero.
    StepId = (StepId + 1) % int(Pack->Steps.size());
}

void PlayerAudio::OnAnimationEvent(std::string_view name, int) {
    if (name == "StepLeft")
        StepLeft();
    else if (name == "StepRight")
        StepRight();
    else if (name == "Wriggle")
        Wriggle();
}

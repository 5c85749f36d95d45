#include "game/gameplay/player/TutorialMove.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/input/XInput.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/PlayerControl.h"

namespace {

constexpr float NudgeVolume = 0.55f;
constexpr double SilentTime = 3; ///< Seconds that the icon blinks before it is also heard.

bool IsScream() {
    return Settings::Mode == GameMode::Scream;
}

} // namespace

std::string_view TutorialMove::TuteKey() {
    return IsScream() ? Keys::TuteMoveScream : Keys::TuteMoveTouch;
}

const char* TutorialMove::TuteMoveBody() {
    return IsScream() ? "TuteMoveSc" : XInput::IsPressure() ? "TuteMove3D" : "TuteMove";
}

const SpritePtr& TutorialMove::GetPassive() const {
    return IsScream() ? SprInhale : SprFinger;
}

const SpritePtr& TutorialMove::GetActive() const {
    return IsScream() ? SprExhale : SprFingerTap;
}

void TutorialMove::OnCreate() {
    ImgTute = Owner().Get<UiImage>();
    ImgTute->Source = GetPassive();
    AudSrc = Owner().Get<AudioSource>();
    AudSrc->Volume = NudgeVolume;
    IsMsgDone = Prefs::GetInt(TuteKey()) != 0;
}

void TutorialMove::OnEnable() {
    Listen(EventManager::OnModalMsgClosed, &TutorialMove::ModalMsgClosed);
    // The in-run screen outlives the run, and there is nothing left to teach a player who lies on the ground.
    Listen(EventManager::OnKnockout, &TutorialMove::Deactivate);
    Listen(EventManager::OnVsTimer, &TutorialMove::OnCountdown);
}

void TutorialMove::OnStart() {
    if (IsMsgDone)
        StartRoutine(Blink());
    else
        EventManager::FireModalMsg(ModalMsgEventArgs(true, TuteMoveTitle, TuteMoveBody(), ModalMsgId::TuteMove));
    StartRoutine(RunByItself());
}

void TutorialMove::OnFrame() {
    if (PlayerControl::IsRunTouch() || PlayerControl::IsRunScream() || (PlayerControl::IsRunKey() && IsMsgDone))
        Deactivate();
}

void TutorialMove::OnDestroy() {
    // The screen may close while the avatar still runs by itself.
    Autorun = false;
}

void TutorialMove::ModalMsgClosed(const ModalMsgClosedEventArgs& e) {
    if (e.Id != ModalMsgId::TuteMove)
        return;
    IsMsgDone = true;
    Prefs::SetInt(TuteKey(), 1);
    StartRoutine(Blink());
}

void TutorialMove::OnCountdown() {
    // The countdown takes the message away unread, and the finger is then all that says how to run in time.
    if (!IsMsgDone)
        StartRoutine(Blink());
}

void TutorialMove::Deactivate() {
    Autorun = false;
    IsMsgDone = true;
    Owner().Destroy();
}

Routine TutorialMove::RunByItself() {
    Autorun = true;
    co_await Seconds(AutorunTime);
    Autorun = false;
}

Routine TutorialMove::Blink() {
    const double start = Time::Now();
    for (bool pressed = ImgTute->Source != GetActive(); IsActiveAndEnabled(); pressed = !pressed) {
        co_await Seconds(AnimTime);
        ImgTute->Source = pressed ? GetActive() : GetPassive();
        if (pressed && Time::Now() - start > SilentTime)
            AudioWrap::Play(AudCat::Sfx, AudSrc, AudSrc->Clip);
    }
}

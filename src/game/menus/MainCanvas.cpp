/*
 * Turns game events into screens. OnEnable ties each event to a handler, and many handlers create
 * their screen through Open, which finds its place among the canvas's children, and then fill it
 * from the event's arguments. MnuPause, MnuWait and MnuFanout remember screens that must not open
 * twice. Pausing also stops the time scale, so the pause screen and the time scale have to change
 * together.
 */
#include "game/menus/MainCanvas.h"

#include "BrambleFramework/time/TimeScale.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "game/challenge/ChallengeMenu.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/BackMenu.h"
#include "game/menus/dialogs/ModalMsgMenu.h"
#include "game/menus/dialogs/WaitMenu.h"
#include "game/menus/dialogs/WhatsNewMenu.h"
#include "game/menus/run/PauseMenu.h"
#include "game/menus/title/FanoutMenu.h"
#include "game/modes/versus/MatchingMenu.h"
#include "game/modes/versus/VsResultMenu.h"
#include "game/rewards/LoginBonus.h"
#include "game/rewards/promo/PromoMenu.h"
#include "game/rewards/quests/QuestTracker.h"
#include "game/rewards/shower/CurrencyShower.h"
#include "game/services/AdManager.h"
#include "game/services/RecordManager.h"

Vector2 MainCanvas::RefRes() {
    // Gives an empty vector until OnCreate has looked up the scaler.
    return Scaler ? Scaler->ReferenceResolution : Vector2{};
}

SceneObject& MainCanvas::Open(const TemplatePtr& screen) const {
    SceneObject& opened = screen->Instantiate(&Owner());
    const bool isMessage = opened.Get<ModalMsgMenu>();
    // Nothing comes in while time stands still, so whatever opens under the pause screen waits behind it.
    const auto staysInFront = [&](const SceneObject* other) {
        // A message yields to the pause screen alone, while other screens yield to messages too. A
        // doomed screen no longer holds a place.
        return other != &opened && !other->IsDoomed() &&
               ((IsPaused() && other == &MnuPause->Owner()) || (!isMessage && other->Get<ModalMsgMenu>()));
    };
    const auto& screens = Owner().Children();
    // The new screen takes the index of the first child that must stay in front, and so lands just
    // behind it. With a title, a message and a new plain screen, the new one moves from index 2 to
    // 1.
    if (const auto front = std::ranges::find_if(screens, staysInFront); front != screens.end())
        opened.SetSiblingIndex(int(front - screens.begin()));
    return opened;
}

void MainCanvas::OnCreate() {
    // The main scene may be started without the boot scene.
    Settings::Init();
    // Emptied before the main menu opens, because a screen derived from BackMenu pushes its own
    // entry as it is created.
    ClearBackMenu();
    Scaler = Owner().Get<CanvasScaler>();
    InstanceMainMenu();
    // Asked before the current version is stored below, so the test cannot see the new value.
    if (WhatsNewMenu::IsDue())
        Owner().Add<WhatsNewMenu>();
    WhatsNewMenu::SetPlayedVersion(Settings::Version);
}

void MainCanvas::OnEnable() {
    Listen(EventManager::On3dTouch, &MainCanvas::Instance3dTouchMenu);
    Listen(EventManager::OnAnte, &MainCanvas::InstanceAnteMenu);
    Listen(EventManager::OnAvatarInfo, &MainCanvas::InstanceAvatarInfoMenu);
    Listen(EventManager::OnChallenge, &MainCanvas::InstanceChallengeMenu);
    Listen(EventManager::OnChallengeSkipOffer, &MainCanvas::InstanceChallengeSkipMenu);
    Listen(EventManager::OnCloudSave, &MainCanvas::InstanceCloudSave);
    Listen(EventManager::OnCoinShower, &MainCanvas::InstanceCoinShower);
    Listen(EventManager::OnCompete, &MainCanvas::InstanceCompeteMenu);
    Listen(EventManager::OnCredits, &MainCanvas::InstanceCreditsMenu);
    Listen(EventManager::OnFanout, &MainCanvas::ToggleFanoutMenu);
    Listen(EventManager::OnFeedback, &MainCanvas::InstanceFeedbackMenu);
    Listen(EventManager::OnGame, &MainCanvas::InstanceGameMenu);
    Listen(EventManager::OnGameOver, &MainCanvas::InstanceGameOverMenu);
    Listen(EventManager::OnIntro, &MainCanvas::InstanceIntroMenu);
    Listen(EventManager::OnKnockout, &MainCanvas::InstanceKnockoutMenu);
    Listen(EventManager::OnLanguage, &MainCanvas::InstanceLanguageMenu);
    Listen(EventManager::OnMatchmake, &MainCanvas::InstanceMatchMenu);
    Listen(EventManager::OnModalMsg, &MainCanvas::InstanceModalMsgMenu);
    Listen(EventManager::OnModalMsgClosed, &MainCanvas::OnModalMsgClosed);
    Listen(EventManager::OnModeMenu, &MainCanvas::InstanceModeMenu);
    Listen(EventManager::OnOptions, &MainCanvas::InstanceOptionsMenu);
    Listen(EventManager::OnPause, &MainCanvas::InstancePauseMenu);
    Listen(EventManager::OnPrePlay, &MainCanvas::InstanceLoadingText);
    Listen(EventManager::OnPrize, &MainCanvas::InstancePrizeMenu);
    Listen(EventManager::OnPromo, &MainCanvas::InstancePromoMenu);
    Listen(EventManager::OnQuitMenu, &MainCanvas::InstanceQuitMenu);
    Listen(EventManager::OnRecord, &MainCanvas::InstanceRecordMenu);
    Listen(EventManager::OnRestart, &MainCanvas::InstanceMainMenu);
    // A restart has two handlers; OnCreate calls just the first of them itself.
    Listen(EventManager::OnRestart, &MainCanvas::ShowQuestMenu);
    Listen(EventManager::OnRevive, &MainCanvas::OnRevive);
    Listen(EventManager::OnReviveOffer, &MainCanvas::InstanceReviveMenu);
    Listen(EventManager::OnShare, &MainCanvas::InstanceShareMenu);
    Listen(EventManager::OnShieldShower, &MainCanvas::InstanceShieldShower);
    Listen(EventManager::OnStats, &MainCanvas::InstanceStatsMenu);
    Listen(EventManager::OnUnpause, &MainCanvas::ClosePauseMenu);
    Listen(EventManager::OnVsResult, &MainCanvas::InstanceVsResultMenu);
    Listen(EventManager::OnVsTimer, &MainCanvas::InstanceVsTimerMenu);
    Listen(EventManager::OnWait, &MainCanvas::InstanceWaitMenu);
}

void MainCanvas::OnFrame() {
    // Escape acts as the back key, and is ignored here while a video advert is showing.
    if (Input::KeyDown(Key::Escape) && !AdManager::IsVideoShowing())
        PopBackMenu();
}

void MainCanvas::OnAppQuit() {
    EventManager::FireQuit();
}

void MainCanvas::InstanceLoadingText() {
    // Action is set here and cleared by the game over menu. Gameplay covers a shorter stretch, set
    // by the game menu and cleared by a knockout.
    Action = true;
    // A match starts whatever is open, and a dialog left behind the run's screens could change its mode.
    for (SceneObject* screen : Owner().Children())
        if (screen->Get<BackMenu>())
            screen->Destroy();
    // Opened after the loop, so that the clearing cannot take the new screen with it.
    Open(PfbLoading);
}

void MainCanvas::InstanceGameMenu() {
    Gameplay = true;
    Open(PfbGameMenu);
}

void MainCanvas::InstanceKnockoutMenu() {
    Gameplay = false;
    // The frame in which the pause came still runs to its end, and may hold a hit. The slow motion starts after this.
    if (IsPaused())
        EventManager::FireUnpause(UnpauseEventArgs());
    // Done before the menu opens, since Open would put the menu behind a message that is still up.
    WithdrawRunMessage();
    Open(PfbKnockoutMenu);
}

void MainCanvas::InstanceVsTimerMenu() {
    WithdrawRunMessage();
    Open(PfbVsTimerMenu);
}

void MainCanvas::InstanceGameOverMenu() {
    Action = false;
    Open(PfbGameOverMenu);
}

// Picks out the message by its TuteMove id; boxes with other ids stay open.
void MainCanvas::WithdrawRunMessage() const {
    for (SceneObject* screen : Owner().Children())
        if (ModalMsgMenu* box = screen->Get<ModalMsgMenu>(); box && box->Id == ModalMsgId::TuteMove)
            box->Withdraw();
}

void MainCanvas::InstancePauseMenu() {
    // A second pause would overwrite MnuPause, and the first screen could then no longer be closed
    // through it.
    if (IsPaused())
        return;
    // In front of everything, for a screen that was still coming in would wait for time to run again.
    MnuPause = PfbPauseMenu->InstantiateAs<PauseMenu>(&Owner());
    TimeScale::Set(0);
}

void MainCanvas::ClosePauseMenu(const UnpauseEventArgs&) {
    // With no pause screen up, the time scale is left alone, so a stray unpause cannot cut a slow
    // motion short.
    if (!IsPaused())
        return;
    // The exchange empties MnuPause before Destroy is called, so nothing that the destruction sets
    // off finds the old screen there.
    std::exchange(MnuPause, nullptr)->Owner().Destroy();
    TimeScale::Set(1);
}

void MainCanvas::InstanceChallengeMenu(const ChallengeEventArgs& e) {
    // The end of the challenges is told in a message instead of the challenge menu. It goes out as
    // an event, which this class itself listens for and answers with InstanceModalMsgMenu.
    if (e.Type == Chal::End)
        return EventManager::FireModalMsg(ModalMsgEventArgs(true, "ChWin", "ChEnd", ModalMsgId::None));
    Open<ChallengeMenu>(PfbChallengeMenu).Set(e.Type, e.LogicalLevelId);
}

void MainCanvas::InstanceCoinShower(const CoinShowerEventArgs& e) {
    auto& shower = Open<CurrencyShower>(PfbCoinShower);
    // Set before Play, so that the shower has it from the start.
    shower.Promised = e.Promised;
    shower.Play(e.Amount, e.IconRep, e.UseMult);
}

void MainCanvas::InstanceShieldShower(const ShieldShowerEventArgs& e) {
    Open<CurrencyShower>(PfbShieldShower).Play(e.Amount, e.IconRep, e.UseMult);
}

void MainCanvas::InstanceFeedbackMenu(const FeedbackEventArgs& e) {
    // Other states of the feedback event open nothing here.
    if (e.State == FeedbackState::Open)
        Open(PfbFeedbackMenu);
}

void MainCanvas::InstanceMatchMenu(const MatchmakeEventArgs& e) {
    Open<MatchingMenu>(PfbMatchingMenu).StartMatchmaking(e.AnteId);
}

void MainCanvas::InstanceVsResultMenu(const VsResultEventArgs& e) {
    Open<VsResultMenu>(PfbVsResultMenu).DisplayResult(e.WinnerId, e.Pot);
}

void MainCanvas::InstanceModalMsgMenu(const ModalMsgEventArgs& e) {
    auto& box = Open<ModalMsgMenu>(PfbModalMsgMenu);
    // WithdrawRunMessage later finds the box by this id.
    box.SetId(e.Id);
    // Title and body hold either localisation keys or finished text, and this flag tells which.
    if (e.Localised)
        box.SetKeys(e.Title, e.Body);
    else
        box.SetText(e.Title, e.Body);
}

void MainCanvas::OnModalMsgClosed(const ModalMsgClosedEventArgs& e) {
    // The login bonus's fireworks check is held back until the What's New message has been closed;
    // other messages do not set it off.
    if (e.Id == ModalMsgId::WhatsNew)
        LoginBonus::CheckFireworks();
}

void MainCanvas::InstancePrizeMenu(const PrizeEventArgs& e) {
    if (e.Open)
        Open(PfbPrizeMenu);
}

void MainCanvas::InstancePromoMenu(const PromoEventArgs& e) {
    Open<PromoMenu>(PfbPromoMenu).Populate(e.Items);
}

void MainCanvas::InstanceShareMenu() {
    // Either the record manager's own sharing dialog or the share menu comes up, not both.
    if (RecordManager::Record)
        RecordManager::ShowSharingModal();
    else
        Open(PfbShareMenu);
}

void MainCanvas::InstanceWaitMenu(const WaitEventArgs& e) {
    // While one wait screen is up, a further request is dropped together with its id and text key.
    // A request with Enable off does nothing here, so closing the screen is not this handler's
    // job.
    if (!e.Enable || MnuWait)
        return;
    MnuWait = Open<WaitMenu>(PfbWaitMenu);
    MnuWait->Set(e.Id, e.LocKey);
}

void MainCanvas::ShowQuestMenu() {
    // All three must hold: server time, an active quest, and one that is not yet complete.
    // Otherwise a restart brings no quest menu.
    if (Settings::IsServerTime() && QuestTracker::IsActive() && !QuestTracker::IsComplete())
        Open(PfbQuestMenu);
}

Routine MainCanvas::TweenFanoutMenu() {
    // Tests the old flag and sets it in one step. A toggle that comes during an animation is
    // dropped, not queued.
    if (std::exchange(IsFanoutTweening, true))
        co_return;
    if (MnuFanout) {
        MnuFanout->TweenOut();
        // Waits for the longest of the out tweens, so the reference is let go when the whole menu
        // has finished moving.
        co_await Seconds(MnuFanout->TwnFanout->GetMaxOutTime());
        MnuFanout = nullptr;
    } else {
        MnuFanout = Open<FanoutMenu>(PfbFanoutMenu);
        MnuFanout->TweenIn();
        co_await Seconds(MnuFanout->TwnFanout->GetMaxInTime());
    }
    // Released after either wait, and from then on the next toggle does the opposite of this one.
    IsFanoutTweening = false;
}

#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Template.h"
#include "game/foundation/events/EventArgs.h"

class CanvasScaler;
class FanoutMenu;
class PauseMenu;
class WaitMenu;

/// The menu host: opens the screens that events call for, and keeps the run flags and the back key's stack.
/// A screen is created below the host's canvas, runs and closes itself, and talks back only by firing events.
class MainCanvas : public Component {
public:
    /// Every one must be set.
    TemplatePtr Pfb3dTouchMenu, PfbAnteMenu, PfbAvatarInfoMenu, PfbChallengeMenu, PfbChallengeSkipMenu, PfbCloudSave,
        PfbCoinShower, PfbCompete, PfbCreditsMenu, PfbFanoutMenu, PfbFeedbackMenu, PfbGameMenu, PfbGameOverMenu,
        PfbIntroMenu, PfbKnockoutMenu, PfbLanguageMenu, PfbLoading, PfbMainMenu, PfbMatchingMenu, PfbModalMsgMenu,
        PfbModeMenu, PfbOptionsMenu, PfbPauseMenu, PfbPrizeMenu, PfbPromoMenu, PfbQuestMenu, PfbQuitMenu, PfbRecordMenu,
        PfbReviveMenu, PfbShareMenu, PfbShieldShower, PfbStatsMenu, PfbVsResultMenu, PfbVsTimerMenu, PfbWaitMenu;

    /// A run exists: from the press of Play to the game over.
    static bool IsAction() { return Action; }
    /// The player is in control: from the start of play, or a revive, to the knockout.
    static bool IsGameplay() { return Gameplay; }
    static bool IsPaused() { return bool(MnuPause); }
    /// The resolution that the screens are laid out for; zero without a host.
    static Vector2 RefRes();

    /// Whether there is a back key to serve.
    static bool IsBackPlatform();
    static void PushBackMenu(const CallbackList<>& action);
    /// The back key: runs the newest action whose screen still exists, or else offers to quit from the title screen.
    static void PopBackMenu();
    static void ClearBackMenu() { BackStack.clear(); }
    static int GetBackCount() { return int(BackStack.size()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnAppQuit() override;

private:
    /// Creates the screen below any message box that is still open, which stays in front until it is closed, and
    /// below the pause screen.
    SceneObject& Open(const TemplatePtr& screen) const;

    template <class Menu>
    Menu& Open(const TemplatePtr& screen) const {
        return *Open(screen).Get<Menu>();
    }

    void Instance3dTouchMenu() { Open(Pfb3dTouchMenu); }
    void InstanceAnteMenu() { Open(PfbAnteMenu); }
    void InstanceAvatarInfoMenu() { Open(PfbAvatarInfoMenu); }
    void InstanceChallengeSkipMenu() { Open(PfbChallengeSkipMenu); }
    void InstanceCloudSave() { Open(PfbCloudSave); }
    void InstanceCompeteMenu() { Open(PfbCompete); }
    void InstanceCreditsMenu() { Open(PfbCreditsMenu); }
    void InstanceIntroMenu() { Open(PfbIntroMenu); }
    void InstanceLanguageMenu() { Open(PfbLanguageMenu); }
    void InstanceMainMenu() { Open(PfbMainMenu); }
    void InstanceModeMenu() { Open(PfbModeMenu); }
    void InstanceOptionsMenu() { Open(PfbOptionsMenu); }
    void InstanceQuitMenu() { Open(PfbQuitMenu); }
    void InstanceRecordMenu() { Open(PfbRecordMenu); }
    void InstanceReviveMenu() { Open(PfbReviveMenu); }
    void InstanceStatsMenu() { Open(PfbStatsMenu); }
    void InstanceVsTimerMenu();

    void InstanceLoadingText();
    void InstanceGameMenu();
    void InstanceKnockoutMenu();
    void InstanceGameOverMenu();
    /// Closes the message that explains how to run, unanswered: once the run is over it has nothing to say, and once a
    /// match's countdown has begun it would cost the match.
    void WithdrawRunMessage() const;
    void OnRevive() { Gameplay = true; }
    void InstancePauseMenu();
    void ClosePauseMenu(const UnpauseEventArgs&);

    void InstanceChallengeMenu(const ChallengeEventArgs& e);
    void InstanceCoinShower(const CoinShowerEventArgs& e);
    void InstanceFeedbackMenu(const FeedbackEventArgs& e);
    void InstanceMatchMenu(const MatchmakeEventArgs& e);
    void InstanceModalMsgMenu(const ModalMsgEventArgs& e);
    void InstancePrizeMenu(const PrizeEventArgs& e);
    void InstancePromoMenu(const PromoEventArgs& e);
    void InstanceShareMenu();
    void InstanceShieldShower(const ShieldShowerEventArgs& e);
    void InstanceVsResultMenu(const VsResultEventArgs& e);
    void InstanceWaitMenu(const WaitEventArgs& e);
    void OnModalMsgClosed(const ModalMsgClosedEventArgs& e);
    void ShowQuestMenu();

    void ToggleFanoutMenu() { StartRoutine(TweenFanoutMenu()); }
    Routine TweenFanoutMenu();

    Ref<FanoutMenu> MnuFanout;
    bool IsFanoutTweening = false;
    Ref<WaitMenu> MnuWait;

    static inline bool Action = false;
    static inline bool Gameplay = false;
    static inline Ref<PauseMenu> MnuPause;
    static inline Ref<CanvasScaler> Scaler;
    static inline std::vector<CallbackList<>> BackStack;
};

#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"

/// The menu host: opens the screens that events call for, and keeps the run flags and the back key's stack.
class MainCanvas : public Component {
public:
    /// A run exists: from the press of Play to the game over.
    static bool IsAction() { return Action; }
    /// The player is in control: from the start of play, or a revive, to the knockout.
    static bool IsGameplay() { return Gameplay; }
    static bool IsPaused() { return bool(MnuPause); }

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
    void InstanceLoadingText();
    void InstanceGameMenu();
    void InstanceKnockoutMenu();
    void InstanceGameOverMenu();
    void OnRevive() { Gameplay = true; }

    static inline bool Action = false;
    static inline bool Gameplay = false;
    static inline Ref<Component> MnuPause;
    static inline std::vector<CallbackList<>> BackStack;
};

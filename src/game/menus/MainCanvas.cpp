#include "game/menus/MainCanvas.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

void MainCanvas::OnCreate() {
    // The editor may start the main scene without the boot scene.
    if (Application::IsEditor())
        Settings::Init();
    ClearBackMenu();
    // TODO(MainMenu): take Scaler (for RefRes), InstanceMainMenu(), store the played version
}

void MainCanvas::OnEnable() {
    // TODO(MainMenu): the screens' templates, their openers and subscriptions; the four below also open their screens
    Listen(EventManager::OnGame, &MainCanvas::InstanceGameMenu);
    Listen(EventManager::OnGameOver, &MainCanvas::InstanceGameOverMenu);
    Listen(EventManager::OnKnockout, &MainCanvas::InstanceKnockoutMenu);
    Listen(EventManager::OnPrePlay, &MainCanvas::InstanceLoadingText);
    Listen(EventManager::OnRevive, &MainCanvas::OnRevive);
}

void MainCanvas::OnFrame() {
    // TODO(AdManager): && !AdManager::IsVideoShowing()
    if (Input::KeyDown(Key::Escape))
        PopBackMenu();
}

void MainCanvas::OnAppQuit() {
    EventManager::FireQuit();
}

void MainCanvas::InstanceLoadingText() {
    Action = true;
}

void MainCanvas::InstanceGameMenu() {
    Gameplay = true;
}

void MainCanvas::InstanceKnockoutMenu() {
    Gameplay = false;
}

void MainCanvas::InstanceGameOverMenu() {
    Action = false;
}

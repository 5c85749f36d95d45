#include "game/menus/MainCanvas.h"

#include "BrambleFramework/util/System.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugAutomation.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"

namespace {

/// Switches off the listeners whose targets are gone, and tells whether any is left.
bool KeepLiveListeners(CallbackList<>& action) {
    bool anyLive = false;
    for (int listener = 0; listener < action.Count(); ++listener) {
        if (action.HasLiveTarget(listener))
            anyLive = true;
        else
            action.SwitchOff(listener);
    }
    return anyLive;
}

} // namespace

bool MainCanvas::IsBackPlatform() {
    return Application::Platform() == Device::Android || Util::IsStandaloneEditor() || DebugAutomation::IsEnabled;
}

void MainCanvas::PushBackMenu(const CallbackList<>& action) {
    if (IsBackPlatform())
        BackStack.push_back(action);
}

void MainCanvas::PopBackMenu() {
    if (!IsBackPlatform() || Scene::FindWithTag(Tags::WaitMenu))
        return;
    while (!BackStack.empty()) {
        CallbackList<> action = std::move(BackStack.back());
        BackStack.pop_back();
        if (KeepLiveListeners(action)) {
            action.Invoke();
            return;
        }
    }
    // The title screen outlives the press of Play by a few frames.
    if (!IsAction() && Scene::FindWithTag(Tags::MainMenu))
        EventManager::FireQuitMenu();
}

/*
 * Stores the shorter sides of the screen and of the menus' reference resolution once at the start,
 * and listens to play and game over with handlers that do nothing.
 */
#include "game/services/RecordManager.h"

#include "engine/render/Screen.h"
#include "game/foundation/events/EventManager.h"
#include "game/menus/MainCanvas.h"

#include <algorithm>

void RecordManager::OnEnable() {
    Listen(EventManager::OnPlay, &RecordManager::StartRecording);
    Listen(EventManager::OnGameOver, &RecordManager::StopRecording);
}

void RecordManager::OnStart() {
    // The smaller value is the same in portrait and landscape: 1080 by 2340 and 2340 by 1080 both
    // give 1080.
    ScreenMin = std::min(Screen::Width(), Screen::Height());
    RefResMin = std::min(int(MainCanvas::RefRes().x), int(MainCanvas::RefRes().y));
}

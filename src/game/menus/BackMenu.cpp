/*
 * Registers the screen's back callbacks with the main canvas, provided that some are bound.
 */
#include "game/menus/BackMenu.h"

#include "game/menus/MainCanvas.h"

void BackMenu::PushBackMenu() {
    if (EvtBack.Count() > 0)
        MainCanvas::PushBackMenu(EvtBack);
}

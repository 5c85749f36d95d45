/*
 * The toggle works inverted: on means that recording is off, so setting it up and reading it both
 * negate, while the status text follows RecordManager::Record itself.
 */
#include "game/menus/title/RecordMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "game/services/RecordManager.h"

void RecordMenu::OnStart() {
    TglRecord->Interactable = RecordManager::IsSupported();
    TglRecord->IsOn = !RecordManager::Record;
    ShowStatus();
}

void RecordMenu::ClkRecord() {
    RecordManager::Record = !TglRecord->IsOn;
    ShowStatus();
}

void RecordMenu::ShowStatus() {
    LocStatus->SetKey(RecordManager::Record ? "RecordOn" : "RecordOff");
}

void RecordMenu::Deactivate() {
    Owner().Destroy();
}

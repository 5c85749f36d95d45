/*
 * Offers options, recording and the shield choice, passing each click on as an event, and destroys
 * itself when play begins.
 */
#include "game/menus/title/FanoutMenu.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/controls/Toggle.h"
#include "game/foundation/currency/Shields.h"
#include "game/foundation/events/EventManager.h"
#include "game/services/RecordManager.h"

void FanoutMenu::OnCreate() {
    // The record button is removed where recording is not supported.
    if (!RecordManager::IsSupported())
        BtnRecord->Destroy();
    RefreshShield();
}

void FanoutMenu::OnEnable() {
    Listen(EventManager::OnPlay, &FanoutMenu::Deactivate);
}

void FanoutMenu::TweenIn() {
    TwnFanout->RunTweenIns();
}

void FanoutMenu::TweenOut() {
    TwnFanout->RunTweenOuts();
}

void FanoutMenu::ClkOptions() {
    EventManager::FireOptions();
}

void FanoutMenu::ClkRecord() {
    EventManager::FireRecord();
}

void FanoutMenu::ClkShield() {
    // The toggle is inverted: on gives equip = false, off gives equip = true.
    const bool equip = !TglShield->IsOn;
    Shields::PlayEquip(equip);
    EventManager::FireShield(ShieldEventArgs(equip));
}

void FanoutMenu::RefreshShield() {
    // With a total of 0 the toggle still shows the stored choice but cannot be changed.
    TglShield->Interactable = Shields::Total > 0;
    TglShield->IsOn = !Shields::UseShield;
}

void FanoutMenu::Deactivate() {
    Owner().Destroy();
}

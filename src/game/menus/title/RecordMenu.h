#pragma once

#include "game/menus/BackMenu.h"

class LocText;
class Toggle;

/// Switches the recording of runs on and off.
class RecordMenu : public BackMenu {
public:
    Ref<Toggle> TglRecord; ///< An off-switch.
    Ref<LocText> LocStatus;

    void ClkRecord();
    void Deactivate();

protected:
    void OnStart() override;

private:
    void ShowStatus();
};

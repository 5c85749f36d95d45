/*
 * Sets one mixer parameter to `DbQuiet` in Scream mode and otherwise to 0 dB, which leaves the
 * level unchanged. Mode events drive it, and the start covers a mode that is already selected.
 */
#include "game/menus/audio/MasterVolume.h"

#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

void MasterVolume::OnEnable() {
    Listen(EventManager::OnMode, &MasterVolume::OnMode);
}

void MasterVolume::OnStart() {
    if (Settings::Mode == GameMode::Scream)
        SetQuiet();
}

void MasterVolume::SetQuiet() {
    MixMaster->SetFloat(Parameter, DbQuiet);
}

void MasterVolume::SetNormal() {
    MixMaster->SetFloat(Parameter, 0);
}

void MasterVolume::OnMode(const ModeEventArgs& e) {
    if (e.Mode == GameMode::Scream)
        SetQuiet();
    else
        SetNormal();
}

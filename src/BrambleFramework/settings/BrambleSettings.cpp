#include "BrambleFramework/settings/BrambleSettings.h"

constinit const std::array<BrambleSettings::Switch, 10> BrambleSettings::Switches{{
    {"DbgAudio", &BrambleSettings::DbgAudio},
    {"DbgCapture", &BrambleSettings::DbgCapture},
    {"DbgBramble", &BrambleSettings::DbgBramble},
    {"DbgEditor", &BrambleSettings::DbgEditor},
    {"DbgGame", &BrambleSettings::DbgGame},
    {"DbgInput", &BrambleSettings::DbgInput},
    {"DbgPropAnim", &BrambleSettings::DbgPropAnim},
    {"DbgTime", &BrambleSettings::DbgTime},
    {"DbgTween", &BrambleSettings::DbgTween},
    {"DbgWeb", &BrambleSettings::DbgWeb},
}};

void BrambleSettings::SetLogging(bool on) {
    for (const Switch& each : Switches)
        this->*each.Field = on;
}

void BrambleSettings::SetLoggingDefault() {
    SetLogging(false);
    DbgEditor = DbgGame = true;
}

/*
 * Resolves an avatar's info link by platform and, on Android, by store build; `Device::Other` gets
 * an empty string.
 */
#include "game/rewards/avatars/AvatarDef.h"

#include "engine/core/Application.h"
#include "game/foundation/Settings.h"

std::string AvatarDef::GetLink() const {
    if (Application::Platform() == Device::Android)
        return Settings::Amazon ? LinkAmos : Settings::Xiaomi ? LinkAxos : LinkAos;
    return Application::Platform() == Device::Other ? std::string() : LinkIos;
}

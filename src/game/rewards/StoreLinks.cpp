/*
 * Picks the link for the running platform; on Android the Amazon build is tested before the Xiaomi
 * one.
 */
#include "game/rewards/StoreLinks.h"

#include "engine/core/Application.h"
#include "game/foundation/Settings.h"

std::string StoreLinks::GetLink() const {
    if (Application::Platform() == Device::Android)
        return Settings::Amazon ? LinkAmos : Settings::Xiaomi ? LinkAxos : LinkAos;
    return Application::Platform() == Device::Other ? std::string() : LinkIos;
}

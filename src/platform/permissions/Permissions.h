#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

/// What the player lets the game use. Permissions go by the system's names, as "android.permission.CAMERA".
class Permissions : public Service<Permissions> {
public:
    /// Grants what is asked for, a frame later, and remembers it; but never one whose setting is true, such as
    /// "permissions.refuse.CAMERA".
    static std::unique_ptr<Permissions> MakeLocal();

    virtual bool IsGranted(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission, std::function<void(bool granted)> answered) = 0;
};

#pragma once

#include <string_view>

class NotifyEventArgs;

/// Reminds the player of a gift or quest through the device's notifications.
class Notify {
public:
    static constexpr const char* Title = "Tumblerun";

    static void Init();
    /// Heeds the player's option, except for the very first reminder on this device.
    static void Schedule(double secs, std::string_view locKey);

    /// Local notifications need no registration.
    static void Register() {}
    static bool IsRegistered() { return true; }
    /// Cancels every reminder.
    static void Unregister();

private:
    static void OnNotify(const NotifyEventArgs& e);
};

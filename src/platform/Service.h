#pragma once

#include <memory>

/// The one way to an outside service. A port to a phone installs the real one; otherwise `Interface::MakeLocal` gives
/// one that does the job on this machine. Main thread only, and answers come on it in a later frame.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Get() {
        if (!Installed())
            Install(Interface::MakeLocal());
        return *Installed();
    }

    /// Replaces the service, which must have no answer outstanding. An empty one brings back a fresh local one.
    static void Install(std::unique_ptr<Interface> service) { Installed() = std::move(service); }

private:
    static std::unique_ptr<Interface>& Installed() {
        static std::unique_ptr<Interface> service;
        return service;
    }
};

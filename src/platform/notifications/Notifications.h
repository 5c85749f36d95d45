#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "platform/Service.h"

#include <string>

struct Notification {
    static constexpr int DiamondIcon = 6;

    double DelaySeconds = 0;
    std::string Title;
    std::string Message;
    int SmallIcon = 0; ///< A number of the scheduler's own icons, shown beside the application's.
    Color SmallIconColor;
    bool Silent = false;
};

/// Reminds the player of something later. It reports nothing back.
class Notifications : public Service<Notifications> {
public:
    /// Fired for each one that the local scheduler delivers, also without a window.
    static inline Event<Notification> OnDelivered;

    /// Keeps the schedule in the data folder, and shows a desktop notification when one is due while the game runs.
    /// The desktop chooses the icon.
    static std::unique_ptr<Notifications> MakeLocal();

    /// At start-up: takes up what earlier runs scheduled.
    virtual void Resume() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

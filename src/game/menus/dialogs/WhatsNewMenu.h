#pragma once

#include "engine/scene/Component.h"

/// The notice of what an update brought, and the record of the version that ran last.
class WhatsNewMenu : public Component {
public:
    static constexpr int NewsVersion = 25; ///< The only version that has a notice.

    /// Whether this version has a notice that the player has not seen.
    static bool IsDue();
    static int GetPlayedVersion();
    static void SetPlayedVersion(int version);

protected:
    void OnStart() override;
};

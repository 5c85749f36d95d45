#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/resources/ResourceNames.h"

#include <deque>
#include <functional>

/// Makes ahead of time what a run would otherwise stop to make: the course in the selected avatar's theme, and the
/// pictures of its screens. At first that is done behind the loading text; after a change of theme, a piece a frame
/// once the player has settled on it.
class WarmUp : public Component {
protected:
    void OnLateFrame() override;

private:
    void Plan(ThemeRsc theme);
    void RunNextJob();

    std::optional<ThemeRsc> Planned;
    double PlannedAt = 0;
    std::deque<std::function<void()>> Jobs;
};

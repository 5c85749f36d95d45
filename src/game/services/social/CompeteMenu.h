#pragma once

#include "engine/scene/Component.h"

#include <string>

class LocText;
class Text;

/// The panel on the game-over screen that shows the leaderboard around the player.
class CompeteMenu : public Component {
public:
    Ref<LocText> LocCompetitors; ///< The placeholder, which stays if no list arrives.
    Ref<Text> TxtCompetitors;

    /// Draws whether to offer the panel now: nine times in ten in the campaign, otherwise every other time.
    static bool IsAvailable();

    /// Moves under the game-over screen, so as to go with it.
    void SetParent();
    void SetCompetitors(const std::string& list);

protected:
    void OnStart() override;
};

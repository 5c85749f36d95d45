#pragma once

#include "engine/ui/graphics/Text.h"

class LocText;

/// A marker on the course at the distance of a score.
class Score3d : public Component {
public:
    Ref<Text> TxtScore;

    /// Marks the player's own best.
    void Set(int score);
    /// Marks somebody else's score with their name.
    void Set(std::string friendName, float score);
    /// Stands the marker on the ground at `x`; over a gap it keeps its height.
    void SetPos(float x);

private:
    Ref<LocText> LocScore;
};

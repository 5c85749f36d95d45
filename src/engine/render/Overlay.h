#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Enrolled.h"
#include "engine/scene/Component.h"

/// The base of whatever is drawn flat on the screen, over the pictures of all cameras.
class Overlay : public Component, public Enrolled<Overlay> {
public:
    int SortOrder = 0; ///< A higher one is drawn later, and of equals the younger.

    /// Adds triangles in screen pixels. It runs only when the screen is drawn, so it must not change the game.
    virtual void Build(DrawList& list) = 0;
};

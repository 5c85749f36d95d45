#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

/// The base of whatever makes fresh unlit triangles in the world for every picture: particles, lines, text.
/// They are drawn after all solid things, the furthest object first, and cast no shadow.
class DynamicRenderer : public Renderer {
protected:
    /// Adds the triangles in world space. It runs only when a camera draws, so it must not change the game.
    /// The list starts in the style of the material's texture and blend, and the material's tint is applied to it all.
    virtual void Build(DrawList& list, const View& view) = 0;

private:
    void Submit(DrawQueue& queue) final;

    DrawList Triangles;
};

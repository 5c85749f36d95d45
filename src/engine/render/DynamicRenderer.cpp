/*
 * Rebuilds the triangles for each view in one reused list, which the queue only points to, so the
 * next Submit overwrites them.
 */
#include "engine/render/DynamicRenderer.h"

#include "engine/render/DrawQueue.h"

void DynamicRenderer::Submit(DrawQueue& queue) {
    Triangles.Clear();
    if (Mat)
        Triangles.SetStyle({.Picture = Mat->MainTexture, .Mix = Mat->Mix});
    Build(Triangles, queue.Eye());
    if (!Triangles.Indices().empty())
        queue.AddList(*this, Triangles);
}

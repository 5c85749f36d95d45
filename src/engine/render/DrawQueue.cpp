/*
 * Collects what a view may show by having the live renderers on its layers submit themselves, then
 * sorts it into three lists. Submit calls back into AddMesh or AddList, and Add fills in what both
 * kinds share. The three lists point into Items, so they are filled only after the last item is
 * in: if the vector grew later, they would dangle.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

bool IsLostInFog(const DrawItem& item, const View& view) {
    const Vector3 ahead = view.Forward();
    // Depth of the box's nearest corner along the view: with the centre 50 ahead and a box 4 deep
    // in that direction, 50 - 4 / 2 = 48.
    const float nearest = dot(item.Box.Centre() - view.Position, ahead) - dot(item.Box.Size(), abs(ahead)) / 2;
    return item.Model && item.Surface->Fogged && nearest > Atmosphere::Current.FogEnd;
}

} // namespace

DrawQueue::DrawQueue(const View& view) : Viewpoint(view) {
    Renderer::ForEachLive([&](Renderer& renderer) {
        if (view.CullingMask >> renderer.Owner().Layer() & 1)
            renderer.Submit(*this);
    });

    const Frustum frustum(view.WorldToClip());
    for (const DrawItem& item : Items) {
        const bool solid = item.Model && !item.Surface->IsSeeThrough();
        // A mesh of opaque material at opacity 0.5 goes among the see-through items; at 0 it goes
        // into neither list.
        if (item.Opacity > 0 && frustum.MaySee(item.Box) && !IsLostInFog(item, view))
            (solid && item.Opacity >= 1 ? SolidItems : SeeThroughItems).push_back(&item);
        if (solid && item.CastsShadows && item.Surface->Shade != Shading::Water)
            CasterItems.push_back(&item);
    }

    // False sorts before true, so water comes last whatever its distance.
    std::ranges::stable_sort(SolidItems, {}, [](const DrawItem* item) {
        return std::pair(item->Surface->Shade == Shading::Water, item->Distance);
    });
    // Foam lies flat on the water, under everything else that is see-through.
    std::ranges::stable_sort(SeeThroughItems, {}, [](const DrawItem* item) {
        return std::tuple(item->SortOrder, item->Surface->Shade != Shading::Foam, -item->Distance);
    });
}

void DrawQueue::AddMesh(const Renderer& source, const Mesh& model, const Bounds& box, std::vector<Matrix4> skin) {
    Add(source, {.Model = &model, .Box = box, .Skin = std::move(skin)});
}

void DrawQueue::AddList(const Renderer& source, const DrawList& list) {
    // Needs at least one vertex; DynamicRenderer holds back a list without triangles.
    Bounds box{list.Vertices().front().Position, list.Vertices().front().Position};
    for (const DrawVertex& vertex : list.Vertices())
        box = Union(box, {vertex.Position, vertex.Position});
    Add(source, {.List = &list, .Box = box});
}

void DrawQueue::Add(const Renderer& source, DrawItem item) {
    // Static, because items keep a bare pointer to it after this call returns.
    static const Material standard;
    item.Placement = source.Owner().LocalToWorld();
    item.SortOrder = source.SortOrder;
    item.Opacity = source.Opacity;
    item.CastsShadows = source.CastShadows;
    item.ReceivesShadows = source.ReceiveShadows;
    item.Surface = source.Mat ? source.Mat.get() : &standard;
    item.Distance = glm::distance(item.Box.Centre(), Viewpoint.Position);
    // A body that physics has flung to infinity would upset the sorting.
    if (std::isfinite(item.Distance))
        Items.push_back(std::move(item));
}

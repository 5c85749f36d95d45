#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

class DrawList;
class Mesh;

/// One thing to draw: a mesh or a list of triangles.
struct DrawItem {
    const Material* Surface = nullptr;
    const Mesh* Model = nullptr;
    const DrawList* List = nullptr;
    Matrix4 Placement{1};
    Bounds Box{};                ///< In the world.
    std::vector<Matrix4> Skin{}; ///< For each bone, from the mesh's space to the world; empty for a rigid mesh.
    float Distance = 0;          ///< From the eye.
    int SortOrder = 0;
    float Opacity = 1;
    bool CastsShadows = true;
    bool ReceivesShadows = true;
};

/// What one view shows, in the order in which it is best drawn. It holds good until the scene changes.
class DrawQueue {
public:
    explicit DrawQueue(const View& view);
    DrawQueue(const DrawQueue&) = delete;

    const View& Eye() const { return Viewpoint; }
    /// Nearest first and water last, so that few hidden pixels are shaded.
    const std::vector<const DrawItem*>& Solid() const { return SolidItems; }
    /// Furthest first.
    const std::vector<const DrawItem*>& SeeThrough() const { return SeeThroughItems; }
    /// Also those out of sight, whose shadows may fall into it.
    const std::vector<const DrawItem*>& Casters() const { return CasterItems; }

    void AddMesh(const Renderer& source, const Mesh& model, const Bounds& box, std::vector<Matrix4> skin = {});
    void AddList(const Renderer& source, const DrawList& list);

private:
    void Add(const Renderer& source, DrawItem item);

    View Viewpoint;
    std::vector<DrawItem> Items;
    std::vector<const DrawItem*> SolidItems;
    std::vector<const DrawItem*> SeeThroughItems;
    std::vector<const DrawItem*> CasterItems;
};

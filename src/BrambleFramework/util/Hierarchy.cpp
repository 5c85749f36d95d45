/*
 * Gathers helpers for layers, names and paths in the scene tree. SetLayer and FindChild share one
 * depth-first walk over active objects, while ChildPath climbs the parents instead. The walk
 * visits its starting object even if that one is inactive.
 */
#include "BrambleFramework/util/Hierarchy.h"

#include "BrambleFramework/logging/LogWrap.h"

namespace {

void VisitActiveTree(SceneObject& object, const auto& visit) {
    visit(object);
    // An inactive child is skipped together with everything below it, active or not.
    for (SceneObject* child : object.Children())
        if (child->IsActive())
            VisitActiveTree(*child, visit);
}

} // namespace

namespace Util {

int GetLayerMask(std::span<const int> layerIds) {
    // Layers 0 and 3 give 1 | 8 = 9; an empty list gives 0.
    int mask = 0;
    for (int layerId : layerIds)
        mask |= GetLayerMask(layerId);
    return mask;
}

void SetLayer(SceneObject& object, int layerId, bool recurseChildren) {
    if (recurseChildren)
        VisitActiveTree(object, [&](SceneObject& each) { each.SetLayer(layerId); });
    else
        object.SetLayer(layerId);
}

std::string HierarchyPath(const SceneObject& object) {
    return object.Path();
}

std::string ChildPath(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent)
        return {};
    // The recursion ends at the child of the root, which adds its bare name, so the root's own
    // name stays out.
    return parent->Parent() ? ChildPath(*parent) + '/' + object.Name : object.Name;
}

SceneObject* FindChild(std::string_view childName, SceneObject& parent) {
    SceneObject* found = nullptr;
    // The walk does not stop at a match, so a later one replaces an earlier one.
    VisitActiveTree(parent, [&](SceneObject& each) {
        if (each.Name == childName)
            found = &each;
    });
    if (!found)
        LogWrap::LogErrorFormat("{0} was not found as a child of the selected parent {1}.", childName, parent.Name);
    return found;
}

} // namespace Util

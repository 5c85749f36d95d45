#pragma once

#include "engine/scene/SceneObject.h"

#include <initializer_list>
#include <span>

namespace Util {

inline constexpr int BitsInInt32 = 32;

constexpr int GetLayerMask(int layerId) {
    return int(1u << unsigned(layerId) % BitsInInt32);
}
int GetLayerMask(std::span<const int> layerIds);
inline int GetLayerMask(std::initializer_list<int> layerIds) {
    return GetLayerMask(std::span(layerIds));
}

/// With `recurseChildren` the active descendants move to the layer too.
void SetLayer(SceneObject& object, int layerId, bool recurseChildren);

/// The names from the scene root down to the object, as in "A/B/C".
std::string HierarchyPath(const SceneObject& object);
/// The same without the root: "B/C".
std::string ChildPath(const SceneObject& object);

/// The last of `parent` and its active descendants, depth first, that has this name. Finding none is an error.
SceneObject* FindChild(std::string_view childName, SceneObject& parent);

/// Takes every component `T` off the active descendants, and returns how many there were. They stop working at once.
template <class T>
int RemoveComponents(SceneObject& parent, bool includeParent) {
    int removed = 0;
    for (T* component : parent.GetAllInChildren<T>()) {
        if (!includeParent && &component->Owner() == &parent)
            continue;
        component->SetEnabled(false);
        component->Remove();
        ++removed;
    }
    return removed;
}

} // namespace Util

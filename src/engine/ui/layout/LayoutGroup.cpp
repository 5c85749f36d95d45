/*
 * Picks the active children that have a transform and do not ask to be ignored, in child order, so
 * that measuring and arranging count the same members.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/Element.h"
#include "engine/ui/layout/LayoutElement.h"

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    members.reserve(Owner().Children().size());
    for (const SceneObject* child : Owner().Children()) {
        const Element element(*child);
        if (child->IsActive() && element.Transform && !(element.Wishes && element.Wishes->IgnoreLayout))
            members.push_back(element.Transform);
    }
    return members;
}

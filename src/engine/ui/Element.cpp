#include "engine/ui/Element.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <typeinfo>
#include <unordered_map>

namespace {

using Filer = void (*)(Element&, Component&);

/// How to put a component in the first of `Fields` that takes its type; nothing when none does.
template <auto Field, auto... Fields>
Filer FindFiler(Component& component) {
    using Pointer = std::remove_reference_t<decltype(std::declval<Element>().*Field)>;
    if (dynamic_cast<Pointer>(&component))
        return [](Element& element, Component& match) { element.*Field = static_cast<Pointer>(&match); };
    if constexpr (sizeof...(Fields) > 0)
        return FindFiler<Fields...>(component);
    else
        return nullptr;
}

/// Remembered by type, since a row of failing casts for every component in every frame is slow.
Filer FilerOf(Component& component) {
    static std::unordered_map<const std::type_info*, Filer> filers;
    const auto [entry, isNew] = filers.try_emplace(&typeid(component));
    if (isNew)
        entry->second =
            FindFiler<&Element::Transform, &Element::Picture, &Element::Control, &Element::Arranger, &Element::Wishes,
                      &Element::Fitter, &Element::Group, &Element::Clip, &Element::OwnCanvas>(component);
    return entry->second;
}

} // namespace

Element::Element(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (const Filer file = FilerOf(*component); file && component->IsEnabled())
            file(*this, *component);
}

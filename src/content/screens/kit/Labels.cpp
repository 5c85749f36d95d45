/*
 * Builds the text elements of the screens. NameLabel and Label both start from PlainLabel, so
 * size, tint, alignment and outline are applied in one place.
 */
#include "content/screens/kit/Labels.h"

#include "content/kit/Tints.h"
#include "engine/text/Isolation.h"

namespace Kit {

TextStyle OnColor(Color ground, float size) {
    return {size, Colors::White, Darker(ground, 0.5f)};
}

Element<Text> PlainLabel(SceneObject& parent, std::string text, const TextStyle& style) {
    auto& label = Panel(parent, "Label").Object().Add<Text>();
    label.Value = std::move(text);
    label.Size = style.Size;
    label.Tint = style.Tint;
    label.Alignment = style.Alignment;
    // A clear outline has no alpha, and then the outline and shadow settings stay untouched.
    if (style.Outline.A > 0) {
        label.OutlineWidth = 0.09f;
        label.OutlineColor = label.ShadowColor = style.Outline;
        label.ShadowOffset = {0, -0.05f};
    }
    return Element(label);
}

Element<Text> NameLabel(SceneObject& parent, std::string_view name, const TextStyle& style) {
    constexpr float Shrink = 0.75f;
    const auto label = PlainLabel(parent, Isolated(name), style);
    label->Ellipsis = true;
    // At size 52 a name shrinks to 39 at the least before it is cut.
    label->MinSize = style.Size * Shrink;
    return label;
}

Element<LocText> Label(SceneObject& parent, std::string key, const TextStyle& style) {
    auto& label = PlainLabel(parent, "", style).Object().Add<LocText>();
    label.Key = std::move(key);
    // Centred text has no side to switch, so only text aligned to a side follows the reading
    // direction.
    label.UseRightToLeft = style.Alignment.x != Anchor::Centre.x;
    return Element(label);
}

} // namespace Kit

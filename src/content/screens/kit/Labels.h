#pragma once

#include "BrambleFramework/localisation/LocText.h"
#include "content/screens/kit/Element.h"
#include "content/screens/kit/Palette.h"
#include "engine/ui/graphics/Text.h"

namespace Kit {

/// The size and colours of a text.
struct TextStyle {
    float Size = 52;
    Color Tint = Palette::Ink;
    Color Outline = Colors::Clear;
    Vector2 Alignment = Anchor::Centre;

    constexpr TextStyle Aligned(Vector2 alignment) const { return {Size, Tint, Outline, alignment}; }
};

/// Ink, for cards.
constexpr TextStyle OnCard(float size = 52) {
    return {size};
}

/// Paler ink, for hints and small print.
constexpr TextStyle Note(float size = 40) {
    return {size, Palette::SoftInk};
}

/// With a dark outline, to be read over the world.
constexpr TextStyle OverWorld(float size = 64, Color tint = Colors::White) {
    return {size, tint, Palette::Ink};
}

/// White with an outline in a deeper shade of the colour it lies on.
TextStyle OnColor(Color ground, float size = 64);

/// A text that is the same in every language, or that code fills in. It shrinks and wraps to fit its box.
Element<Text> PlainLabel(SceneObject& parent, std::string text, const TextStyle& style = {});
/// A player's name from outside the game, which keeps to one line however long it is: it shrinks a little, and is then
/// cut short with an ellipsis. Code that sets it later passes the name through `Isolated` too.
Element<Text> NameLabel(SceneObject& parent, std::string_view name, const TextStyle& style = {});
/// The text of a key in the player's language; an empty key is left for code to set.
Element<LocText> Label(SceneObject& parent, std::string key, const TextStyle& style = {});

} // namespace Kit

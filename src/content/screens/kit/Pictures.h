#pragma once

#include "content/screens/kit/Element.h"
#include "content/screens/kit/Icons.h"
#include "content/screens/kit/Palette.h"
#include "engine/ui/graphics/UiImage.h"

/// Pictures cover their parent until they are given a size, and let the pointer through.
namespace Kit {

/// A sprite that keeps its proportions.
Element<UiImage> Picture(SceneObject& parent, SpritePtr sprite, Color tint = Colors::White);
Element<UiImage> Picture(SceneObject& parent, Icon icon, float size, Color tint = Colors::White);

/// A rectangle with round corners.
Element<UiImage> Plate(SceneObject& parent, Color color, float radius);
/// A soft shadow under its parent, whatever layout that has. Add it before what casts it.
Element<UiImage> DropShadow(SceneObject& parent, float drop = 18, float opacity = 0.35f);
/// Darkens the world behind a screen, and stops the pointer from reaching anything there.
Element<UiImage> Dimmer(SceneObject& root, float opacity = 0.6f);
/// Hides the world altogether.
Element<UiImage> Backdrop(SceneObject& root);
/// A ring of dots that goes round while the player waits.
Element<RectTransform> Spinner(SceneObject& parent, float size, Color color = Palette::Plain);

} // namespace Kit

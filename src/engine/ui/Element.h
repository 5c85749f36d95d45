#pragma once

#include "engine/scene/SceneObject.h"

class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectClip;
class RectTransform;
class Selectable;

/// The enabled interface components of one object, for the walks that lay out, draw and hit-test a canvas.
struct Element {
    explicit Element(const SceneObject& object);

    RectTransform* Transform = nullptr;
    Graphic* Picture = nullptr;
    Selectable* Control = nullptr;
    LayoutGroup* Arranger = nullptr;
    LayoutElement* Wishes = nullptr;
    ContentFitter* Fitter = nullptr;
    CanvasGroup* Group = nullptr;
    RectClip* Clip = nullptr;
    Canvas* OwnCanvas = nullptr; ///< A canvas below another is a tree of its own.
};

#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/RectTransform.h"

/// The root of a tree of interface elements. Parents are drawn before children, and earlier children before later ones.
class Canvas : public Overlay {
public:
    enum class Space {
        Screen, ///< Covers the screen, over every camera. World positions below it are screen pixels.
        World,  ///< Stands in the scene where its object is, readable from -z, and takes no input. Its size is that of
                ///< its `RectTransform`; scale the object down, say to 0.01, to turn canvas units into metres.
    };

    Space Mode = Space::Screen;
    bool FaceCamera = false; ///< In the world: turns to whichever camera draws it.
    bool OnTop = false;      ///< In the world: nothing hides it.

    /// The active canvases from back to front.
    static std::vector<Canvas*> All();

    /// Pixels to a canvas unit on the screen.
    float ScaleFactor() const;
    /// The canvas's rectangle around its origin, in canvas units.
    Rect LocalRect() const;

    void Build(DrawList& list) override;

protected:
    void OnStart() override;
};

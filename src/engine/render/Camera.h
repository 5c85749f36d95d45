#pragma once

#include "engine/render/Enrolled.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

/// What a camera puts behind its picture.
enum class ClearMode {
    Sky,        ///< The sky of the `Atmosphere`.
    SolidColor, ///< Its background colour.
    Depth,      ///< The pictures of earlier cameras, which hide nothing of its own.
    Nothing,    ///< The pictures of earlier cameras, with their depth.
};

/// Draws what lies along its object's +z, every frame while it is enabled.
class Camera : public Component, public Enrolled<Camera> {
public:
    ClearMode Clear = ClearMode::Sky;
    Color Background = Colors::Black;
    std::uint32_t CullingMask = ~0u; ///< A bit for each layer that it shows.
    float Depth = 0;                 ///< A higher one is drawn later, and of equals the younger.
    Rect Viewport{{0, 0}, {1, 1}};   ///< Its part of the screen or target, in fractions.
    float FieldOfView = 60;          ///< From bottom to top, in degrees.
    bool Orthographic = false;
    float OrthographicSize = 5; ///< Half the height that an orthographic camera shows.
    float Near = 0.3f;
    float Far = 300;
    float ShadowDistance = 24; ///< How far ahead shadows are drawn. The shorter, the sharper; 0 draws none.
    RenderTexturePtr Target;   ///< Is drawn into instead of the screen.

    /// The enabled cameras in the order they are drawn.
    static std::vector<Camera*> All();
    /// The enabled camera that is drawn to the screen first, if there is one.
    static Camera* Main();

    /// Its part of the screen or target, in pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    View Eye() const;

    /// Pixels in x and y; z is the distance ahead of the camera, negative behind it.
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    /// From the near plane through a pixel.
    Ray ScreenPointToRay(Vector2 pixel) const;

    /// Draws into `Target` now, enabled or not. Without a target it does nothing.
    void Render();

private:
    Vector2 HalfSizeAt(float distance) const;
};

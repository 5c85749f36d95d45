/*
 * Maps between the world and pixels of the screen or a target, and picks the cameras to draw.
 * HalfSizeAt gives half the visible width and height at a distance; the projection and both point
 * conversions build on it, so they agree with each other.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    ForEachLive([&](Camera& camera) { cameras.push_back(&camera); });
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->Target; });
    return first == cameras.end() ? nullptr : *first;
}

Rect Camera::PixelRect() const {
    const Vector2 size = Target ? Target->Size() : Screen::Size();
    return {Viewport.Min * size, Viewport.Max * size};
}

float Camera::Aspect() const {
    const Vector2 size = glm::max(PixelRect().Size(), 1.f);
    return size.x / size.y;
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic
    // camera ignores the distance.
    return Vector2(Aspect(), 1) *
           (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

View Camera::Eye() const {
    // The frustum bounds are measured on the near plane, hence the size at Near.
    const Vector2 half = HalfSizeAt(Near);
    const Matrix4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
    return {Owner().Position(), Owner().Rotation(), projection, CullingMask};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Rect rect = PixelRect();
    // A point level with the camera has z 0, which would divide by zero in perspective, so Near
    // stands in.
    const Vector2 fromCentre = Vector2(local) / HalfSizeAt(local.z != 0 ? local.z : Near);
    return {rect.Centre() + fromCentre * rect.Size() * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    const Rect rect = PixelRect();
    // Undoes WorldToScreen: in a rect from 0 to 800, x = 600 gives 0.5, halfway from centre to
    // edge.
    const Vector2 fromCentre = (Vector2(point) - rect.Centre()) * 2.f / glm::max(rect.Size(), 1.f);
    return Owner().Position() + Owner().Rotation() * Vector3(fromCentre * HalfSizeAt(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Vector3 origin = ScreenToWorld({pixel, Near});
    return {origin, Normalised(ScreenToWorld({pixel, Far}) - origin)};
}

void Camera::Render() {
    if (Target)
        DrawCamera(*this, Framebuffer::Of(*Target).Whole());
}

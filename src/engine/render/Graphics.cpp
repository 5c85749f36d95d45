/*
 * Draws a frame in two steps, first the cameras and then the overlays on top, either to the window
 * or to a framebuffer that is read back. Requests from CaptureDrawn wait in one shared list until
 * the cameras are next drawn. A camera drawn to the screen serves its requests from the pixels
 * just drawn, before later cameras and overlays cover them; what is left over is rendered
 * separately.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/Triangles.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct DrawnCapture {
    Ref<Camera> Of;
    glm::ivec2 Size;
    std::function<void(Image)> Done;
};

std::vector<DrawnCapture>& Waiting() {
    static std::vector<DrawnCapture> waiting;
    return waiting;
}

void HandOver(const Camera& camera, const Region& drawn) {
    std::vector<DrawnCapture> served;
    // Requests leave the shared list before any callback runs, so a callback may ask for another
    // capture without disturbing this walk.
    std::erase_if(Waiting(), [&](DrawnCapture& capture) {
        if (capture.Of.Get() != &camera)
            return false;
        served.push_back(std::move(capture));
        return true;
    });
    for (DrawnCapture& capture : served) {
        // Kept between calls and made anew only when another size is asked for.
        static std::optional<Framebuffer> copy;
        if (!copy || copy->Size() != capture.Size)
            copy.emplace(capture.Size, Framebuffer::Planes::Color);
        copy->CopyMiddle(drawn);
        capture.Done(copy->ReadPixels(false));
    }
}

bool FillsScreen(const Camera* camera) {
    return !camera->Target && camera->Viewport == Rect{{0, 0}, {1, 1}} &&
           (camera->Clear == ClearMode::Sky || camera->Clear == ClearMode::SolidColor);
}

void DrawCameras(const Region& screen) {
    const std::vector<Camera*> cameras = Camera::All();
    // Cameras before the last one that fills the screen would be painted over, so they are
    // skipped. With cameras full, partial, full, partial the count goes 2, 1, 1, 0, 0, and only
    // the last two are drawn.
    auto stillToFill = std::ranges::count_if(cameras, FillsScreen);
    if (stillToFill == 0)
        screen.Clear(Colors::Black, true);
    for (Camera* camera : cameras) {
        stillToFill -= FillsScreen(camera);
        if (camera->Target)
            camera->Render();
        else if (stillToFill == 0) {
            DrawCamera(*camera, screen);
            const Region drawn = screen.Part(camera->Viewport);
            HandOver(*camera, drawn);
            // Not in the first frame, which would only come later for it.
            if (Time::FrameCount() > 1)
                RehearseCopy(drawn);
        }
    }
    // Left are requests for cameras that were skipped, draw to a texture or are not in the list.
    // The exchange empties the list first, so requests made by these callbacks wait for the next
    // drawing.
    for (DrawnCapture& capture : std::exchange(Waiting(), {}))
        if (capture.Of) {
            Image picture = Graphics::Capture(*capture.Of, capture.Size.x, capture.Size.y);
            for (Color32& pixel : picture.Pixels)
                pixel.A = 255;
            capture.Done(std::move(picture));
        }
}

void DrawOverlays(const Region& screen) {
    std::vector<Overlay*> overlays;
    Overlay::ForEachLive([&](Overlay& overlay) { overlays.push_back(&overlay); });
    std::ranges::stable_sort(overlays, {}, &Overlay::SortOrder);

    DrawList list;
    for (Overlay* overlay : overlays) {
        // Resets the style, so that one overlay's texture or blend does not carry over to the
        // next.
        list.SetStyle({});
        overlay->Build(list);
    }
    DrawOnScreen(list, screen);
}

void DrawScreen(const Region& screen) {
    DrawCameras(screen);
    DrawOverlays(screen);
}

} // namespace

void Graphics::DrawToWindow() {
    DrawScreen({.Size = Screen::Size()});
    Program::ReleaseCompiler();
}

Image Graphics::CaptureScreen(int scale) {
    GlContext::Require();
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longestSide);
    // Lowers the scale until the longer side fits the driver's limit, but not below 1: with a
    // limit of 4096 and a side of 1920, a scale of 4 becomes 2.
    scale = std::max(1, std::min(scale, longestSide / std::max(Screen::Width(), Screen::Height())));
    const Framebuffer screen(glm::ivec2(Screen::Size()) * scale, Framebuffer::Planes::ColorAndDepth);
    DrawScreen(screen.Whole());
    return screen.ReadPixels(false);
}

void Graphics::CaptureDrawn(Camera& camera, int width, int height, std::function<void(Image)> done) {
    Waiting().push_back({&camera, glm::max(glm::ivec2(width, height), 1), std::move(done)});
}

Image Graphics::Capture(Camera& camera, int width, int height) {
    const RenderTexturePtr picture = RenderTexture::Make(width, height);
    // The camera draws to the picture for this one call and then gets its own target back.
    const RenderTexturePtr target = std::exchange(camera.Target, picture);
    camera.Render();
    camera.Target = target;
    Program::ReleaseCompiler();
    return picture->ReadPixels();
}

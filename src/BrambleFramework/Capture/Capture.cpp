/*
 * Takes pictures through a camera, stamps a watermark on them and saves them as PNG or JPEG.
 * GetScreen draws the camera into CapTex and reads it back at once, while GetScreenAsDrawn returns
 * a picture that a callback fills later. Both rely on Prepare for a camera and a target. Saving
 * encodes first, and an empty encoding stands for failure.
 */
#include "BrambleFramework/Capture/Capture.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/System.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace {

/// The colour and alpha of what gave these two pixels over a white and a black background.
Color32 ModPixel(Color32 overWhite, Color32 overBlack) {
    const Color black = Unpack(overBlack);
    // Over black a channel shows c * a, over white c * a + 1 - a, so the difference gives the
    // alpha, and one channel is enough. A red of 0.25 over black and 0.75 over white gives alpha
    // 0.5, and dividing by it restores the red to 0.5. An alpha of zero leaves no colour to
    // restore and must not be divided by.
    const float alpha = black.R + 1 - Unpack(overWhite).R;
    return Pack(alpha > 0 ? (black * (1 / alpha)).WithAlpha(alpha) : Colors::Clear);
}

// No texture gives an empty string, which Save turns into a logged error.
std::string ToPng(const TexturePtr& tex) {
    return tex ? EncodePng(tex->Pixels()) : "";
}

std::string ToJpg(const TexturePtr& tex, int quality) {
    return tex ? EncodeJpg(tex->Pixels(), quality) : "";
}

std::optional<std::string> Save(const std::string& encImg, const std::string& path) {
    if (encImg.empty()) {
        LogWrap::LogErrorFormat("Could not write binary file to {0}\nThere is no picture to save", path);
        return std::nullopt;
    }
    std::optional<std::string> written =
        Util::WriteBinaryFile({reinterpret_cast<const std::uint8_t*>(encImg.data()), encImg.size()}, path);
    if (written)
        LogWrap::LogFormat(LogCat::Capture, "Saved captured image to {0}", path);
    return written;
}

} // namespace

// Keeps a camera that was set by hand. Prepare calls this again at each grab, so a camera added
// after this component is still found.
void Capture::FindCamera() {
    if (!Cam)
        Cam = Owner().Get<Camera>();
}

TexturePtr Capture::GetScreen() {
    if (!Prepare())
        return nullptr;
    Cam->Target = CapTex;
    const TexturePtr picture = Texture::Make(Image());
    if (UseAlpha)
        picture->SetPixels(DrawWithAlpha());
    else
        picture->SetOpaquePixels(Draw());
    // The target ends as none, whatever it was before, so a camera that draws into a texture of
    // its own needs it set again after a grab.
    Cam->Target = nullptr;
    return Watermark ? AddWatermark(Watermark, picture) : picture;
}

TexturePtr Capture::GetScreenAsDrawn() {
    // Without a window nothing is drawn to take it from, and the screen has no alpha.
    if (UseAlpha || Application::IsHeadless())
        return GetScreen();
    if (!Prepare())
        return nullptr;
    const glm::ivec2 size(CapTex->Size());
    const TexturePtr picture = Texture::Make(Image(size.x, size.y));
    // The callback runs after this method has returned, so it holds the picture and the present
    // watermark itself. AddWatermark's result can be dropped because it changes the picture in
    // place.
    Graphics::CaptureDrawn(*Cam, size.x, size.y, [picture, mark = Watermark](Image drawn) {
        picture->SetOpaquePixels(drawn);
        if (mark)
            AddWatermark(mark, picture);
    });
    return picture;
}

bool Capture::Prepare() {
    FindCamera();
    if (!Cam) {
        LogWrap::LogErrorFormat("There is no camera to capture on {0}", Owner().Name);
        return false;
    }
    // Made once and then kept, so a later change of the screen's size does not change the size of
    // the pictures.
    if (!CapTex)
        CapTex = RenderTexture::Make(Screen::Width(), Screen::Height());
    LogWrap::LogFormat(LogCat::Capture, "Captured screen at {0}", Time::Now());
    return true;
}

/// Its alpha is as the driver left it: neither caller reads it.
Image Capture::Draw() {
    Cam->Render();
    return CapTex->ReadPixels();
}

Image Capture::DrawWithAlpha() {
    // Only a solid clear gives the two known backgrounds that ModPixel compares. The camera's own
    // settings are put back once both draws are done.
    const ClearMode clear = std::exchange(Cam->Clear, ClearMode::SolidColor);
    const Color background = std::exchange(Cam->Background, Colors::White);
    Image picture = Draw();
    Cam->Background = Colors::Black;
    // The first picture is the one over white and the second the one over black, in the order of
    // ModPixel's parameters. Swapped, they would give wrong alphas.
    std::ranges::transform(picture.Pixels, Draw().Pixels, picture.Pixels.begin(), ModPixel);
    Cam->Clear = clear;
    Cam->Background = background;
    return picture;
}

TexturePtr Capture::GetSquare() {
    const Image screen = Graphics::CaptureScreen();
    const int side = std::min(screen.Width, screen.Height);
    const int left = screen.Width / 2 - side / 2;
    // Rows count from the top, but the margin is worked out from the bottom, so an odd row left
    // over falls above the square. For 360x641 the side is 360, the margin below is 320 - 180 =
    // 140 and top is 641 - 360 - 140 = 141.
    const int top = screen.Height - side - (screen.Height / 2 - side / 2);
    Image square(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            square.At(x, y) = screen.At(left + x, top + y);
    LogWrap::LogFormat(LogCat::Capture, "Captured square at {0}", Time::Now());
    return Texture::Make(std::move(square), {.Mipmaps = true});
}

TexturePtr Capture::AddWatermark(const TexturePtr& w, TexturePtr b) {
    const Image& mark = w->Pixels();
    // Works on a copy and writes it back to the same texture at the end. A mark that is too large
    // leaves `b` as it was.
    Image picture = b->Pixels();
    if (mark.Width > picture.Width || mark.Height > picture.Height) {
        LogWrap::LogErrorFormat("Watermark {0}x{1} has greater width or height than the background image {2}x{3}",
                                mark.Width, mark.Height, picture.Width, picture.Height);
        return b;
    }
    const int top = picture.Height - mark.Height;
    for (int y = 0; y < mark.Height; ++y)
        for (int x = 0; x < mark.Width; ++x)
            if (mark.At(x, y).A != 0)
                picture.At(x, top + y) = mark.At(x, y);
    b->SetPixels(std::move(picture));
    return b;
}

// Has neither number nor extension; the callers add them, so with the stem "Cap" and index 3 a PNG
// becomes Cap3.png.
std::string Capture::GetSavePath() {
    return Application::DataDir() / Filename;
}

std::optional<std::string> Capture::SaveToPng(const TexturePtr& tex, int idx) {
    return Save(ToPng(tex), Format("{0}{1}.png", GetSavePath(), idx));
}

std::optional<std::string> Capture::SaveToJpg(const TexturePtr& tex, int idx, int quality) {
    return Save(ToJpg(tex, quality), Format("{0}{1}.jpg", GetSavePath(), idx));
}

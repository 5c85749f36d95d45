#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

class Camera;

/// The base of the components that take pictures through a camera, and save them to the data folder.
class Capture : public Component {
public:
    static inline std::string Filename = "Cap"; ///< The stem of every saved file.

    RenderTexturePtr CapTex; ///< Is drawn into for a grab, and so sets the pictures' size. None takes the screen's.
    TexturePtr Watermark;    ///< Is stamped into the lower left corner.
    bool UseAlpha = false;   ///< Leaves the background transparent, at the cost of drawing twice.
    Ref<Camera> Cam;         ///< None is the camera on this object.

    bool IsCapturing() const { return Capturing; }

    /// Puts every pixel of `w` that is not wholly clear into the lower left corner of `b`, unblended. Returns `b`.
    static TexturePtr AddWatermark(const TexturePtr& w, TexturePtr b);

    /// Both return the file's path, or nothing once the failure has been logged.
    static std::optional<std::string> SaveToPng(const TexturePtr& tex, int idx);
    /// `quality` runs from 1 to 100.
    static std::optional<std::string> SaveToJpg(const TexturePtr& tex, int idx, int quality);

protected:
    void OnCreate() override { FindCamera(); }

    /// What the camera sees now, drawn at once; without a camera, an error and no picture.
    TexturePtr GetScreen();
    /// The same picture, taken from the window as the camera is next drawn there, which costs next to nothing where
    /// `GetScreen` draws the scene again. Its pixels are all clear until then, so it is only for a caller that waits a
    /// frame before it reads them. Without a window, or with alpha, it is `GetScreen`.
    TexturePtr GetScreenAsDrawn();
    /// The largest square in the middle of the screen.
    static TexturePtr GetSquare();
    /// The data folder and the stem.
    static std::string GetSavePath();

    bool Capturing = false;

private:
    void FindCamera();
    /// Finds the camera and the target, and logs the grab; false once the lack of a camera has been logged.
    bool Prepare();
    Image Draw();
    Image DrawWithAlpha();
};

#pragma once

#include "game/menus/BackMenu.h"

#include <string>

class Button;
class CaptureAnim;
class RawImage;
class Slider;
class Text;
class TweenCollection;

/// Previews the last knockout, has it made into a GIF and shares that: as a file where the device can, and otherwise as
/// the link to an upload.
class ShareMenu : public BackMenu {
public:
    static constexpr const char* ShareSubj = "Tumblerun";

    Ref<RawImage> CapPreview;
    Ref<TweenCollection> TweenCol; ///< The screen's own; its Out set ends in `Deactivate`.
    Ref<Slider> SldRender;
    Ref<Slider> SldUpload;
    Ref<Text> TxtWait; ///< Hidden once the GIF is ready.
    Ref<Button> BtnShare;
    Ref<TweenCollection> TwnShare;  ///< Comes in when the GIF is ready, but only where a file can be shared.
    Ref<TweenCollection> TwnUpload; ///< Is in while an upload runs.
    Ref<TweenCollection> TwnGiphy;  ///< Comes in with the first upload, and stays.

    /// Draws whether to offer the screen after a run: every other time.
    static bool IsAvailable();
    static bool CanNativeShare();

    void ClkShare();
    void ClkClose();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Open()); }
    void OnAppPause() override;

private:
    static std::string ShareMsg();
    static std::string ShareTags();
    static std::string WebLink();

    Routine Open();
    Routine AnimatePreview();
    Routine WaitToShare();
    Routine WaitForUpload();
    void ShowFrame(std::size_t slot);
    void ReadyToShare();
    void UploadComplete(const std::string& linkPage);
    /// Empty when none could be written.
    std::string GifPath() const;

    Ref<CaptureAnim> CapAnim;
    bool IsTweeningOut = false;
};

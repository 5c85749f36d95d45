/*
 * Shows the captured animation while it becomes a GIF, then lets the player share it. Open plays
 * the preview and waits in WaitToShare before ReadyToShare enables the button. ClkShare either
 * hands the file to the native chooser or uploads it through Giphy and shares the resulting link.
 * The routines recheck CapAnim after each wait, since it may be gone by then, and IsTweeningOut
 * ends the preview once the menu closes.
 */
#include "game/services/sharing/ShareMenu.h"

#include "BrambleFramework/Capture/CaptureAnim.h"
#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "BrambleFramework/util/System.h"
#include "engine/core/Config.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "game/gameplay/Layers.h"
#include "game/services/sharing/Giphy.h"
#include "game/services/sharing/NativeShare.h"

#include <algorithm>
#include <utility>

namespace {

void EaseTowards(Slider& bar, float progress) {
    // Moves the bar by a share of the remaining gap: at 0.05 s a frame, a bar at 0 with progress 1
    // goes to 0.1. The cap of 1 keeps frames longer than half a second from overshooting.
    bar.Value += (progress - bar.Value) * std::min(2 * Time::Delta(), 1.f);
}

} // namespace

bool ShareMenu::IsAvailable() {
    return Random::Shared().Value() <= 0.5f;
}

bool ShareMenu::CanNativeShare() {
    return Application::IsPhone() || Util::IsStandaloneEditor();
}

std::string ShareMenu::ShareMsg() {
    return Format("{0} @{1} #tumblerun ", Loc::Get("Zonk"), Config::Text("share.handle"));
}

std::string ShareMenu::ShareTags() {
    return Format("tumblerun,{0}", Giphy::UserName());
}

std::string ShareMenu::WebLink() {
    return Config::Text("share.webLink");
}

std::string ShareMenu::GifPath() const {
    return CapAnim ? CapAnim->FilePath().value_or("") : "";
}

void ShareMenu::OnCreate() {
    BackMenu::OnCreate();
    CapAnim = Scene::FindWithTag<CaptureAnim>(Tags::KnockoutCamera);
    CapPreview->Tint = Colors::White;
    ShowFrame(0);
}

Routine ShareMenu::Open() {
    co_await Seconds(TweenCol->GetMaxInTime());
    StartRoutine(AnimatePreview());
    // Skipped when the progress is already complete, so the GIF is not saved a second time.
    if (CapAnim && CapAnim->Progress() < 1)
        co_await WaitToShare();
    ReadyToShare();
}

void ShareMenu::ShowFrame(std::size_t slot) {
    const TexturePtr shown = CapPreview->Source;
    // Without a capture, or with a slot past its end, there is no picture, and the image is
    // disabled.
    CapPreview->Source = CapAnim && slot < CapAnim->Textures().size() ? CapAnim->Textures()[slot] : nullptr;
    CapPreview->SetEnabled(CapPreview->Source != nullptr);
    // The driver would otherwise keep a copy of every frame that has been shown, as much memory again as the frames.
    if (shown && shown != CapPreview->Source)
        shown->LetDriverCopyGo();
}

Routine ShareMenu::AnimatePreview() {
    for (std::size_t slot = 0; CapAnim && !IsTweeningOut; ++slot) {
        // The number of frames is read anew each round. With three frames the slots run 0, 1, 2
        // and 0 again; with none the slot stays 0 and ShowFrame hides the image.
        if (slot >= CapAnim->Textures().size())
            slot = 0;
        ShowFrame(slot);
        co_await Seconds(slot == 0 ? CapAnim->FirstInterval : CapAnim->Interval);
    }
}

Routine ShareMenu::WaitToShare() {
    // The GIF is saved only after capturing has ended, so that it holds all the frames.
    while (CapAnim && CapAnim->IsCapturing())
        co_await NextFrame();
    if (CapAnim)
        CapAnim->SaveToGif();
    while (CapAnim && CapAnim->IsRendering()) {
        EaseTowards(*SldRender, CapAnim->Progress());
        co_await NextFrame();
    }
}

void ShareMenu::ReadyToShare() {
    // Easing only comes near its target, so the bar is set to full here.
    SldRender->Value = 1;
    TxtWait->Owner().SetActive(false);
    BtnShare->Interactable = true;
    if (CanNativeShare())
        TwnShare->RunTweenIns();
}

void ShareMenu::ClkShare() {
    if (!CanNativeShare())
        return StartRoutine(WaitForUpload());
    NativeShare::Share(ShareMsg(), GifPath(), NativeShare::MimeGif, WebLink(), ShareSubj);
    EventManager::FireShareSocial();
}

Routine ShareMenu::WaitForUpload() {
    // A link from an earlier upload is shared again without sending the file twice; a restart
    // clears it.
    if (!Giphy::Link.empty()) {
        UploadComplete(Giphy::Link);
        co_return;
    }

    // The routine runs up to its first wait within this call, so IsUploading already tells below
    // whether an upload began.
    StartRoutine(Giphy::Upload(GifPath(), NativeShare::MimeGif, ShareTags(),
                               [this](const std::string& link) { UploadComplete(link); }));
    // An upload that ended at once has nothing to show, and its panel would play in and out at the same time.
    if (!Giphy::IsUploading)
        co_return;
    BtnShare->Interactable = false;
    SldUpload->Value = 0;
    TwnUpload->RunTweenIns();
    TwnGiphy->RunTweenIns();

    const double panelIsIn = Time::Now() + TwnUpload->GetMaxInTime();
    // Even after a quick upload the panel waits until it has fully come in, so that its two tweens
    // do not overlap.
    while (Giphy::IsUploading || Time::Now() <= panelIsIn) {
        co_await NextFrame();
        EaseTowards(*SldUpload, Giphy::Progress);
    }
    SldUpload->Value = Giphy::Progress;
    TwnUpload->RunTweenOuts();
    BtnShare->Interactable = true;
}

void ShareMenu::UploadComplete(const std::string& linkPage) {
    // Only the page link is shared here; the file and its type are left empty, as the picture is
    // already on the host.
    NativeShare::Share(ShareMsg(), {}, {}, linkPage, ShareSubj);
    EventManager::FireShareSocial();
}

void ShareMenu::ClkClose() {
    // Closing works once; a second click, or a pause during the closing, does nothing.
    if (std::exchange(IsTweeningOut, true))
        return;
    TweenCol->RunTweenOuts();
    // Stop raises Interrupt only while an upload runs, so no flag is left behind to end the next
    // one.
    Giphy::Stop();
}

void ShareMenu::OnAppPause() {
    if (Giphy::IsUploading)
        ClkClose();
}

void ShareMenu::Deactivate() {
    Owner().Destroy();
}

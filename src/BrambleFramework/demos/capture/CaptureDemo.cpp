/*
 * A key press or a direct call makes the `CaptureImg` on the same object take a picture, then
 * saves its texture under the next number.
 */
#include "BrambleFramework/demos/capture/CaptureDemo.h"

#include "BrambleFramework/Capture/CaptureImg.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

void CaptureDemo::OnCreate() {
    CapImg = Owner().Get<CaptureImg>();
    // The name is shared by whatever saves through `Capture`, so the latest one set applies.
    Capture::Filename = Prefix;
}

void CaptureDemo::OnFrame() {
    if (Input::KeyDown(KeyCapture))
        Activate();
}

void CaptureDemo::Activate() {
    CapImg->Activate();
    Capture::SaveToPng(CapImg->Tex(), Index++);
}

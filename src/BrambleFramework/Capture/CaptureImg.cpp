#include "BrambleFramework/Capture/CaptureImg.h"

void CaptureImg::Activate() {
    if (Capturing)
        return;
    Clear();
    Capturing = true;
    Still = GetScreen();
    Capturing = false;
}

void CaptureImg::Deactivate() {
    Capturing = false;
    Clear();
}

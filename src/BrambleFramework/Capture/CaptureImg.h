#pragma once

#include "BrambleFramework/Capture/Capture.h"
#include "BrambleFramework/Capture/ICapture.h"

/// Takes one still at a time.
class CaptureImg : public Capture, public ICapture {
public:
    void Activate() override;
    void Deactivate() override;
    void Clear() override { Still.reset(); }

    /// The last still, if there is one.
    const TexturePtr& Tex() const { return Still; }

private:
    TexturePtr Still;
};

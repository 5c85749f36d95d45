#pragma once

/// What a still capture and an animated one have in common.
class ICapture {
public:
    /// Starts a new capture, unless one is in progress.
    virtual void Activate() = 0;
    /// Ends the capture and clears it.
    virtual void Deactivate() = 0;
    /// Lets go of what was captured.
    virtual void Clear() = 0;

protected:
    ~ICapture() = default;
};

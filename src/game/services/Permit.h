#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/events/EventEnums.h"

/// Knows whether the camera and the microphone may be used, and asks for them. One stands in the main scene.
class Permit : public Component {
public:
    static inline Ref<Permit> I;
    static inline bool Camera = false;
    static inline bool RecordAudio = false;
    static inline PermitCode LastRequest = PermitCode::RECORD_AUDIO;

    /// Whether this device wants to be asked at run time.
    static bool IsRequired();
    /// Only the camera and the microphone are asked for. The answer comes later, as the event `Permit`.
    static void Request(PermitCode p);
    /// Takes the answer to the last request.
    static void Result(bool granted);
    static void Log();

protected:
    void OnCreate() override;

private:
    /// Where the answer for that permission is kept, if anywhere.
    static bool* FlagOf(PermitCode p);
};

/*
 * Turns microphone input into the static Volume that the speed tests compare with their
 * thresholds. Play or resume starts Record, which waits for the first sample and then plays the
 * clip through the audio source; OnFrame measures that output until Stop. Recording marks the
 * whole span, the wait included, and guards both ends against being run twice.
 */
#include "game/modes/scream/Scream.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"

#include <fmt/format.h>

namespace {

constexpr int ClipSeconds = 10;
constexpr int SampleRate = 44100;
constexpr float StartTimeout = 3; ///< Seconds to wait for the first sample.
constexpr std::string_view CrtRecord = "Record";

bool IsScreamMode() {
    return Settings::Mode == GameMode::Scream;
}

} // namespace

bool Scream::IsSupported() {
    return !Microphone::Devices().empty();
}

std::string Scream::GetInfo() {
    return Format("IsRec={0}\nSensitivity={1}\nVolume={2}\nThrSlow={3} ThrNorm={4}\nPos={5}", Recording, Sensitivity,
                  Volume, ThresholdSlow, ThresholdNormal, Microphone::Position());
}

void Scream::Scan() {
    if (LogWrap::CategoryEnabled(LogCat::Game))
        LogWrap::Log(LogCat::Game, fmt::format("Detected microphones: {}", fmt::join(Microphone::Devices(), ", ")));
}

void Scream::Init() {
    Scan();
    AudSrc = Owner().Get<AudioSource>();
    // The clip holds only ten seconds, so playback has to wrap round to last through a longer run.
    AudSrc->Loop = true;
}

void Scream::OnEnable() {
    Listen(EventManager::OnPlay, &Scream::Activate);
    Listen(EventManager::OnGameOver, &Scream::Deactivate);
}

void Scream::Activate() {
    if (IsScreamMode())
        StartRoutine(CrtRecord, Record());
}

void Scream::Deactivate() {
    if (IsScreamMode())
        Stop();
}

void Scream::OnAppPause() {
    if (Settings::IsGameplay())
        Deactivate();
}

void Scream::OnAppResume() {
    if (Settings::IsGameplay())
        Activate();
}

Routine Scream::Record() {
    if (Recording || !IsSupported())
        co_return;
    // Set before the first wait, so that a Stop during the wait still releases the microphone.
    Recording = true;
    AudSrc->Clip = Microphone::Start(ClipSeconds, SampleRate);

    float elapsed = 0;
    while (Microphone::Position() <= 0 && elapsed < StartTimeout) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    if (elapsed >= StartTimeout)
        Stop();
    else
        AudSrc->Play();
}

void Scream::Stop() {
    // Not conditional on a microphone being there: one that was unplugged must not leave the avatar running.
    if (!Recording)
        return;
    StopRoutine(CrtRecord);
    Microphone::End();
    AudSrc->Stop();
    AudSrc->Clip = nullptr;
    // A last loud measure would otherwise stay above the threshold and keep the avatar moving.
    Volume = 0;
    Recording = false;
}

void Scream::OnFrame() {
    if (!Recording)
        return;
    // With frames of 0.02 s, one frame brings Counter to 0.02 and the next measures and resets it,
    // so the volume is renewed every other frame.
    if (Counter > CycleTime) {
        Volume = GetAvgVol() * Sensitivity;
        Counter = 0;
    } else {
        Counter += Time::Delta();
    }
}

float Scream::GetAvgVol() const {
    std::array<float, 256> samples{};
    AudSrc->GetOutputData(samples, 0);
    float sum = 0;
    // Samples swing around zero, so a plain mean would cancel out: 0.5 and -0.5 give 0, but 0.5
    // with the signs removed.
    for (const float sample : samples)
        sum += std::abs(sample);
    return sum / float(samples.size());
}

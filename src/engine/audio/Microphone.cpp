/*
 * Records into a live clip that goes round and round. `Start` opens the device and makes the clip,
 * and `Poll` moves captured samples into it every frame. With a window it takes whatever has come
 * in; headless it waits for the share of the frame, so that runs stay in step with the file.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/SoundDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto FilePatience = 1s;

std::optional<SoundDevice> Capture;
AudioClipPtr Recording;

bool IsReachable() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !Application::IsHeadless() || (driver && std::string_view(driver) == "disk");
}

/// Moves up to `limit` captured samples into the clip and returns how many there were.
std::size_t Drain(std::size_t limit) {
    std::array<std::int16_t, 1024> block;
    std::size_t total = 0;
    // The request shrinks to what is left of the limit, so the loop ends when the limit is met or
    // nothing more has arrived.
    while (const std::size_t count = Capture->Read(std::span(block).first(std::min(limit - total, block.size())))) {
        Recording->Append(std::span(block).first(count));
        total += count;
    }
    return total;
}

} // namespace

std::vector<std::string> Microphone::Devices() {
    return IsReachable() ? SoundDevice::Microphones() : std::vector<std::string>();
}

AudioClipPtr Microphone::Start(int seconds, int rate) {
    End();
    if (!IsReachable())
        return nullptr;
    if (!Capture.emplace(rate).IsOpen()) {
        Console::Warning("The microphone could not be opened: " + Capture->Failure());
        End();
        return nullptr;
    }
    // The missing recipe is what makes the clip live.
    Recording = std::make_shared<AudioClip>("Microphone", AudioClip::Layout{seconds * rate, rate, 1}, nullptr);
    return Recording;
}

void Microphone::End() {
    Capture.reset();
    // Drops only this reference: whoever got the clip from `Start` keeps it and what was recorded.
    Recording.reset();
}

bool Microphone::IsRecording() {
    return Recording != nullptr;
}

int Microphone::Position() {
    return Recording ? int(Recording->Appended() % Recording->Shape().Frames) : 0;
}

void Microphone::Poll(float realDelta) {
    if (!Recording)
        return;
    if (!Application::IsHeadless()) {
        Drain(SIZE_MAX);
        return;
    }
    // Headless frames run faster than the file is read.
    const auto deadline = std::chrono::steady_clock::now() + FilePatience;
    // A frame of 1/60 s at 48000 Hz is due 800 samples. If 500 are there, the loop sleeps and asks
    // for the other 300, and gives up after `FilePatience` rather than hang.
    std::size_t due = std::lround(realDelta * Recording->Shape().Rate);
    while ((due -= Drain(due)) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

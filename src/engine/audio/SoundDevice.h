#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class SampleMixer;

/// The machine's default speakers or microphone, open for as long as this object lives.
class SoundDevice {
public:
    /// Opens the speakers, which draw on `mixer` from their own thread.
    explicit SoundDevice(SampleMixer& mixer);
    /// Opens the microphone, in mono.
    explicit SoundDevice(int captureRate);
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    static std::vector<std::string> Microphones();

    bool IsOpen() const { return Id != 0; }
    /// Why it did not open.
    const std::string& Failure() const { return Reason; }
    /// Takes as many captured samples as there are and fit, and returns their number.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    template <class Spec>
    void Open(const Spec& wanted, bool capture);

    bool HasDriver = false;
    std::uint32_t Id = 0;
    std::string Reason;
};

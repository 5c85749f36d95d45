/*
 * Connects SDL's audio devices to the engine: the speakers pull samples from a mixer through a
 * callback, while the microphone has no callback and SDL queues its samples until they are read.
 * Both constructors share one routine that starts the audio subsystem, opens the device and
 * unpauses it, and the destructor undoes this in reverse.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SampleMixer.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {

constexpr int BlockFrames = 512;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would otherwise fill the console with its own account of a missing sound card.
void QuietenAlsa() {
    // Looked up at run time, so that where no loaded library exports the symbol nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(&IgnoreComplaint);
}

// SDL counts these starts, so each success needs one SDL_QuitSubSystem.
bool StartDriver() {
    QuietenAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// SDL gives the size in bytes: 512 stereo frames are 4096 bytes, hence 1024 floats.
void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<SampleMixer*>(mixer)->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

SoundDevice::SoundDevice(SampleMixer& mixer) {
    Open(SDL_AudioSpec{.freq = Audio::Rate,
                       .format = AUDIO_F32SYS,
                       .channels = 2,
                       .samples = BlockFrames,
                       .callback = &Fill,
                       .userdata = &mixer},
         false);
}

SoundDevice::SoundDevice(int captureRate) {
    Open(SDL_AudioSpec{.freq = captureRate, .format = AUDIO_S16SYS, .channels = 1, .samples = BlockFrames}, true);
}

template <class Spec>
void SoundDevice::Open(const Spec& wanted, bool capture) {
    HasDriver = StartDriver();
    // Allowing no changes makes SDL convert to the wanted format, which the callback's cast to
    // floats relies on.
    Id = HasDriver ? SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0) : 0;
    // SDL opens devices paused.
    if (IsOpen())
        SDL_PauseAudioDevice(Id, false);
    else
        Reason = SDL_GetError();
}

SoundDevice::~SoundDevice() {
    // Closing ends the callback, which uses the mixer until then, so the mixer must outlive this
    // object.
    if (IsOpen())
        SDL_CloseAudioDevice(Id);
    if (HasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SoundDevice::Microphones() {
    std::vector<std::string> names;
    if (!StartDriver())
        return names;
    // SDL may answer -1 when it cannot list devices; the loop then does not run.
    for (int index = 0, count = SDL_GetNumAudioDevices(true); index < count; ++index)
        if (const char* name = SDL_GetAudioDeviceName(index, true))
            names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

// Never waits: an empty queue gives 0.
std::size_t SoundDevice::Read(std::span<std::int16_t> samples) {
    return SDL_DequeueAudio(Id, samples.data(), samples.size_bytes()) / sizeof(std::int16_t);
}

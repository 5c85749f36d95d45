/*
 * Writes the game's sound clips as WAV files, then records the tune at three intensities and
 * writes those the same way. Clips come from the resources, while SaveMusic sets up the music
 * queue in the scene, lets the game run and takes what the mixer produced. Both end in Save, which
 * picks the file name and leaves the bytes to EncodeWav.
 */
#include "content/sounds/Sounds.h"

#include "Studio.h"
#include "Subject.h"
#include "content/sounds/music/Tune.h"
#include "engine/audio/Audio.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/menus/audio/ZQMusicQueue.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::string EncodeWav(std::span<const std::int16_t> samples, int rate, int channels) {
    std::string file;
    // Appends the lowest byte first, as WAV requires: 0x0102 in two bytes becomes 02, 01.
    const auto put = [&file](std::size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            file += char(value >> 8 * byte);
    };
    file += "RIFF";
    // Counts what follows this field: 36 bytes of header and the samples.
    put(36 + samples.size_bytes(), 4);
    file += "WAVEfmt ";
    put(16, 4); // The size of the format's description.
    put(1, 2);  // Plain samples.
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, at two bytes a sample: 44100 Hz in stereo gives 176400.
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    file += "data";
    put(samples.size_bytes(), 4);
    for (const std::int16_t sample : samples)
        put(std::uint16_t(sample), 2);
    return file;
}

void Save(const Studio& studio, AudioClip& clip) {
    // Drops the part up to the first slash and turns the others into dashes: Audio/Ui/Click
    // becomes Ui-Click. Without a slash, find returns npos, adding one wraps it to 0, and the
    // whole name is kept.
    std::string name = clip.Name().substr(clip.Name().find('/') + 1);
    std::ranges::replace(name, '/', '-');
    const auto path = studio.Asked().Folder / (name + ".wav");
    if (const auto error = WriteFile(path, EncodeWav(clip.Samples(), clip.Shape().Rate, clip.Shape().Channels)))
        throw FatalError(fmt::format("Cannot write {}: {}", error.File.string(), error.Code.message()));
}

/// Saves one round of the tune as the queue and the mixer play it.
void SaveMusic(Studio& studio, const std::string& name, void (ZQMusicQueue::*setIntensity)()) {
    if (!studio.Wants(name))
        return;
    SceneObject& scene = Template("Music", Sounds::AddMusic).Instantiate();
    auto& queue = *scene.GetInChildren<ZQMusicQueue>();
    // Brings the queue to chunk 0, so that the three recordings start at the same place in the
    // tune.
    while (queue.Chunk() != 0)
        queue.ResetState();
    (queue.*setIntensity)();
    queue.Play();
    Audio::Record();
    // Bars of four beats, and one bar more than the tune has.
    studio.RunSeconds((Music::BarCount + 1) * 4 * Music::Beat);
    const std::vector<float> mix = Audio::TakeRecording();
    scene.Destroy();
    // Lets the old queue go before the next tune is set up.
    studio.RunFrames(2);

    // The recording alternates left and right, so its length in frames is half the number of
    // values. The lambda refers to mix, which must outlive the clip.
    AudioClip clip(name, {int(mix.size() / 2), Audio::Rate, 2}, [&mix] { return mix; });
    Save(studio, clip);
}

void Shoot(Studio& studio) {
    // An error is not looked at here: if the folder is missing, writing the first file fails and
    // throws.
    std::error_code reportedOnWriting;
    create_directories(studio.Asked().Folder, reportedOnWriting);

    std::size_t count = 0;
    std::size_t bytes = 0;
    for (const std::string& path : Resources::Paths("Audio/")) {
        // A path that yields no clip is skipped.
        if (const auto clip = Resources::Load<AudioClip>(path); clip && studio.Wants(path)) {
            Save(studio, *clip);
            ++count;
            bytes += clip->Samples().size_bytes();
        }
    }
    SaveMusic(studio, "Tune-Calm", &ZQMusicQueue::IntensityLow);
    SaveMusic(studio, "Tune-Intense", &ZQMusicQueue::IntensityMed);
    SaveMusic(studio, "Tune-Full", &ZQMusicQueue::IntensityHigh);
    Console::Info(fmt::format("{} clips, {:.1f} MiB, in {}", count, bytes / 1048576.0, studio.Asked().Folder.string()));
}

const Subject Clips("sounds", "Every clip, and the tune at each intensity, as WAV files", Shoot);

} // namespace

#include "content/sounds/music/Music.h"

#include "content/sounds/music/Arrangement.h"
#include "content/sounds/synth/Mastering.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Music {

namespace {

std::string FolderOf(Track track) {
    return fmt::format("Audio/Music/{}/", ToString(track));
}

void RegisterTrack(Track track, int bars, int channels, Mixdown (*arrange)(int bar)) {
    for (int bar = 0; bar < bars; ++bar) {
        const std::string path = fmt::format("{}{:02}", FolderOf(track), bar);
        // Not worked out at once: the queue has only the bars near the one it plays made, as whole tracks would
        // take 16 MB.
        Resources::Register(path, [=] {
            return std::make_shared<AudioClip>(
                path, AudioClip::Layout{Synth::FramesIn(Mixdown::Seconds), Synth::Rate, channels},
                [=] { return arrange(bar).Finish(channels); });
        });
    }
}

} // namespace

void Register() {
    // The calm track is mono: that halves its memory, and the sound opens out when the band joins in.
    RegisterTrack(Track::Calm, BarCount, 1, ArrangeCalm);
    RegisterTrack(Track::Intense, BarCount, 2, ArrangeIntense);
    RegisterTrack(Track::Percussion, 1, 2, [](int) { return ArrangePercussion(); });
}

std::vector<AudioClipPtr> Bars(Track track) {
    return Synth::LoadClips(FolderOf(track));
}

} // namespace Music

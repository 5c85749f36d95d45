/*
 * Mixes voice orders into interleaved stereo. `Submit` and `Render` share three submission slots
 * and swap their indices through `Waiting`, so neither side waits for the other. `Render` matches
 * orders to its players by id, mixes them, limits the sum and drops players that were no longer
 * ordered. Players hold bare clip pointers, so leases keep the clips alive until `Render` reports
 * through `Honoured` that it has moved past them.
 */
#include "engine/audio/SampleMixer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoftClip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int GlideFrames = 256;
constexpr float Knee = 0.85f;            ///< The limiter leaves everything below it alone.
constexpr float PeakRelease = 0.9998f;   ///< A frame; about a tenth of a second.
constexpr float ReductionAttack = 0.03f; ///< A frame; under a millisecond.

/// Catmull-Rom interpolation between `b` and `c`.
float Cubic(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// Clip frames to move for each output frame: a clip at 44100 Hz and pitch 1 steps by 0.91875.
double StepOf(const VoiceOrder& order) {
    return double(order.Pitch) * order.Clip->Shape().Rate / Audio::Rate;
}

} // namespace

void SampleMixer::Submit(std::span<VoiceOrder> orders) {
    if (orders.size() > MaxVoices) {
        // Lower priority numbers come first, then louder voices, then older ids; the rest are cut.
        // This reorders the caller's list.
        std::ranges::sort(orders, {}, [](const VoiceOrder& order) {
            return std::tuple(order.Priority, -order.Gain[0] - order.Gain[1], order.Id);
        });
        orders = orders.first(MaxVoices);
    }

    ++Submitted;
    for (const VoiceOrder& order : orders) {
        if (const auto lease = std::ranges::find(Leases, order.Clip, &Lease::Clip); lease != Leases.end())
            lease->Serial = Submitted;
        else
            Leases.push_back({order.Clip, Submitted});
    }
    // A clip last ordered in submission 7 keeps its lease until a render of submission 8 or later
    // is done, because the render of 8 still fades its player out.
    std::erase_if(Leases, [this](const Lease& lease) { return lease.Serial < Honoured; });

    Submissions[Writing].Serial = Submitted;
    Submissions[Writing].Orders.assign(orders.begin(), orders.end());
    // Publishes the filled slot and takes back the one that was waiting. If that was never read,
    // it is simply overwritten next time.
    Writing = Waiting.exchange(Writing | Fresh) & ~Fresh;
}

bool SampleMixer::Holds(const AudioClip& clip) const {
    return std::ranges::any_of(Leases, [&](const Lease& lease) { return lease.Clip.get() == &clip; });
}

void SampleMixer::Render(std::span<float> output) {
    TakeOrders();

    std::ranges::fill(output, 0);
    const std::span players(Players.data(), PlayerCount);
    for (Player& player : players)
        Mix(player, output);
    Limit(output);

    // Comes after the mix, so that a player without an order has faded to zero before it goes.
    PlayerCount -= int(std::ranges::remove(players, false, &Player::Ordered).size());
    // Set only once the dropped players are gone, since `Submit` frees leases by it.
    Honoured = Submissions[Reading].Serial;
    Rendered += std::ssize(output) / 2;
}

void SampleMixer::TakeOrders() {
    // Without a fresh submission the last one is used again, so the sound goes on between game
    // frames.
    if (Waiting & Fresh)
        Reading = Waiting.exchange(Reading) & ~Fresh;

    const std::span known(Players.data(), PlayerCount);
    for (Player& player : known) {
        player.Ordered = false;
        // A player that no order claims below keeps this zero target and fades out.
        player.Target = {};
    }
    for (const VoiceOrder& order : Submissions[Reading].Orders) {
        // The order is looked at again in each later render, so the voice starts once its samples
        // are there.
        if (order.Clip->SamplesIfReady().empty())
            continue;
        const auto found = std::ranges::find(known, order.Id, &Player::Id);
        Player& player = found != known.end() ? *found : Players[PlayerCount++] = Start(order);
        player.Ordered = true;
        player.Target = order.Gain;
        player.Step = StepOf(order);
        player.Loop = order.Loop;
    }
}

SampleMixer::Player SampleMixer::Start(const VoiceOrder& order) const {
    // Positive when the start lies ahead, which becomes the delay. At 480 frames late, a 48000 Hz
    // clip at pitch 1 starts at its frame 480.
    const std::int64_t lead = order.At.value_or(Rendered) - Rendered;
    // A scheduled clip that comes late skips what it missed, and so stays on the beat.
    const double frame = order.Position * order.Clip->Shape().Rate + std::max<std::int64_t>(-lead, 0) * StepOf(order);
    return {.Id = order.Id,
            .Clip = order.Clip.get(),
            .Frame = frame,
            .Delay = std::max<std::int64_t>(lead, 0),
            .Gain = frame > 0 ? std::array<float, 2>{} : order.Gain};
}

void SampleMixer::Mix(Player& player, std::span<float> output) {
    const int length = int(output.size() / 2);
    const int first = int(std::min<std::int64_t>(player.Delay, length));
    player.Delay -= first;
    // The glide is counted from the start of the block, so a voice that begins partway would enter
    // in the middle of it.
    if (first > 0)
        player.Gain = player.Target;

    const std::span data = player.Clip->SamplesIfReady();
    const int frames = player.Clip->Shape().Frames;
    const int channels = player.Clip->Shape().Channels;
    // The interpolation reaches one frame back and two ahead. Past the ends a loop wraps round, so
    // -1 is the last frame, and other clips give silence.
    const auto at = [&](int frame, int channel) -> float {
        if (frame < 0 || frame >= frames) {
            if (!player.Loop)
                return 0;
            frame = (frame + frames) % frames;
        }
        return data[frame * channels + channel];
    };

    // A short block shortens the glide, so that the target is reached before the block ends.
    const int glide = std::min(GlideFrames, length);
    for (int i = first; i < length; ++i, player.Frame += player.Step) {
        if (player.Frame >= frames) {
            if (!player.Loop)
                break;
            player.Frame = std::fmod(player.Frame, frames);
        }
        const int frame = int(player.Frame);
        const float between = float(player.Frame - frame);
        const float arrived = std::min(float(i + 1) / glide, 1.f);
        float sample = 0;
        for (int side = 0; side < 2; ++side) {
            // For a mono clip the right side skips this and keeps the sample of the left.
            if (side < channels)
                sample = Cubic(at(frame - 1, side), at(frame, side), at(frame + 1, side), at(frame + 2, side), between);
            const float gain = player.Gain[side] + (player.Target[side] - player.Gain[side]) * arrived;
            output[2 * i + side] += sample * gain * (1.f / INT16_MAX);
        }
    }
    player.Gain = player.Target;
}

void SampleMixer::Limit(std::span<float> output) {
    for (std::size_t i = 0; i < output.size(); i += 2) {
        // Peaks rise at once and fall slowly, but not below the knee, so quiet sound has a
        // reduction target of 1.
        Loudest = std::max({Loudest * PeakRelease, std::abs(output[i]), std::abs(output[i + 1]), Knee});
        // A peak of 1.7 aims for 0.85 / 1.7 = 0.5 and closes 3% of the gap each frame; `SoftClip`
        // handles what is over the knee until then. Both sides share the factor, which keeps the
        // stereo balance.
        Reduction += (Knee / Loudest - Reduction) * ReductionAttack;
        output[i] = SoftClip(output[i] * Reduction, Knee, 1);
        output[i + 1] = SoftClip(output[i + 1] * Reduction, Knee, 1);
    }
}

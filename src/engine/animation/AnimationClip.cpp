/*
 * Builds clips out of tracks, which are functions of time, one each for the turn, move and scale
 * of a named part. Turn, Move and Scale lay a track over what the part already has. KeyPoses turns
 * whole poses into such tracks and adds them through the same three methods, so both ways can be
 * mixed in one clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <set>

namespace {

template <class Combine>
void Overlay(Track& base, Track extra, Combine combine) {
    // The new function keeps copies of both tracks, so layers can be stacked: turns of 10 and 5
    // degrees give 15, scales of 2 and 1.5 give 3.
    if (base)
        base = [base, extra, combine](float t) { return combine(base(t), extra(t)); };
    else
        base = std::move(extra);
}

/// The keys of one channel of a part; none if it never leaves its rest value.
std::vector<Tracks::Key> KeysOf(const std::vector<AnimationClip::KeyPose>& poses, const std::string& part,
                                Vector3 PartPose::*channel) {
    const Vector3 rest = PartPose{}.*channel;
    std::vector<Tracks::Key> keys;
    for (const auto& [time, parts] : poses) {
        const auto posed = parts.find(part);
        // A pose that leaves the part out still gets a key, at rest, so the part returns there
        // instead of gliding on to its next mention.
        keys.push_back({time, posed == parts.end() ? rest : posed->second.*channel});
    }
    if (std::ranges::all_of(keys, [&](const Tracks::Key& key) { return key.Value == rest; }))
        keys.clear();
    return keys;
}

/// Repeats the keys one round before and after, so that a loop flows through its seam.
std::vector<Tracks::Key> Cyclic(std::vector<Tracks::Key> keys, float length) {
    // A last key one full round after the first would coincide with the first key of the next
    // round. With length 1, keys at 0, 0.5 and 1 lose the last and become -1, -0.5, 0, 0.5, 1 and
    // 1.5.
    if (keys.size() > 1 && keys.back().Time >= keys.front().Time + length)
        keys.pop_back();
    std::vector<Tracks::Key> rounds;
    for (const float shift : {-length, 0.f, length})
        for (const Tracks::Key& key : keys)
            rounds.push_back({key.Time + shift, key.Value});
    return rounds;
}

} // namespace

// Adds the part on first use. The reference holds only until another part is added, since the
// vector may then move its elements.
AnimationClip::Part& AnimationClip::PartNamed(std::string_view name) {
    const auto known = std::ranges::find(Moving, name, &Part::Name);
    return known != Moving.end() ? *known : Moving.emplace_back(Part{std::string(name), {}, {}, {}});
}

AnimationClip& AnimationClip::Turn(std::string_view part, Track eulerDegrees) {
    Overlay(PartNamed(part).Turn, std::move(eulerDegrees), std::plus{});
    return *this;
}

AnimationClip& AnimationClip::Move(std::string_view part, Track offset) {
    Overlay(PartNamed(part).Move, std::move(offset), std::plus{});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view part, Track factor) {
    Overlay(PartNamed(part).Scale, std::move(factor), std::multiplies{});
    return *this;
}

AnimationClip& AnimationClip::KeyPoses(const std::vector<KeyPose>& poses) {
    std::set<std::string> names;
    for (const KeyPose& pose : poses)
        for (const auto& entry : pose.Parts)
            names.insert(entry.first);

    static constexpr std::array Channels{std::pair{&PartPose::Turn, &AnimationClip::Turn},
                                         std::pair{&PartPose::Move, &AnimationClip::Move},
                                         std::pair{&PartPose::Scale, &AnimationClip::Scale}};
    for (const std::string& name : names)
        for (const auto& [channel, addTrack] : Channels)
            if (const auto keys = KeysOf(poses, name, channel); !keys.empty())
                (this->*addTrack)(name, Tracks::Smooth(Looping ? Cyclic(keys, Seconds) : keys));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, int argument) {
    time = std::clamp(time, 0.f, Seconds);
    // Events at the same time stay in the order in which they were added.
    Calls.insert(std::ranges::upper_bound(Calls, time, {}, &TimedEvent::Time), {time, {std::move(name), argument}});
    return *this;
}

float AnimationClip::Wrap(double elapsed) const {
    // With a length of 2, 5 seconds give 1 in a loop and 2 in a clip that holds its end. A loop of
    // length 0 takes the second way, as fmod by 0 gives no number.
    return float(Looping && Seconds > 0 ? std::fmod(elapsed, Seconds) : std::min<double>(elapsed, Seconds));
}

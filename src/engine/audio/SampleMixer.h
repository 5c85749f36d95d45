#pragma once

#include "engine/audio/VoiceOrder.h"

/// Turns voice orders into stereo samples. One thread submits and one renders; rendering never allocates, frees or
/// waits. Levels glide, a voice that is dropped fades out, and a limiter keeps the sum within full scale.
class SampleMixer {
public:
    static constexpr int MaxVoices = 48;

    /// Replaces all orders, keeping the most important if there are too many.
    void Submit(std::span<VoiceOrder> orders);
    /// Fills `output` with interleaved left and right samples.
    void Render(std::span<float> output);
    /// How many frames were rendered so far.
    std::int64_t Frames() const { return Rendered; }
    /// Whether the rendering thread may still read `clip`. For the submitting thread.
    bool Holds(const AudioClip& clip) const;
    /// Lets time pass without rendering. For the rendering thread.
    void Skip(std::int64_t frames) { Rendered += frames; }

private:
    /// A voice as the output plays it.
    struct Player {
        std::uint64_t Id = 0;
        const AudioClip* Clip = nullptr; ///< Kept alive by the submitted lists.
        double Frame = 0;                ///< In the clip.
        double Step = 1;                 ///< Clip frames an output frame.
        std::int64_t Delay = 0;          ///< Output frames before it starts.
        std::array<float, 2> Gain{};
        std::array<float, 2> Target{};
        bool Loop = false;
        bool Ordered = false;
    };

    struct Submission {
        std::uint64_t Serial = 0;
        std::vector<VoiceOrder> Orders;
    };

    struct Lease {
        AudioClipPtr Clip;
        std::uint64_t Serial; ///< Of the last submission that names the clip.
    };

    static constexpr int Fresh = 4; ///< Marks `Waiting` as not yet taken.

    void TakeOrders();
    Player Start(const VoiceOrder& order) const;
    static void Mix(Player& player, std::span<float> output);
    void Limit(std::span<float> output);

    // Three submissions change hands by swapping indices, so that neither thread waits for the other.
    std::array<Submission, 3> Submissions;
    int Writing = 0;
    int Reading = 1;
    std::atomic<int> Waiting{2};

    std::uint64_t Submitted = 0;
    std::vector<Lease> Leases;
    std::atomic<std::uint64_t> Honoured{0}; ///< Nothing that only earlier submissions name is played any more.
    std::atomic<std::int64_t> Rendered{0};

    std::array<Player, 2 * MaxVoices> Players; ///< Room for a full list and a full list fading out.
    int PlayerCount = 0;
    float Loudest = 0; ///< The recent peak, which the limiter follows.
    float Reduction = 1;
};

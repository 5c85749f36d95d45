#pragma once

#include "engine/scene/Component.h"

#include <optional>

class FoeEventArgs;
class KnockoutEventArgs;
class LevelStream;
class Runtime;
class ShieldConsumedEventArgs;

/// Plays the real game with one finger. It tries ways ahead in forked copies of the game, and then takes the one that
/// worked; the simulation is repeatable, so that one works again.
///
/// It keeps to what a person can do: it decides five times a second, needs no shield, and never waits for so long that
/// the foe comes.
class Pilot : public Component {
public:
    static constexpr int FramesPerDecision = 12;

    /// How a chunk was passed.
    struct Passage {
        float Berth = 0; ///< The room that it kept between the avatar's body and whatever knocks out.
        float Seconds = 0;
    };

    /// The scene "Main" must be loaded, with the title showing.
    static Pilot& Board(Runtime& runtime);
    explicit Pilot(Runtime& runtime) : Game(runtime) {}

    /// The stream that lays the course itself.
    static LevelStream& Course();

    /// Presses Play, and waits until the avatar answers to the finger. The tutorial counts as read.
    [[nodiscard]] bool StartRun();
    /// Runs to the end of the chunk ahead, giving obstacles as wide a berth as it can. Nothing if it finds no way.
    std::optional<Passage> PassChunk();
    /// Runs through chunks until the campaign's level of that number is won; after the last level, until the run ends.
    [[nodiscard]] bool WinLevelsUpTo(int level);
    /// Whether holding all the way would end in a knockout in the chunk ahead. The run itself does not move on.
    bool WouldFallBlindly();

protected:
    void OnEnable() override;

private:
    struct Search;
    enum class Progress { Running, Arrived, Failed };

    float NextChunkEnd() const;
    /// Holds or lets go until the next decision.
    Progress Act(bool hold, float goal, float berth);
    bool IsWithin(float berth) const;
    /// Follows the way being tried from that decision, and then holds for as long as that goes well.
    bool Scout(Search& search, int from);
    /// Sends out scouts from here, `base` decisions along, until one arrives or the search has to go further back.
    bool Explore(Search& search, int base);
    std::optional<std::vector<bool>> FindWay(float goal, float berth);

    void OnKnockout(const KnockoutEventArgs& e);
    void OnShieldConsumed(const ShieldConsumedEventArgs&) { Spoilt = true; }
    void OnFoe(const FoeEventArgs&) { Spoilt = true; }

    Runtime& Game;
    Ref<SceneObject> Avatar;
    bool Holding = false;
    int Standing = 0;    ///< Decisions since the avatar last moved along the course.
    bool Spoilt = false; ///< The run was knocked out, or would have been but for luck.
    bool CampaignOver = false;
};

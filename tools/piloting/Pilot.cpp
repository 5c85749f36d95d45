#include "piloting/Pilot.h"

#include "content/course/kit/TrackModels.h"
#include "engine/Runtime.h"
#include "engine/core/FatalError.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "piloting/Forking.h"

#include <bitset>

namespace {

constexpr float DecisionTime = Pilot::FramesPerDecision * Runtime::HeadlessFrameTime;
constexpr int LongestWait = 21;    ///< Decisions: four seconds, and the one that starts the wait.
constexpr int LongestWay = 300;    ///< Decisions for one chunk.
constexpr int LongestStart = 1200; ///< Frames from Play to the run, with the walk-in.

/// Widest first. The avatar runs 0.3 in a tenth of a second.
constexpr float Berths[]{0.3f, 0.15f, 0};
/// Ways tried before a berth is given up.
constexpr int Patience = 300;
constexpr int LastPatience = 5000;
constexpr int BaseDistance = 7; ///< Decisions.

/// Below the edge with only water underneath. Waiting for the splash would have the search try every way of falling.
bool IsLost(Vector3 feet) {
    constexpr float PastRecovery = -0.25f;
    return feet.y < PastRecovery &&
           !Physics::Raycast({feet + Axis::Up * 0.1f, -Axis::Up}, feet.y - WaterLevel, Layers::Mask(Layers::Ground));
}

} // namespace

/// What the copies of one search share.
struct Pilot::Search {
    float Goal;
    float Berth;
    int TriesLeft;
    int Length; ///< Of the way being tried. All but its last decision are known to be survived.
    std::bitset<LongestWay> Holds;
    std::bitset<1 << 22> Visited;

    /// The search is depth first, and runs before it waits: the next way to try lets go where this one last held.
    void Backtrack() {
        --TriesLeft;
        while (Length > 0 && !Holds[Length - 1])
            --Length;
        if (Length > 0)
            Holds[Length - 1] = false;
    }

    /// The obstacles go their way whatever the avatar does, so its place and speed at a moment say all about a state.
    bool VisitAnew(int decision, RigidBody& body) {
        constexpr float Grain = 0.05f;
        const Vector3 place = body.Position() / Grain;
        std::uint64_t key = 0;
        for (const float measure : {float(decision), place.x, place.y, place.z, body.Velocity().x, body.Velocity().y})
            key = (key + std::uint64_t(std::lround(measure))) * 0x9E3779B97F4A7C15;
        auto visited = Visited[(key >> 32) % Visited.size()];
        const bool anew = !visited;
        visited = true;
        return anew;
    }
};

Pilot& Pilot::Board(Runtime& runtime) {
    return SceneObject::Create("Pilot").Add<Pilot>(runtime);
}

LevelStream& Pilot::Course() {
    for (LevelStream* stream : Scene::FindAll<LevelStream>())
        if (stream->Id == 0)
            return *stream;
    throw FatalError("the scene has no course");
}

void Pilot::OnEnable() {
    Listen(EventManager::OnKnockoutDetailed, &Pilot::OnKnockout);
    Listen(EventManager::OnShieldConsumed, &Pilot::OnShieldConsumed);
    Listen(EventManager::OnFoe, &Pilot::OnFoe);
}

void Pilot::OnKnockout(const KnockoutEventArgs& e) {
    (e.Source == "challengeend" ? CampaignOver : Spoilt) = true;
}

bool Pilot::StartRun() {
    auto* play = Scene::Find<PlayBuy>();
    if (!play)
        return false;
    Prefs::SetInt(Keys::TuteMoveTouch, 1);
    play->ClkPlayBuy();
    for (int frame = 0; frame < LongestStart && !Settings::IsGameplay(); ++frame)
        Game.Frame();
    Avatar = Scene::FindWithTag(Tags::Player);
    Spoilt = CampaignOver = false;
    Standing = 0;
    return Settings::IsGameplay() && Avatar;
}

float Pilot::NextChunkEnd() const {
    for (const Ref<SceneObject>& chunk : Course().GetChunks())
        if (const float end = chunk->Get<Chunk>()->Endpoint->Position().x; end > Avatar->Position().x)
            return end;
    throw FatalError("the course ends before the avatar");
}

bool Pilot::IsWithin(float berth) const {
    const auto& body = *Avatar->Get<CapsuleCollider>();
    return berth > 0 && Physics::CheckSphere(Avatar->Position() + body.Centre, body.Radius + berth,
                                             Layers::Mask(Layers::Obstacle) | Layers::Mask(Layers::Boulder));
}

Pilot::Progress Pilot::Act(bool hold, float goal, float berth) {
    if (std::exchange(Holding, hold) != hold) {
        Input::FeedMouseMove(Screen::Size() / 2.f);
        Input::FeedMouseButton(0, hold);
    }
    const float from = Avatar->Position().x;
    for (int frame = 0; frame < FramesPerDecision; ++frame) {
        Game.Frame();
        if (Spoilt || IsLost(Avatar->Position()) || IsWithin(berth))
            return Progress::Failed;
        if (CampaignOver)
            return Progress::Arrived;
    }
    const float to = Avatar->Position().x;
    Standing = std::abs(to - from) < 0.01f ? Standing + 1 : 0;
    return to >= goal ? Progress::Arrived : Standing > LongestWait ? Progress::Failed : Progress::Running;
}

bool Pilot::Scout(Search& search, int from) {
    for (int decision = from; decision < LongestWay; ++decision) {
        if (decision == search.Length) {
            if (!search.VisitAnew(decision, *Avatar->Get<RigidBody>()))
                break;
            search.Holds[search.Length++] = true;
        }
        const Progress progress = Act(search.Holds[decision], search.Goal, search.Berth);
        if (progress == Progress::Arrived)
            return true;
        if (progress == Progress::Failed)
            break;
    }
    search.Backtrack();
    return false;
}

// A fork costs as much as a few seconds of play, so scouts replay the last stretch from a base that follows the search.
bool Pilot::Explore(Search& search, int base) {
    const auto goOn = [&] {
        if (search.Length - base < 2 * BaseDistance)
            return Scout(search, base);
        const int nextBase = search.Length - BaseDistance;
        for (int decision = base; decision < nextBase; ++decision)
            Act(search.Holds[decision], search.Goal, 0);
        return Explore(search, nextBase);
    };
    do {
        if (Forking::Finish(Forking::Start(goOn)))
            return true;
    } while (search.Length > base && search.TriesLeft > 0);
    return false;
}

std::optional<std::vector<bool>> Pilot::FindWay(float goal, float berth) {
    const auto shared = Forking::Share<Search>();
    Search& search = shared[0];
    search.Goal = goal;
    search.Berth = berth;
    search.TriesLeft = berth > 0 ? Patience : LastPatience;
    if (!Forking::Imagine([&] { return Explore(search, 0); }))
        return {};
    std::vector<bool> way;
    for (int decision = 0; decision < search.Length; ++decision)
        way.push_back(search.Holds[decision]);
    return way;
}

std::optional<Pilot::Passage> Pilot::PassChunk() {
    const float goal = NextChunkEnd();
    for (const float berth : Berths) {
        const auto way = FindWay(goal, berth);
        if (!way)
            continue;
        Progress progress = Progress::Running;
        for (auto hold = way->begin(); hold != way->end() && progress == Progress::Running; ++hold)
            progress = Act(*hold, goal, berth);
        if (progress != Progress::Arrived)
            throw FatalError("the game did not repeat itself: a way that worked once has failed");
        return Passage{berth, float(way->size()) * DecisionTime};
    }
    return {};
}

bool Pilot::WinLevelsUpTo(int level) {
    const bool isLast = level >= std::ssize(Challenge::Levels());
    while (!CampaignOver && (isLast || Challenge::ChallengeId() < level))
        if (Challenge::ChallengeId() > level || !PassChunk())
            return false;
    return Challenge::ChallengeId() >= level;
}

bool Pilot::WouldFallBlindly() {
    return Forking::Imagine([this, goal = NextChunkEnd()] {
        for (int decision = 0; decision < LongestWay; ++decision)
            if (const Progress progress = Act(true, goal, 0); progress != Progress::Running)
                return progress == Progress::Failed && Standing <= LongestWait;
        return false;
    });
}

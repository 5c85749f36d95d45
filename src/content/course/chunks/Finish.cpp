/*
 * Builds the stretch on which a challenge is won. Along x the player meets the arch with its goal
 * and confetti triggers, then the cannons and the row of rewards, then a second challenge trigger
 * that also makes the player cheer, and at last the end of the track. CannonPlace is shared by the
 * poppers, their pillars and the points from which confetti flies, so the three move together. The
 * other places are measured along the same x through the constants at the top.
 */
#include "content/course/Chunks.h"
#include "content/course/kit/Course.h"
#include "content/kit/Solids.h"
#include "content/kit/Tints.h"
#include "content/screens/kit/Palette.h"
#include "content/sounds/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/challenge/ChallengeTrigger.h"
#include "game/challenge/ChallengeWin.h"
#include "game/gameplay/course/spawning/SpawnPickup.h"
#include "game/gameplay/triggers/PlayerTrigger.h"
#include "game/gameplay/triggers/cheering/ConfettiTrigger.h"

using namespace Kit;

namespace {

constexpr float Length = 22;
constexpr float LineX = 6;
constexpr float RewardX = 11.5f;
constexpr float RewardSpan = 5;
constexpr float NextLevelX = 16; ///< Far enough on for the winner's banner to have gone.

constexpr float ArchRadius = 1.95f;
constexpr float ArchSpring = 0.75f; ///< The height at which the posts begin to curve.
constexpr float CannonStep = 2.5f;
constexpr int CannonPairs = 3;
constexpr Vector3 FirstCannon{LineX + 2, 0.15f, 1.6f};
constexpr float CannonLean = 24;

/// An arch of balloons under a chequered board and a star. It is modelled across x, and then turned across the track.
Shape Arch(const Theme& theme) {
    const Color colors[]{theme.Trim, Colors::White, Palette::Coin, theme.Playful};
    // The arc starts on the +x side, so the lower balloon of that side goes in front of the list
    // and that of the other side at its end.
    Outline places = ArcOutline(ArchRadius, 0, 180, 12, {0, ArchSpring});
    places.insert(places.begin(), {ArchRadius, ArchSpring - 0.5f});
    places.emplace_back(-ArchRadius, ArchSpring - 0.5f);
    Shape arch;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Colours are counted from the nearer end, which makes both halves of the arch match: the
        // first and last balloons get colour 0, the next ones in colour 1, and so on.
        const std::size_t fromEnd = std::min(i, places.size() - 1 - i);
        arch += Sphere(0.33f, 10).Painted(colors[fromEnd % std::size(colors)]).Glossy().At({places[i], 0});
    }

    const Shape star = Extrude(Rounded(StarOutline(5, 0.62f, 0.33f), 0.07f), 0.18f, 0.05f);
    const Shape board{RoundedBox({2.5f, 0.74f, 0.14f}, 0.07f, 1).Painted(Palette::Coin).Glossy(),
                      RoundedBox({2.3f, 0.56f, 0.18f}, 0.02f, 1)
                          .Painted(Colors::White)
                          .Chequered(Palette::Ink, 0.28f, Axis::Right, Axis::Up),
                      star.Painted(Palette::Coin).Glossy().Glowing(0.5f).At(0, 0.12f, -0.16f)};
    // It leans back, to face the camera above.
    arch += board.Scaled(0.85f).Turned(28, 0, 0).At(0, ArchSpring + ArchRadius + 0.12f, -0.36f);
    // The board's face, with the star, looks towards -z until this turn, which points it to -x, at
    // the player running up.
    return arch.Turned(0, 90, 0).At(LineX, 0, 0);
}

Shape Markings(const Theme& theme) {
    constexpr float Width = TrackWidth - 0.38f;
    // A third as long as it is wide, with squares of a sixth of the width: two rows of six.
    const Shape line = Decal(BoxOutline({Width / 3, Width})).Painted(Colors::White).Chequered(Palette::Ink, Width / 6);
    // The upper layer is 0.2 smaller both ways and leaves a gold border of 0.1. Its extra 0.004 of
    // height keeps the two flat layers from flickering into each other.
    const Shape carpet{Decal(Rounded(BoxOutline({RewardSpan + 2, 1.3f}), 0.5f, 4)).Painted(Palette::Coin),
                       Decal(Rounded(BoxOutline({RewardSpan + 1.8f, 1.1f}), 0.42f, 4))
                           .Painted(Darker(theme.Trim, 0.1f))
                           .At(0, 0.004f, 0)};
    return Shape{line.At(LineX, 0, 0), carpet.At(RewardX, 0, 0)}.At(0, 0.006f, 0);
}

// Modelled for the +z side: the negative turn tips its mouth towards the track. The mirrored copy
// serves the other side.
Shape Popper(const Theme& theme) {
    const Outline horn{{0, -0.3f}, {0.13f, -0.25f}, {0.23f, 0.42f}};
    return Shape{Lathe(horn, 10).Painted(theme.Playful).Striped(Colors::White, Axis::Up, 0.14f),
                 Torus(0.22f, 0.05f, 10, 5).Painted(Palette::Coin).At(0, 0.42f, 0),
                 Decal(CircleOutline(0.22f, 10)).Painted(Palette::Ink).At(0, 0.4f, 0)}
        .Glossy()
        .Turned(-CannonLean, 0, 0);
}

Vector3 CannonPlace(int pair, float side) {
    return {FirstCannon.x + CannonStep * float(pair), FirstCannon.y, FirstCannon.z * side};
}

void AddConfetti(Course& course) {
    course.Gate<ConfettiTrigger>("Confetti", LineX, [](ConfettiTrigger& confetti) {
        SceneObject& gate = confetti.Owner();
        // Goes with the order of the list filled below, where the two cannons of a pair stand next
        // to each other, nearest pair first.
        confetti.PairDelay = 0.45f;
        confetti.AudVfx = Sounds::AddNode(gate, Sound::LevelWin);
        // Keeps the fanfare from sounding as soon as the chunk appears.
        confetti.AudVfx->PlayOnStart = false;
        // Places are relative to the gate, which stands at LineX, hence the subtraction. The extra
        // 0.4 of height lifts the source to about the popper's mouth, and the lean is the popper's
        // own, with its sign flipped for the -z side.
        for (int pair = 0; pair < CannonPairs; ++pair)
            for (const float side : {-1.f, 1.f})
                confetti.TfmVfx.emplace_back(gate.AddChild("Cannon", CannonPlace(pair, side) + Vector3{-LineX, 0.4f, 0},
                                                           Euler(-CannonLean * side, 0, 0)));
    });
    for (int pair = 0; pair < CannonPairs; ++pair) {
        course.Decorate(
            [=](const Theme& theme) { return Popper(theme).At(CannonPlace(pair, 1)).Mirrored(Axis::Forward); });
        for (const float side : {-1.f, 1.f})
            course.Pillar(CannonPlace(pair, side) + Vector3{0, -0.2f, 0.08f * side}, 0.11f);
    }
}

void AddRewards(SceneObject& root) {
    SceneObject& row = root.AddChild("Rewards", {RewardX, 0.55f, 0});
    // Used as a length rather than a volume: with no height or depth it marks a line from x 9 to
    // 14. As a trigger it blocks nobody.
    auto& span = row.Add<BoxCollider>();
    span.IsTrigger = true;
    span.Size = {RewardSpan, 0, 0};
    root.Add<ChallengeWin>().SpnPickup = row.Add<SpawnPickup>();
}

void BuildFinish(Course& course) {
    course.Track(0, Length);
    course.RevivePoint(2);
    course.Decorate(Arch);
    course.Mark(Markings);
    // The pillars end at the lowest balloons, at a height of 0.25, and so seem to carry the arch.
    for (const float side : {-1.f, 1.f})
        course.Pillar({LineX, ArchSpring - 0.5f, ArchRadius * side}, 0.24f);

    course.Gate<ChallengeTrigger>("Goal", LineX, [](ChallengeTrigger& goal) { goal.Type = Chal::Complete; });
    AddConfetti(course);
    course.Add(AddRewards);
    // Unlike the goal, this trigger keeps its default type. It lies beyond the last reward at 14.
    course.Gate<ChallengeTrigger>("NextLevel", NextLevelX, [](ChallengeTrigger& start) {
        start.Owner().Add<PlayerTrigger>().PlrAction = PlayerAction::Cheer;
    });
    course.End(Length);
}

} // namespace

void RegisterFinish() {
    Course::Register(ChunkRsc::ChallengeWin, BuildFinish);
}

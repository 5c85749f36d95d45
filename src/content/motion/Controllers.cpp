/*
 * Builds animation state machines out of clips and registers them with the resource system under
 * their ids. One controller drives the avatar during a run, one plays the title and its intro, and
 * one loops for the prize machine. All three are built from a Manner, so the toy and the zombie
 * share states, triggers and parameters and differ only in their clips. Transitions name their
 * states as plain strings, so a state that is renamed has to be renamed wherever a transition, a
 * gait or a trigger spells it.
 */
#include "content/motion/Controllers.h"

#include "content/motion/RunClips.h"
#include "content/motion/ShowClips.h"
#include "content/stage/StageLayout.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/player/PlayerMovementBase.h"

namespace {

using Conditions = std::vector<Condition>;

constexpr Condition Running = When::On("Running");
constexpr Condition Standing = When::Off("Running");
constexpr Condition Grounded = When::On("Grounded");

/// A state of an avatar that is on its feet and doing nothing special, and when it applies.
struct Gait {
    // Doubles as the state's name in the machine.
    const char* Name;
    Conditions If;
};

// The conditions exclude one another: Running splits the idles from the runs, and the type splits
// each pair. A gait added here also needs its state in AddGaits.
const std::array<Gait, 4> Gaits{{
    {"Idle", {Standing, When::Is("IdleType", int(IdleType::Normal))}},
    {"Uneasy", {Standing, When::Is("IdleType", int(IdleType::Uneasy))}},
    {"Run", {Running, When::Is("RunType", int(RunType::Normal))}},
    {"Sidestep", {Running, When::Is("RunType", int(RunType::Sidestep))}},
}};

/// Leads from a state to whichever gait applies, once it has played that many lengths of its clip.
void ResumeGait(AnimatorController& machine, std::string_view from, float exitTime) {
    // Skips the gait it starts from, so that no state leads to itself. From Run it adds three
    // transitions; from Land, which is no gait, it adds four.
    for (const Gait& gait : Gaits)
        if (gait.Name != from)
            machine.AddTransition(from, gait.Name, {.If = gait.If, .Fade = 0.12f, .ExitTime = exitTime});
}

void AddGaits(AnimatorController& machine, const Manner& manner) {
    machine.AddState("Idle", manner.Idle);
    machine.AddState("Uneasy", RunClips::Uneasy());
    machine.AddState("Run", manner.Run);
    machine.AddState("Sidestep", RunClips::Sidestep());
    // Links the gaits pairwise, twelve transitions in all. An exit time of 0 lets a change take
    // effect without waiting for the clip.
    for (const Gait& gait : Gaits)
        ResumeGait(machine, gait.Name, 0);
}

void AddFlight(AnimatorController& machine, const Manner& manner) {
    machine.AddState("Jump", RunClips::Jump());
    machine.AddState("Fall", RunClips::Fall());
    machine.AddState("Land", RunClips::Land(manner));
    machine.AddTransitionFromAny("Jump", {.If = {When::Triggered("Jump")}, .Fade = 0.07f});
    // The feet are still near the ground as a jump begins.
    machine.AddTransition("Jump", "Land", {.If = {Grounded}, .Fade = 0.08f, .ExitTime = 0.5f});
    // Has no condition: a jump that has met no ground by the end of its clip turns into a fall.
    machine.AddTransition("Jump", "Fall", {.Fade = 0.2f, .ExitTime = 1});
    machine.AddTransition("Fall", "Land", {.If = {Grounded}, .Fade = 0.08f});
    // Cuts the landing short for a runner, whatever the RunType. If that is Sidestep, the gait
    // transitions lead on from Run.
    machine.AddTransition("Land", "Run", {.If = {Running}, .Fade = 0.12f, .ExitTime = 0.35f});
    ResumeGait(machine, "Land", 1);
    // The wait covers the moment before the first physics step, when nobody has looked for the ground yet.
    for (const Gait& gait : Gaits)
        machine.AddTransition(gait.Name, "Fall", {.If = {When::Off("Grounded")}, .Fade = 0.2f, .ExitTime = 0.05f});
}

void AddActions(AnimatorController& machine, const Manner& manner) {
    machine.AddState("Cheer", RunClips::RunningCheer(manner));
    machine.AddState("StandingCheer", RunClips::StandingCheer(manner));
    // The climb's clip moves the root itself, so leaving the state sends SetRootMotion with 0,
    // whichever transition leads out.
    machine.AddState("Climb", RunClips::Climb(manner)).OnLeave = {"SetRootMotion", 0};
    machine.AddState("DiveRoll", RunClips::DiveRoll(manner));
    // One string names both the state and its trigger. StandingCheer is not listed because it has
    // no trigger of its own: Cheer leads on to it when the avatar is standing.
    for (const char* action : {"Cheer", "Climb", "DiveRoll"}) {
        machine.AddTransitionFromAny(action, {.If = {When::Triggered(action)}, .Fade = 0.1f});
        ResumeGait(machine, action, 1);
    }
    machine.AddTransition("Cheer", "StandingCheer", {.If = {Standing}});
    machine.AddTransition("StandingCheer", "Run", {.If = {Running}});
    ResumeGait(machine, "StandingCheer", 1);
}

AnimatorControllerPtr RunController(const Manner& manner) {
    const auto machine = std::make_shared<AnimatorController>();
    AddGaits(*machine, manner);
    AddFlight(*machine, manner);
    AddActions(*machine, manner);
    return machine;
}

/// Leaning against a drag towards the avatar's right (1) or left (-1), and recovering from it.
void AddDrag(AnimatorController& machine, const Manner& manner, const std::string& side, float direction) {
    // Drag is signed, so the tests flip with the side: faster(1) means above 1 on the right and
    // below -1 on the left.
    const auto faster = [=](float speed) {
        return direction > 0 ? When::Above("Drag", speed) : When::Below("Drag", -speed);
    };
    const auto slower = [=](float speed) {
        return direction > 0 ? When::Below("Drag", speed) : When::Above("Drag", -speed);
    };
    const std::string dragged = "Dragged" + side;
    const std::string steadied = "Steadied" + side;
    machine.AddState(dragged, ShowClips::Dragged(direction));
    machine.AddState(steadied, ShowClips::Steadied(manner, direction));
    machine.AddTransition("Idle", dragged, {.If = {faster(1)}});
    // Letting go at 0.6 instead of 1 keeps a wavering drag from flickering between states. To the
    // right, 1.2 starts the lean, 0.8 keeps it and 0.5 ends it.
    machine.AddTransition(dragged, steadied, {.If = {slower(0.6f)}, .Fade = 0.1f});
    machine.AddTransition(steadied, "Idle", {.ExitTime = 1});
    // A new pull to the same side interrupts the recovery; one to the other side has to wait for
    // Idle.
    machine.AddTransition(steadied, dragged, {.If = {faster(1)}});
}

AnimatorControllerPtr IntroController(const Manner& manner) {
    const auto machine = std::make_shared<AnimatorController>();
    machine->AddState("Idle", manner.Idle);
    AddDrag(*machine, manner, "Right", 1);
    AddDrag(*machine, manner, "Left", -1);
    // Turns the way from spawn to landing into the avatar's own frame, by undoing the rotation it
    // spawns with.
    const Vector3 leap = glm::conjugate(Euler(Stage::SpawnAngles)) * (Stage::Landing - Stage::Spawn);
    machine->AddState("Intro", ShowClips::Intro(manner, leap));
    machine->AddState("RunIn", manner.Run);
    machine->AddTransitionFromAny("Intro", {.If = {When::Triggered("Intro")}});
    machine->AddTransition("Intro", "RunIn", {.ExitTime = 1});
    return machine;
}

AnimatorControllerPtr PrizeController(const Manner& manner) {
    const auto machine = std::make_shared<AnimatorController>();
    // No twirl: a prize shows its face.
    machine->AddState("Cheer", RunClips::StandingCheer(manner, 0));
    machine->AddState("Greeting", ShowClips::Greeting(manner));
    machine->AddTransition("Cheer", "Greeting", {.ExitTime = 0.9f});
    // Three rounds of the 1.3 s wave, about 3.9 s. Neither transition has a condition, so the two
    // states alternate for good.
    machine->AddTransition("Greeting", "Cheer", {.ExitTime = 3});
    return machine;
}

void Register(ControllerRsc id, AnimatorControllerPtr (*build)(const Manner&), Manner (*manner)()) {
    // Stores only the recipe: the lambda copies both function pointers, and the clips are made
    // when it is called. It calls manner() afresh, so controllers don't share clips.
    Resources::Register(ResourceNames::Get(id), [=] { return build(manner()); });
}

} // namespace

void RegisterControllers() {
    Register(ControllerRsc::Robot, RunController, ToyManner);
    Register(ControllerRsc::RobotIntro, IntroController, ToyManner);
    Register(ControllerRsc::RobotPrize, PrizeController, ToyManner);
    Register(ControllerRsc::Zombie, RunController, ZombieManner);
    Register(ControllerRsc::ZombieIntro, IntroController, ZombieManner);
    Register(ControllerRsc::ZombiePrize, PrizeController, ZombieManner);
}

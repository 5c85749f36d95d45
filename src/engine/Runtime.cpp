/*
 * Starts the engine's services, drives them frame by frame and shuts them down. Frame fixes the
 * order in which a frame's work happens: starts, input, physics, the frame step, animation, the
 * late step, layout, and last the routines that wait for the end of the frame. Stop undoes the
 * start-up once and remembers its result, so the destructor can call it again.
 */
#include "engine/Runtime.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Ui.h"

#include <utility>

Runtime::Runtime(LaunchOptions options) : Data(options.DataDir) {
    KeepMemoryCompact();
    Config::Load(options.ConfigFile);
    Prefs::Load(options.DataDir);
    Time::Reset(!options.Headless);
    Random::Shared().Seed(options.Seed.value_or(0));
    Screen::Resize(options.Width, options.Height);
    Atmosphere::Current = {};
    Font::Load();
    Input::Reset();
    Ui::Reset();
    // This moves the options away, so whatever reads them must come before. Audio asks Application
    // instead.
    Application::Begin(std::move(options));
    Audio::Open(!Application::IsHeadless());
}

Runtime::~Runtime() {
    Stop();
}

bool Runtime::Stop() {
    if (SavedAtStop)
        return *SavedAtStop;
    Application::Quit();
    Scene::Run(Scene::Step::AppQuit);
    Scene::Clear();
    PhysicsWorld::Clear();
    // Saved only after the components were told to quit and the scene is gone, so that preferences
    // they change on the way out still reach the disk.
    SavedAtStop = Prefs::Save();
    MainThread::DropPosted();
    Resources::Clear();
    GlyphAtlas::Clear();
    Audio::Close();
    return *SavedAtStop;
}

void Runtime::Frame(float realDelta) {
    Time::BeginFrame(realDelta);
    Scene::FinishLoading();
    Scene::RunStarts();

    Input::BeginFrame();
    Ui::DispatchInput();
    MainThread::OnPoll.Fire();
    MainThread::RunPosted();

    RunPhysicsSteps();

    Scene::Run(Scene::Step::Frame);
    Scheduler::ResumeAfterFrameSteps();
    Scene::RunStarts();
    AnimationPlayer::AnimateAll();

    // Runs after the animation, so late steps see the poses of this frame.
    Scene::Run(Scene::Step::LateFrame);
    Scene::RunStarts();
    Scene::DestroyDoomed();
    Ui::LayOut();

    Scheduler::ResumeAtEndOfFrame();
    Scheduler::Sweep();
    Audio::EndFrame(realDelta);
}

void Runtime::RunPhysicsSteps() {
    // A frame may hold several physics steps or none, depending on the time that has built up.
    // Show then gets the blend for the time between steps.
    while (Time::NextPhysicsStep()) {
        PhysicsWorld::BeginStep();
        Scene::Run(Scene::Step::Physics);
        PhysicsWorld::Step(Time::Delta());
        Scheduler::ResumeAfterPhysicsStep();
    }
    PhysicsWorld::Show(Time::PhysicsBlend());
}

void Runtime::SetFocus(bool focused) {
    // Stores the new state and compares the old one, so a repeated notice does nothing. Focused
    // starts as true, hence a first call with true is ignored too.
    if (std::exchange(Focused, focused) == focused)
        return;
    Scene::Run(focused ? Scene::Step::AppResume : Scene::Step::AppPause);
    if (!focused)
        Prefs::Save();
}

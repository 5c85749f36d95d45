/*
 * Scripts one session, from the start-up through a run and back to the title screen. The phases
 * hang together: each relies on the screen or state that the one before has reached, so the order
 * in the table matters. They feed the mouse or call a menu's handler directly, then run frames
 * until the game has caught up.
 */
#include "Phases.h"

#include "TimedGame.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/dialogs/ModalMsgMenu.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/PlayBuy.h"

namespace {

constexpr float RunLength = 60;    ///< Far enough for several chunks to be laid and dropped.
constexpr float RunStride = 0.05f; ///< A frame's way at full speed.

void PointAt(float x, float y) {
    Input::FeedMouseMove(Screen::Size() * Vector2{x, y});
}

/// One fling to either side, which ends on the avatar that it began with.
void Fling(TimedGame& game) {
    constexpr int DragFrames = 8;
    game.RunSeconds(0.5f);
    const AvatarPanel& row = *Scene::Find<AvatarPanel>();
    for (const float reach : {-0.8f, 0.8f}) {
        for (int frame = 0; frame <= DragFrames; ++frame) {
            // For a reach of -0.8 the pointer goes from 0.9 to 0.1 of the width in nine frames;
            // for 0.8 it goes back the same way.
            PointAt(0.5f + reach * (float(frame) / DragFrames - 0.5f), 0.5f);
            // Pressed after the pointer has been moved and before the frame, so the drag starts at
            // its own first point and not where the pointer was last.
            if (frame == 0)
                Input::FeedMouseButton(0, true);
            game.RunFrame();
        }
        Input::FeedMouseButton(0, false);
        game.RunUntil([&] { return !row.IsMoving(); });
    }
}

void PressPlay(TimedGame& game) {
    Scene::FindWithTag<PlayBuy>(Tags::PlayBuy)->ClkPlayBuy();
    game.RunUntil(MainCanvas::IsGameplay);
    game.RunSeconds(0.5f);
    // A message may have opened over the run by now; it is closed so that it does not cover the
    // next phase.
    if (auto* message = Scene::Find<ModalMsgMenu>())
        message->Deactivate();
    game.RunSeconds(0.5f);
}

/// The avatar is carried through obstacles that cannot hurt it, so the run is the same whatever the course holds.
void Run(TimedGame& game) {
    RigidBody& avatar = *Scene::FindWithTag<RigidBody>(Tags::Player);
    PointAt(0.5f, 0.45f);
    Input::FeedMouseButton(0, true);
    // The place is read once and then advanced here, with the velocity cleared, so physics cannot
    // make the path drift. From x = 0 it takes about 1200 frames.
    for (Vector3 place = avatar.Position(); place.x < RunLength; place.x += RunStride) {
        // Searched for again in every frame, as new chunks bring new obstacles while the avatar
        // moves on.
        for (DamageTrigger* danger : Scene::FindAll<DamageTrigger>())
            danger->Remove();
        avatar.SetPosition(place);
        avatar.SetVelocity({});
        game.RunFrame();
    }
    Input::FeedMouseButton(0, false);
}

void KnockOut(TimedGame& game) {
    Player::ForceKnockout("Benchmark");
    // The condition also acts: it goes back once before each frame until the run is over, or until
    // RunUntil loses patience.
    game.RunUntil([] {
        // The back key declines any offer.
        MainCanvas::PopBackMenu();
        return !MainCanvas::IsAction();
    });
}

void GameOver(TimedGame& game) {
    game.RunSeconds(3);
    Scene::Find<GameOverMenu>()->ClkRestart();
    game.RunSeconds(1);
}

} // namespace

void StartUp(TimedGame& game, GameMode mode, bool highDetail) {
    Scene::Load("Loading");
    game.RunFrame();
    Settings::SetHighDetail(highDetail);
    EventManager::FireMode(ModeEventArgs(mode));
    game.RunUntil([] { return Scene::FindWithTag(Tags::MainMenu) != nullptr; });
}

std::span<const Phase> Phases() {
    static constexpr Phase All[] = {
        {"fling", Fling}, {"play", PressPlay}, {"run", Run}, {"knockout", KnockOut}, {"game-over", GameOver}};
    return All;
}

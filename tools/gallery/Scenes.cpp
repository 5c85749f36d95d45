/*
 * Plays the endless game from the title on and films what happens. For one kind of chunk after
 * another, PressPlay starts a run made to use that kind, RunIntoTrouble holds the button until
 * play ends, and Film takes a row of pictures of the aftermath. The restart at the end of a round
 * brings the game back to where PressPlay can begin again, so the steps must keep this order.
 */
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/menus/MainCanvas.h"
#include "game/menus/run/GameOverMenu.h"
#include "game/rewards/avatars/PlayBuy.h"

#include <fmt/format.h>

namespace {

constexpr int Columns = 8;
// Seconds of game time after which a run that nothing has struck is given up.
constexpr float LongestRun = 90;
constexpr std::array KnockoutChunks{ChunkRsc::PendulumRun, ChunkRsc::SweeperAlley, ChunkRsc::BootRun,
                                    ChunkRsc::Billboards,  ChunkRsc::BigBalls,     ChunkRsc::SuckerPunch};

// Waits before it shoots, so the first caption is one interval and not zero. Captions count from
// the call: 16 pictures at 0.3 s run from 0.3 to 4.8.
void Film(Studio& studio, ContactSheet& sheet, std::string_view name, int pictures, float interval) {
    for (int picture = 1; picture <= pictures; ++picture) {
        studio.RunSeconds(interval);
        sheet.Add(fmt::format("{} {:.1f}", name, interval * float(picture)), studio.Screenshot());
    }
}

// The kind of chunk is set on the stream before the click that starts the run. The wait in front
// gives a scene just loaded or restarted time to settle.
void PressPlay(Studio& studio, ChunkRsc kind) {
    studio.RunSeconds(2);
    for (LevelStream* stream : Scene::FindAll<LevelStream>())
        if (stream->Id == 0)
            stream->ChunkDebug = kind;
    Scene::Find<PlayBuy>()->ClkPlayBuy();
    studio.RunFrames(4);
}

/// Closes whatever message is open, and holds until something strikes.
void RunIntoTrouble(Studio& studio) {
    while (MainCanvas::GetBackCount() > 1) {
        Input::FeedKey(Key::Escape, true);
        Input::FeedKey(Key::Escape, false);
        studio.RunSeconds(1);
    }
    // The pointer rests in the middle of the screen, at 270, 480 for the default size.
    Input::FeedMouseMove(Vector2{studio.Asked().Width, studio.Asked().Height} / 2.f);
    Input::FeedMouseButton(0, true);
    for (float time = 0; time < LongestRun && MainCanvas::IsGameplay(); time += Runtime::HeadlessFrameTime)
        studio.RunFrames();
    // Released even when the time ran out, so that the next round does not start with the button
    // held.
    Input::FeedMouseButton(0, false);
}

void Shoot(Studio& studio) {
    Settings::Init();
    Settings::Mode = GameMode::Endless;
    Scene::Load("Main");
    studio.RunSeconds(2);
    studio.Save("title", studio.Screenshot());

    for (const ChunkRsc kind : KnockoutChunks) {
        PressPlay(studio, kind);
        // The intro is filmed in the first round alone, as two rows of eight.
        if (kind == KnockoutChunks.front()) {
            ContactSheet intro(Columns);
            Film(studio, intro, "Intro", 2 * Columns, 0.3f);
            studio.Save("intro", intro.Compose());
        }
        RunIntoTrouble(studio);
        ContactSheet knockout(Columns);
        // Seven pictures over 2.8 s, and an eighth taken 3 s after them, fill one row.
        Film(studio, knockout, ToString(kind), Columns - 1, 0.4f);
        Film(studio, knockout, "Later by", 1, 3);
        studio.Save(fmt::format("knockout-{}", ToString(kind)), knockout.Compose());
        Scene::Find<GameOverMenu>()->ClkRestart();
    }
}

const Subject Scenes("scenes", "The title, the intro and some knockouts, as they are played", Shoot);

} // namespace

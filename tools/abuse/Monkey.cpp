/*
 * Plays the game at random: Play repeats DoSomething until the game's own clock has moved on far
 * enough, and each turn draws one weighted habit. The habits work the Victim by gestures, keys,
 * focus, window size and frame time. Every choice comes from the one Dice, so adding, dropping or
 * reordering a draw changes all that follows for a given seed. A frame that fails throws through
 * Play, which then skips its clean-up.
 */
#include "abuse/Monkey.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Settings.h"
#include "platform/Faults.h"

namespace {

constexpr std::array FavouriteKeys{Key::Escape, Key::Escape, Key::Escape, Key::N, Key::N, Key::Space, Key::Return};
constexpr std::array FrameTimes{1.f / 60, 1.f / 60, 1.f / 60, 1.f / 30, 1.f / 144, 0.25f};
constexpr std::array<glm::ivec2, 8> Sizes{
    {{540, 960}, {540, 960}, {960, 540}, {360, 800}, {768, 1024}, {120, 120}, {1600, 200}, {130, 1200}}};
constexpr std::array Texts{"a",   "Hello there", "me@example.com", "{0} {", "%s%n",
                           "<b>", "مرحبا",       "你好",           "😀",     "\xff\xc3"};

} // namespace

void Monkey::Play(double seconds) {
    for (const double end = Game.Played() + seconds; Game.Played() < end;)
        DoSomething();

    Announce("let go");
    Game.FrameTime = Runtime::HeadlessFrameTime;
    Input::ReleaseAll();
    Game.RunFrames(2);
    if (DebugInput* keys = Scene::Find<DebugInput>()) {
        if (!Input::CursorVisible)
            keys->ToggleUi();
        // A second S may already have ended the slow motion, so the scale is compared as well:
        // toggling on the flag alone could switch it on. The exchange clears the flag whether or
        // not the scale matches.
        if (std::exchange(TouchedSlowMotion, false) && Time::Scale == keys->SlowMoScale)
            keys->ToggleSlowMo();
    }
}

void Monkey::DoSomething() {
    const bool inControl = Settings::IsGameplay() && !Settings::IsPaused();
    const std::pair<int, void (Monkey::*)()> habits[]{
        {inControl ? 40 : 400, &Monkey::TapControl},
        {30, &Monkey::TapTwoAtOnce},
        {60, &Monkey::TapAnywhere},
        {inControl ? 500 : 20, &Monkey::Run},
        {50, &Monkey::Drag},
        {100, &Monkey::PressKey},
        {Input::IsTyping ? 300 : 5, &Monkey::TypeText},
        {25, &Monkey::SwitchAway},
        {10, &Monkey::Resize},
        {10, &Monkey::ChangeFrameRate},
        {3, &Monkey::Draw},
        {BreaksServices ? 30 : 0, &Monkey::SwitchFault},
        {150, &Monkey::Wait},
    };
    int total = 0;
    for (const auto& habit : habits)
        total += habit.first;
    int draw = Dice.Range(0, total);
    // Each weight is taken off the draw until it falls below zero. While in control, a draw of 75
    // goes to 35 after TapControl and 5 after TapTwoAtOnce, and TapAnywhere takes it. A weight of
    // 0 cannot be chosen.
    for (const auto& [weight, habit] : habits)
        if ((draw -= weight) < 0)
            return (this->*habit)();
}

void Monkey::Announce(const std::string& deed) const {
    if (OnDeed)
        OnDeed(deed);
}

Vector2 Monkey::Anywhere() {
    const float x = Dice.Value();
    return Screen::Size() * Vector2{x, Dice.Value()};
}

Vector2 Monkey::AnyControl() {
    const std::vector<Victim::Control> controls = Victim::Controls();
    if (controls.empty())
        return Anywhere();
    // Of two random picks the less pressed one wins, and a tie goes to the first. That favours new
    // controls without shutting out old ones. Play is not counted, so it stays at 0 and can lose
    // only to another 0, while Quit loses to nearly everything after its first press.
    const Victim::Control& first = Dice.Pick(controls);
    const Victim::Control& second = Dice.Pick(controls);
    const Victim::Control& chosen = Presses[first.Name] <= Presses[second.Name] ? first : second;
    // Left to itself it would spend its life in the menus, and quit every minute.
    Presses[chosen.Name] += chosen.Name.ends_with("/BtnQuit") ? 1000 : !chosen.Name.ends_with("/BtnPlay");
    Announce("press " + chosen.Name);
    return chosen.Position;
}

void Monkey::TapControl() {
    // The point is chosen once, so a triple tap hits the same spot even if the first tap has put
    // something else there.
    const Vector2 position = AnyControl();
    for (int taps = Dice.Value() < 0.2f ? 3 : 1; taps > 0; --taps)
        Game.TapAt(position);
    if (Dice.Value() < 0.6f)
        Game.RunSeconds(0.4f);
}

void Monkey::TapTwoAtOnce() {
    Announce("use two fingers");
    const std::array positions{AnyControl(), AnyControl()};
    const bool alsoBack = Dice.Value() < 0.3f;
    // Both fingers are fed before the frame runs, so they go down together and come up together.
    // Escape, if drawn, joins the release.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1})
            Input::FeedTouch(finger, phase, positions[finger], Dice.Value());
        if (alsoBack && phase == TouchPhase::Ended) {
            Announce("key Escape");
            Game.PressKey(Key::Escape);
        }
        Game.RunFrames();
    }
}

void Monkey::TapAnywhere() {
    Announce("tap anywhere");
    Game.TapAt(Anywhere());
}

void Monkey::Run() {
    Announce("hold");
    Game.Hold(Anywhere());
    Game.RunSeconds(Dice.Range(0.1f, 3.f));
    // Sometimes the finger stays down through whatever comes next.
    if (Dice.Value() < 0.8f)
        Game.Release();
}

void Monkey::Drag() {
    Announce("drag");
    const Vector2 from = Anywhere();
    // The end may lie up to a fifth of the screen beyond any edge: at a width of 540, x runs from
    // -108 to 648.
    const Vector2 to = Anywhere() * 1.4f - Screen::Size() * 0.2f;
    Game.Drag(from, to, Dice.Range(1, 30));
    Input::FeedWheel(float(Dice.Range(-1, 2)));
}

void Monkey::PressKey() {
    // Repeats in the favourites act as weights: Escape fills three of the seven places.
    const Key key = Dice.Value() < 0.6f ? Dice.Pick(FavouriteKeys) : Key(Dice.Range(int(Key::A), int(Key::Escape)));
    Announce("key " + ToString(key));
    TouchedSlowMotion |= key == Key::S;
    Game.PressKey(key);
    // A hidden interface would leave it nothing to aim at for the rest of its turn.
    if (key == Key::U) {
        TapAnywhere();
        Game.PressKey(key);
    }
}

void Monkey::TypeText() {
    Announce("type");
    Game.Type(Dice.Pick(Texts));
}

void Monkey::SwitchAway() {
    Announce("switch away and back");
    Game.SetFocus(false);
    // With 0 frames the focus is back before the game has run without it.
    Game.RunFrames(Dice.Range(0, 90));
    Game.SetFocus(true);
}

void Monkey::Resize() {
    const glm::ivec2 size = Dice.Pick(Sizes);
    Announce(fmt::format("resize to {}x{}", size.x, size.y));
    Screen::Resize(size.x, size.y);
}

void Monkey::ChangeFrameRate() {
    Game.FrameTime = Dice.Pick(FrameTimes);
    Announce(fmt::format("take {:.3f} s a frame", Game.FrameTime));
}

void Monkey::Draw() {
    Announce("draw");
    Graphics::CaptureScreen();
}

void Monkey::SwitchFault() {
    // Relies on the faults being numbered from 0 up to Http. Mending is drawn more often than
    // breaking, so services tend to recover.
    const auto fault = Fault(Dice.Range(0, int(Fault::Http) + 1));
    const bool failing = Dice.Value() < 0.3f;
    Announce(fmt::format("{} service {}", failing ? "break" : "mend", int(fault)));
    Faults::Set(fault, failing);
}

void Monkey::Wait() {
    Announce("wait");
    Game.RunSeconds(Dice.Range(0.f, Dice.Value() < 0.05f ? 20.f : 1.f));
}

#pragma once

#include "abuse/Victim.h"
#include "engine/math/Random.h"

/// Does random things to the game, as fast as no player would. It prefers the controls that it has pressed least, so
/// that it gets everywhere.
class Monkey {
public:
    /// Told each thing before it is done.
    std::function<void(const std::string& deed)> OnDeed;
    bool BreaksServices = false; ///< Also switches the services' faults on and off.

    Monkey(Victim& game, std::int32_t seed) : Game(game), Dice(seed) {}

    /// Keeps at it for about that long, then lets go of everything and undoes what the developer keys switched.
    void Play(double seconds);

private:
    void DoSomething();
    void Announce(const std::string& deed) const;
    Vector2 Anywhere();
    Vector2 AnyControl();

    void TapControl();
    void TapTwoAtOnce();
    void TapAnywhere();
    void Run();
    void Drag();
    void PressKey();
    void TypeText();
    void SwitchAway();
    void Resize();
    void ChangeFrameRate();
    void Draw();
    void SwitchFault();
    void Wait();

    Victim& Game;
    Random Dice;
    std::map<std::string, int> Presses;
    bool TouchedSlowMotion = false;
};

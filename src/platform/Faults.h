#pragma once

/// Something that a local service can be told to fail at.
enum class Fault {
    SignIn,
    Achievements,
    Scores,
    Users,
    OpenSavedGame,
    ReadSavedGame,
    WriteSavedGame,
    LoadVideo,
    ShowVideo,
    Analytics,
    Feedback,
    Notifications,
    Sharing,
    Http,
};

/// Makes the local services fail as the real ones can, to try out what the game then does.
class Faults {
public:
    static void Set(Fault fault, bool failing = true) { Bits = failing ? Bits | Bit(fault) : Bits & ~Bit(fault); }
    static bool Has(Fault fault) { return (Bits & Bit(fault)) != 0; }

private:
    static unsigned Bit(Fault fault) { return 1u << unsigned(fault); }

    static inline unsigned Bits = 0;
};

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"

class AudioSource;
class LocText;

/// Tells how the match went, pays out the pot and ends the run.
class VsResultMenu : public Component {
public:
    static constexpr const char* VsWin = "VsWin";
    static constexpr const char* VsDraw = "VsDraw";
    static constexpr const char* VsLose = "VsLose";

    Ref<LocText> LocResult;
    Ref<AudioSource> AudResult;
    AudioClipPtr ClpWin, ClpLose;
    CallbackList<std::string_view> EvtResult; ///< Gets the result's key, for the screen to dress itself by.

    void DisplayResult(int winnerId, int pot);
    void DisplayReward() { StartRoutine(PayAndEnd()); }
    void Deactivate();

protected:
    void OnAppQuit() override;

private:
    bool IsWin() const;
    bool IsDraw() const;
    Routine PayAndEnd();

    int WinnerId = 0;
    int Pot = 0;
    int Owed = 0; ///< Coins that are won, but not yet handed to a shower.
};

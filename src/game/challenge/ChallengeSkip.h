#pragma once

#include "engine/scene/Component.h"

class ChallengeEventArgs;

/// Counts the failures on the first unbeaten level, and skips that level once the player has paid for it.
class ChallengeSkip : public Component {
public:
    static inline int Fails = 0; ///< Knockouts in the campaign since a level was last completed.

    /// Whether to offer the skip now. After three failures it says yes about two times in three.
    static bool IsAvailable();
    static void Save();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnKnockout();
    void OnChallenge(const ChallengeEventArgs& e);
    void OnChallengeSkip();
};

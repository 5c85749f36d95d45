#pragma once

#include "game/foundation/Keys.h"
#include "game/rewards/incentives/IncentiveTimed.h"
#include "game/rewards/quests/QuestTracker.h"

/// The quest's button: it draws a quest if none runs, shows its progress, pays it, and then counts down to the next.
class Quest : public IncentiveTimed {
public:
    static constexpr int Cooldown = 10'800;
    static constexpr const char* KeyNextQuest = "QNext";
    static constexpr Keys::Key KeyLastActivation = Keys::LastQuest;
    /// A claim outside these times of day sets no reminder, which would ring in the night.
    static constexpr TimeSpan NotifyMin = TimeSpan::FromHours(5), NotifyMax = TimeSpan::FromHours(18);

    Quest() : IncentiveTimed("quest") {}

    /// The first call with a trusted clock starts the wait for the first quest.
    static bool IsAvailable();

    std::string GetTextKey() const override { return QuestTracker::TextKey; }
    bool IsComplete() const override { return QuestTracker::IsComplete(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Activate() override;

private:
    Routine UpdateProperties();

    static inline DateTime LastActivation; ///< Of a claim in this launch; the minimum without one.
};

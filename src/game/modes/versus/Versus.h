#pragma once

#include "engine/scene/Template.h"
#include "game/modes/versus/VsResult.h"

#include <array>
#include <optional>

class DamageTrigger;
class NetworkView;

namespace Wire {
struct Player;
}

/// The controller of a match between two games that run the same course. It keeps the stake, mirrors the own avatar to
/// the opponent, decides the result when it is the room's master, and sees to it that every match ends.
/// Its object carries a scene view.
class Versus : public Component {
public:
    static constexpr std::array Antes{0, 150, 500}; ///< Coins, by stake id.
    static constexpr const char* AnteKey = "a";     ///< The room's property that holds its stake id.
    static constexpr const char* KoReasonDiscon = "VsDiscon";
    static constexpr const char* KoReasonTimer = "VsTimer";
    static constexpr const char* RscMatchedMenu = "PnlMatchedMenu";
    static constexpr const char* RscPlayerNet = "PlayerNet";
    /// Seconds from the own knockout within which every match ends, by the clock and by the game's time alike. An
    /// honest master's result comes within the countdown, in game time, and a round trip; a player who falls silent
    /// is let go by the relay after its patience of ten seconds and a little more, by the clock, so an opponent who
    /// has gone is known to have gone before the match ends without it.
    static inline double ResultPatience = 20;

    static inline int CurrAnte = 0;
    TemplatePtr PfbScore3d; ///< Marks where the opponent fell.

    /// In a room, alone or not.
    static bool Active();
    static int CurrPot() { return 2 * CurrAnte; }
    /// An unknown id gives the lowest stake.
    static int GetAnteAmt(int anteId);
    /// Makes up a name when there is none.
    static std::string GetOpponentName();
    static std::vector<std::string> GetOtherNames();
    /// Also cancels a join that is on its way.
    static void LeaveRoom();

    /// Both games lay the same course, so counting its obstacles gives each the same id in both.
    static int AssignNetId(DamageTrigger& dt);
    static void DestroyRemoteObstacle(int netId);

    /// These repeat on the opponent's copy what the own avatar does, and do nothing outside a match.
    static void AddRemoteForce(Vector3 force);
    static void AnimSetInteger(int id, int value);
    static void AnimSetTrigger(int id);
    static void AnimSetTriggerRoot(int id);

    /// Two players have met, and the run is yet to start.
    bool IsMatched() const { return Progress == Stage::Matched; }
    /// The master's two announcements, which reach both games through the relay.
    void SendShowMatched(int anteId);
    void SendStartGame(int seed);
    /// Only the first result of a match counts.
    void ShowResult(int winnerId, int pot);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetPlayerName(); }

private:
    enum class Stage { Idle, Matched, Starting, Running, Scored };

    template <class... Args>
    static void Mirror(std::string call, const Args&... args);

    void ShowMatched(int anteId);
    void StartGame(int seed);
    void SaveScore(const Wire::Player& sender, int playerId, float scoreReal);
    void StartTimer();
    void Draw3dScore(const std::string& opponentName, float score);
    void ReceiveResult(int winnerId, int pot);
    void StakePaid(const Wire::Player& sender, int coins);
    void TookResult();
    void DestroyObstacle(int netId);

    void OnGame();
    void OnKnockout();
    void OnShieldConsumed(const ShieldConsumedEventArgs&);
    void OnScore(const ScoreEventArgs& e);
    void OnMode(const ModeEventArgs&) { Reset(); }
    void OnPlayerLeft(const int&);
    void OnLeftRoom();
    void OnDisconnected();
    void SetPlayerName();

    bool HasStarted() const { return Progress >= Stage::Starting; }
    void StartCountdown(const VsResult& first);
    void Decide();
    /// Shows the result with what this player is owed by it.
    void Settle(int winnerId);
    /// Ends a match that has gone on without a result for `ResultPatience`.
    Routine SettleLate();
    /// Ends a match that lost a player before its start.
    void CallOff();
    /// Ends a match that lost a player after its start, as soon as the own run allows.
    void Forfeit();
    Routine ForfeitNextFrame();
    void Reset();
    void Clear3dScore();

    static inline Ref<NetworkView> VsView;
    static inline Ref<NetworkView> PlrNetView;                    ///< Of the own `PlayerNet`.
    static inline std::vector<Ref<DamageTrigger>> DamageTriggers; ///< By network id.

    Stage Progress = Stage::Idle;
    std::array<VsResult, 2> VsResults; ///< In order of arrival: the master decides by them, the guest checks.
    int KOs = 0;                       ///< How many of them have come.
    int Paid = 0;                      ///< The own stake, as it was paid at the start of the run.
    int OpponentPaid = -1;             ///< What the opponent says it paid as its run began; -1 until it says.
    std::optional<int> Pending;        ///< The master's loss or draw, until the guest has taken it.
    bool DisconLoss = false;           ///< The own connection was lost first.
    bool DisconWin = false;            ///< The opponent went first.
    bool TimerStarted = false;
    bool ResultAwarded = false;
    Ref<SceneObject> OppScore3D;
};

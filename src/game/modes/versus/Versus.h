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
    /// Seconds of the countdown, from its first number to the knockout that it forces.
    static constexpr double CountdownSeconds = 6;
    /// Seconds to wait for a result after the own knockout, by the clock and by the game's time alike, when above 0.
    /// Otherwise `ResultWait` works them out from the patience of the lines.
    static inline double ResultPatience = 0;
    /// Outlasts the countdown, an opponent who is silent for as long as the relay lets it be, and the own line's
    /// patience together, so that a line that goes is always known to have gone before the wait runs out.
    static double ResultWait();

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
    /// Each game of the run has heard what the other paid, and has been told that its own was heard.
    bool StakesAreKnown() const { return OpponentPaid >= 0 && StakeKnown; }
    /// The master's two announcements, which reach both games through the relay.
    void SendShowMatched(int anteId);
    void SendStartGame(int seed);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { SetPlayerName(); }

private:
    enum class Stage { Idle, Matched, Starting, Running, Scored };
    /// How a match can end before both games know its result.
    enum class Ending { OpponentLeft, LineLost, WaitRanOut };

    template <class... Args>
    static void Mirror(std::string call, const Args&... args);

    void ShowMatched(int anteId);
    void StartGame(int seed);
    void SaveScore(const Wire::Player& sender, int playerId, float scoreReal);
    void StartTimer();
    void Draw3dScore(const std::string& opponentName, float score);
    void ReceiveResult(int winnerId, int pot);
    void StakePaid(const Wire::Player& sender, int coins);
    void StakeHeard();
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
    bool HoldsBothScores() const { return KOs == std::ssize(VsResults); }
    void StartCountdown(const VsResult& first);
    /// Moves the match on as far as what this game holds allows: the guest tells the master once it holds both
    /// scores, and the master settles by them once it has that word.
    void Agree();
    /// Ends a match that neither game has settled, for a reason that the other game sees too.
    void End(Ending ending);
    /// The pot that a result pays from: both stakes for a win, the own one for a draw.
    int Pot(int winnerId) const;
    /// What this player is owed by that result.
    int Owed(int winnerId) const;
    /// Stores what this player is owed by the result, then runs `stored`.
    void Store(int owed, const std::function<void()>& stored);
    /// Stores what this player is owed by the result and shows it; the master then announces it. Final.
    void Settle(int winnerId);
    /// Ends a match that has gone on without a result for `ResultWait`.
    Routine SettleLate();
    /// Ends a match that lost a player before its start.
    void CallOff();
    /// Ends the own run at once, or the match if the run is over.
    void Forfeit(Ending ending);
    Routine ForfeitNextFrame();
    void Reset();
    void Clear3dScore();

    static inline Ref<NetworkView> VsView;
    static inline Ref<NetworkView> PlrNetView;                    ///< Of the own `PlayerNet`.
    static inline std::vector<Ref<DamageTrigger>> DamageTriggers; ///< By network id.

    Stage Progress = Stage::Idle;
    bool IsHost = false;               ///< This game was the master as the run began; a guest left alone becomes one.
    std::array<VsResult, 2> VsResults; ///< In order of arrival, in both games.
    int KOs = 0;                       ///< How many of them have come.
    int Paid = 0;                      ///< The own stake, as it was paid at the start of the run.
    int OpponentPaid = -1;             ///< What the opponent says it paid as its run began; -1 until it says.
    bool StakeKnown = false;           ///< The opponent has heard what this player paid.
    bool GuestHoldsBoth = false;       ///< The master has the guest's word that it holds both scores.
    bool ToldHoldsBoth = false;        ///< The guest has given that word.
    int Provisional = 0;               ///< What the guest has stored as owed by the scores before it gave its word.
    bool CalledOff = false;            ///< The master settled a draw before this guest's score could reach it.
    bool DisconLoss = false;           ///< The own connection was lost first.
    bool DisconWin = false;            ///< The opponent went first.
    bool TimerStarted = false;
    bool ResultAwarded = false;
    Ref<SceneObject> OppScore3D;
};

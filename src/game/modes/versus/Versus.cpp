#include "game/modes/versus/Versus.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Seeding.h"
#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/gameplay/score/Score3d.h"
#include "game/gameplay/triggers/DamageTrigger.h"
#include "game/modes/versus/MatchingMenu.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "game/services/social/SocialManager.h"
#include "platform/multiplayer/Multiplayer.h"
#include "platform/multiplayer/NetworkObjects.h"

#include <algorithm>
#include <chrono>
#include <span>

bool Versus::Active() {
    return Multiplayer::InRoom();
}

int Versus::GetAnteAmt(int anteId) {
    return Antes[anteId >= 0 && anteId < std::ssize(Antes) ? anteId : 0];
}

std::string Versus::GetOpponentName() {
    const std::vector<std::string> names = GetOtherNames();
    return names.empty() || names.front().empty() ? SocialManager::GetLocName(SocialManager::GenUserId())
                                                  : names.front();
}

std::vector<std::string> Versus::GetOtherNames() {
    std::vector<std::string> names;
    for (const NetPlayer& player : Multiplayer::OtherPlayers())
        names.push_back(player.Name);
    return names;
}

void Versus::LeaveRoom() {
    Multiplayer::LeaveRoom();
}

void Versus::OnCreate() {
    VsView = Owner().Get<NetworkView>();
    VsView->Bind("ShowMatched", From::Master, *this, &Versus::ShowMatched);
    VsView->Bind("StartGame", From::Master, *this, &Versus::StartGame);
    VsView->Bind("SaveScore", From::Anyone, *this, &Versus::SaveScore);
    VsView->Bind("StartTimer", From::Master, *this, &Versus::StartTimer);
    VsView->Bind("Draw3dScore", From::Master, *this, &Versus::Draw3dScore);
    VsView->Bind("ShowResult", From::Master, *this, &Versus::ReceiveResult);
    VsView->Bind("StakePaid", From::Anyone, *this, &Versus::StakePaid);
    VsView->Bind("StakeHeard", From::Anyone, *this, &Versus::StakeHeard);
    VsView->Bind("TookResult", From::Anyone, *this, &Versus::TookResult);
    VsView->Bind("DestroyObstacle", From::Anyone, *this, &Versus::DestroyObstacle);
    NetworkObjects::Allow<>(RscMatchedMenu, From::Master);
    NetworkObjects::Allow<int, bool>(RscPlayerNet, From::Anyone);
    Multiplayer::BackgroundTimeout = 10;
}

void Versus::OnEnable() {
    Listen(EventManager::OnGame, &Versus::OnGame);
    Listen(EventManager::OnKnockout, &Versus::OnKnockout);
    Listen(EventManager::OnRestart, &Versus::Reset);
    Listen(EventManager::OnMode, &Versus::OnMode);
    Listen(EventManager::OnScore, &Versus::OnScore);
    Listen(EventManager::OnShieldConsumed, &Versus::OnShieldConsumed);
    Listen(EventManager::OnSignIn, &Versus::SetPlayerName);
    Listen(EventManager::OnSignOut, &Versus::SetPlayerName);
    Listen(Multiplayer::OnPlayerLeft, &Versus::OnPlayerLeft);
    Listen(Multiplayer::OnLeftRoom, &Versus::OnLeftRoom);
    Listen(Multiplayer::OnDisconnected, &Versus::OnDisconnected);
}

void Versus::SetPlayerName() {
    Multiplayer::SetPlayerName(SocialManager::GetUsername());
}

// The start

void Versus::SendShowMatched(int anteId) {
    VsView->Call("ShowMatched", CallTarget::AllViaServer, anteId);
}

void Versus::ShowMatched(int anteId) {
    if (Progress != Stage::Idle)
        return;
    Progress = Stage::Matched;
    // The room's stake is what this player agreed to.
    CurrAnte = std::min(GetAnteAmt(anteId), GetAnteAmt(Multiplayer::Room()->IntProperty(AnteKey)));
    if (Multiplayer::IsMasterClient())
        NetworkObjects::Instantiate(RscMatchedMenu, {}, NoRotation);
}

void Versus::SendStartGame(int seed) {
    VsView->Call("StartGame", CallTarget::AllViaServer, seed);
}

void Versus::StartGame(int seed) {
    if (!IsMatched())
        return;
    Util::SeedEngine(seed);
    DamageTriggers.clear();
    if (auto* play = Scene::FindWithTag<PlayBuy>(Tags::PlayBuy))
        play->ClkPlayBuy();
    IsHost = Multiplayer::IsMasterClient();
    if (Settings::IsAction())
        Progress = Stage::Starting;
    else
        CallOff();
}

void Versus::OnGame() {
    if (Progress != Stage::Starting)
        return;
    Progress = Stage::Running;
    if (Active()) {
        const auto* shield = Scene::FindWithTag<PlayerShield>(Tags::Player);
        PlrNetView = NetworkObjects::Instantiate(RscPlayerNet, Player::StartPos, Player::StartRot,
                                                 {Avatars::Idx, shield && shield->ShieldActive()});
    }
    // Told only once it is stored, so that an opponent who is left alone wins no more than was paid, and at once, so
    // that a kill in between, which leaves the stake paid and the opponent not knowing it, is all but impossible.
    const auto tell = [this] { VsView->Call("StakePaid", CallTarget::Others, Paid); };
    if (CurrAnte > 0) {
        Paid = Coins::CanSubtract(CurrAnte) ? CurrAnte : 0;
        Coins::Subtract(CurrAnte);
        // The opponent is paid this stake however this game ends, so it must outlive a kill.
        Settings::Save(tell);
    } else {
        tell();
    }
    if (DisconLoss || DisconWin)
        StartRoutine(ForfeitNextFrame());
}

// The run

int Versus::AssignNetId(DamageTrigger& dt) {
    DamageTriggers.emplace_back(dt);
    return int(DamageTriggers.size()) - 1;
}

void Versus::DestroyRemoteObstacle(int netId) {
    if (VsView)
        VsView->Call("DestroyObstacle", CallTarget::Others, netId);
}

void Versus::DestroyObstacle(int netId) {
    if (netId >= 0 && netId < std::ssize(DamageTriggers) && DamageTriggers[netId])
        DamageTriggers[netId]->Deactivate();
}

template <class... Args>
void Versus::Mirror(std::string call, const Args&... args) {
    if (PlrNetView)
        PlrNetView->Call(std::move(call), CallTarget::Others, args...);
}

void Versus::AddRemoteForce(Vector3 force) {
    Mirror("AddForce", force);
}

void Versus::AnimSetInteger(int id, int value) {
    Mirror("AnimSetInteger", id, value);
}

void Versus::AnimSetTrigger(int id) {
    Mirror("AnimSetTrigger", id);
}

void Versus::AnimSetTriggerRoot(int id) {
    Mirror("AnimSetTriggerRoot", id);
}

void Versus::OnKnockout() {
    Mirror("SetRagdoll", true);
}

void Versus::OnShieldConsumed(const ShieldConsumedEventArgs&) {
    Mirror("SetShield", false);
}

// The result

void Versus::StakePaid(const NetPlayer& sender, int coins) {
    if (!HasStarted() || sender.ActorId == Multiplayer::ActorId() || OpponentPaid >= 0 || coins < 0 || coins > CurrAnte)
        return;
    OpponentPaid = coins;
    VsView->Call("StakeHeard", CallTarget::Others);
}

void Versus::StakeHeard() {
    if (HasStarted())
        StakeKnown = true;
}

void Versus::OnScore(const ScoreEventArgs& e) {
    if (Progress != Stage::Running)
        return;
    Progress = Stage::Scored;
    if (DisconLoss || DisconWin)
        return End(DisconLoss ? Ending::LineLost : Ending::OpponentLeft);
    StartRoutine("SettleLate", SettleLate());
    VsView->Call("SaveScore", CallTarget::All, Multiplayer::ActorId(), e.ScoreReal);
    if (CalledOff)
        Settle(VsResult::DrawId);
}

void Versus::SaveScore(const NetPlayer& sender, int playerId, float scoreReal) {
    if (!HasStarted() || playerId != sender.ActorId)
        return;
    if (KOs == std::ssize(VsResults))
        return LogWrap::LogErrorFormat("Invalid KOs value in Versus Mode: {0}", KOs);
    if (KOs == 1 && VsResults[0].PlayerId == playerId)
        return;
    VsResults[KOs++] = {playerId, scoreReal};
    if (IsHost && KOs == 1)
        StartCountdown(VsResults[0]);
    Agree();
}

void Versus::StartCountdown(const VsResult& first) {
    VsView->Call("StartTimer", CallTarget::AllViaServer);
    if (first.PlayerId == Multiplayer::ActorId())
        VsView->Call("Draw3dScore", CallTarget::Others, SocialManager::GetUsername(), first.ScoreReal);
    else
        Draw3dScore(GetOpponentName(), std::trunc(first.ScoreReal));
}

void Versus::StartTimer() {
    if (HasStarted() && !ResultAwarded && !std::exchange(TimerStarted, true))
        EventManager::FireVsTimer();
}

void Versus::Draw3dScore(const std::string& opponentName, float score) {
    if (!HasStarted() || !PfbScore3d)
        return;
    Clear3dScore();
    auto& marker = PfbScore3d->InstantiateAs<Score3d>();
    OppScore3D = marker.Owner();
    marker.Set(opponentName, score);
}

void Versus::Clear3dScore() {
    if (OppScore3D)
        OppScore3D->Destroy();
}

void Versus::Agree() {
    if (ResultAwarded || Progress != Stage::Scored || !HoldsBothScores())
        return;
    // Until both games hold both scores, a game that goes has nothing stored for the match, and the one who stays wins:
    // so the guest gives its word before anything is stored, and the master settles only on that word.
    if (!IsHost) {
        if (std::exchange(ToldHoldsBoth, true))
            return;
        // What the scores give is stored before the word leaves, so that a kill from then on leaves the master and
        // this game with the same result. Should the line go before the master's result comes, it is taken back.
        const int owed = Owed(VsResult::WinnerId(VsResults[0], VsResults[1]));
        Store(owed, [] { VsView->Call("TookResult", CallTarget::Others); });
        Provisional = owed;
        return;
    }
    if (!GuestHoldsBoth)
        return;
    const VsResult* farther = VsResult::Farther(VsResults[0], VsResults[1]);
    const int winnerId = VsResult::WinnerId(VsResults[0], VsResults[1]);
    LogWrap::LogFormat(LogCat::Game, "Vs Result: WinnerId={0}, Score={1}, Ante={2}", winnerId,
                       (farther ? *farther : VsResults[0]).ScoreReal, CurrPot());
    Settle(winnerId);
}

void Versus::TookResult() {
    // The guest can hold both scores only once the master's own has gone out.
    if (IsHost && Progress == Stage::Scored && !DisconWin)
        GuestHoldsBoth = true;
    Agree();
}

void Versus::ReceiveResult(int winnerId, int) {
    if (IsHost || ResultAwarded || !HasStarted())
        return;
    const bool hasMastersScore = std::ranges::any_of(
        std::span(VsResults).first(KOs), [](const VsResult& r) { return r.PlayerId != Multiplayer::ActorId(); });
    // A draw that comes before this guest's word settles a match that the master could not wait for any longer; it
    // holds once the own run is over, whatever the scores say.
    if (!ToldHoldsBoth && hasMastersScore && winnerId == VsResult::DrawId) {
        CalledOff = true;
        if (Progress == Stage::Scored)
            Settle(VsResult::DrawId);
        return;
    }
    // No match is decided without this player's score, and no pot is taken on trust. An honest master sends its own
    // score before its result, so both scores have come here too, and the rule decides, whatever the master says. A
    // master that says otherwise is out of step or cheats, which is worth a warning whatever the log switches say.
    if (Progress != Stage::Scored)
        return;
    if (!HoldsBothScores())
        return Console::Warning(Format("The master announced winner {0} before its own score; ignoring it", winnerId));
    const int decided = VsResult::WinnerId(VsResults[0], VsResults[1]);
    if (decided != winnerId)
        Console::Warning(
            Format("The master announced winner {0}, but the scores make it {1}; keeping {1}", winnerId, decided));
    Settle(decided);
}

double Versus::ResultWait() {
    if (ResultPatience > 0)
        return ResultPatience;
    // The relay notices a silent player a little after its patience is up, and so does a line.
    constexpr double Notice = 2;
    return CountdownSeconds + Multiplayer::BackgroundTimeout + Multiplayer::Patience() + Notice;
}

Routine Versus::SettleLate() {
    const double wait = ResultWait();
    // A headless game may run ahead of the clock, and one whose frames come slowly behind it.
    const auto byTheClock = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
    co_await RealSeconds(wait);
    while (std::chrono::steady_clock::now() < byTheClock)
        co_await NextFrame();
    if (Progress != Stage::Scored || ResultAwarded)
        co_return;
    Console::Warning(Format("No result came within {0} s of the knockout; {1}", wait,
                            HoldsBothScores() ? "going by the scores" : "calling the match off"));
    End(Ending::WaitRanOut);
}

void Versus::End(Ending ending) {
    if (ResultAwarded)
        return;
    switch (ending) {
    case Ending::OpponentLeft:
        // It went before it could hold both scores, or before it had this game's word that it does, so it stored no
        // result. An opponent whose run never began paid nothing, so the match is called off rather than won.
        return Settle(OpponentPaid >= 0 ? Multiplayer::ActorId() : VsResult::DrawId);
    case Ending::LineLost:
        // The opponent sees this player go, as above, and wins the stake that it knows of. One it may not know of is
        // taken back; the stake that it never heard of goes with it then, with the line that lost it.
        return Settle(StakeKnown ? VsResult::DisconId : VsResult::DrawId);
    case Ending::WaitRanOut:
        // Both lines are up, or their end would be known by now: the silent opponent will come to the same two
        // scores, or without them it is told the match is off.
        return Settle(HoldsBothScores() ? VsResult::WinnerId(VsResults[0], VsResults[1]) : VsResult::DrawId);
    }
}

int Versus::Pot(int winnerId) const {
    // A draw gives back what this player paid; a win adds what the opponent says it paid.
    return winnerId == VsResult::DrawId ? 2 * Paid : Paid + std::max(OpponentPaid, 0);
}

int Versus::Owed(int winnerId) const {
    return winnerId == Multiplayer::ActorId() ? Pot(winnerId) : winnerId == VsResult::DrawId ? Pot(winnerId) / 2 : 0;
}

void Versus::Store(int owed, const std::function<void()>& stored) {
    // The coins are this player's from the moment they are stored, even if the game is killed before the shower has
    // brought them.
    if (owed == Provisional)
        return stored();
    if (owed > Provisional)
        Coins::Promise(owed - Provisional);
    else
        Coins::Withdraw(Provisional - owed);
    Settings::Save(stored);
}

void Versus::Settle(int winnerId) {
    if (std::exchange(ResultAwarded, true))
        return;
    StopRoutine("SettleLate");
    const int pot = Pot(winnerId);
    // The master tells the guest as soon as its own result is stored, not before: a master killed in between leaves
    // the guest, which has given its word, to win by the master's going.
    Store(Owed(winnerId), [this, winnerId, pot] {
        if (IsHost && Active())
            VsView->Call("ShowResult", CallTarget::AllViaServer, winnerId, pot);
    });
    Provisional = 0;
    EventManager::FireVsResult(VsResultEventArgs(winnerId, pot));
}

// Early endings

void Versus::OnPlayerLeft(const int&) {
    if (!HasStarted())
        return CallOff();
    DisconWin = true;
    Forfeit(Ending::OpponentLeft);
}

void Versus::OnLeftRoom() {
    // A guest can still cancel between the news of the match and its screen.
    if (IsMatched())
        Reset();
}

void Versus::OnDisconnected() {
    if (IsMatched())
        return CallOff();
    if (!HasStarted() || DisconWin)
        return;
    DisconLoss = true;
    Forfeit(Ending::LineLost);
}

void Versus::CallOff() {
    Reset();
    if (auto* matching = Scene::FindWithTag<MatchingMenu>(Tags::MatchingMenu))
        matching->Fail();
    else
        EventManager::FireModalMsg(ModalMsgEventArgs(true, "Err", "ErrOcc", ModalMsgId::None));
}

void Versus::Forfeit(Ending ending) {
    // The own run ends first, and its score then ends the match.
    if (Progress == Stage::Running)
        return Player::ForceKnockout(DisconLoss ? KoReasonDiscon : KoReasonTimer);
    if (Progress == Stage::Scored)
        End(ending);
}

Routine Versus::ForfeitNextFrame() {
    // The avatar and the score are still being set up by the event that started this.
    co_await NextFrame();
    Forfeit(DisconLoss ? Ending::LineLost : Ending::OpponentLeft);
}

void Versus::Reset() {
    CurrAnte = 0;
    DamageTriggers.clear();
    Progress = Stage::Idle;
    VsResults = {};
    KOs = 0;
    Paid = 0;
    OpponentPaid = -1;
    StakeKnown = false;
    IsHost = GuestHoldsBoth = ToldHoldsBoth = CalledOff = false;
    Provisional = 0;
    StopRoutine("SettleLate");
    DisconLoss = DisconWin = TimerStarted = ResultAwarded = false;
    LeaveRoom();
    Clear3dScore();
}

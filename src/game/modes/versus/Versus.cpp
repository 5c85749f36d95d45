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

#include <chrono>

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
    if (CurrAnte > 0) {
        Paid = Coins::CanSubtract(CurrAnte) ? CurrAnte : 0;
        Coins::Subtract(CurrAnte);
        // The opponent is paid this stake however this game ends, so it must outlive a kill.
        Settings::Save();
    }
    // Told only once it is stored, so that an opponent who is left alone wins no more than was paid.
    VsView->Call("StakePaid", CallTarget::Others, Paid);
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
    if (HasStarted() && sender.ActorId != Multiplayer::ActorId() && OpponentPaid < 0 && coins >= 0 && coins <= CurrAnte)
        OpponentPaid = coins;
}

void Versus::OnScore(const ScoreEventArgs& e) {
    if (Progress != Stage::Running)
        return;
    Progress = Stage::Scored;
    if (DisconLoss || DisconWin)
        return Forfeit();
    VsView->Call("SaveScore", CallTarget::All, Multiplayer::ActorId(), e.ScoreReal);
    StartRoutine("SettleLate", SettleLate());
}

void Versus::SaveScore(const NetPlayer& sender, int playerId, float scoreReal) {
    if (!HasStarted() || playerId != sender.ActorId)
        return;
    if (KOs == std::ssize(VsResults))
        return LogWrap::LogErrorFormat("Invalid KOs value in Versus Mode: {0}", KOs);
    if (KOs == 1 && VsResults[0].PlayerId == playerId)
        return;
    VsResults[KOs++] = {playerId, scoreReal};
    // The guest keeps the scores only to hold the master's result against them.
    if (!Multiplayer::IsMasterClient())
        return;
    if (KOs == 1)
        StartCountdown(VsResults[0]);
    else
        Decide();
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

void Versus::Decide() {
    const auto& [first, second] = VsResults;
    const VsResult* farther = VsResult::Farther(first, second);
    const int winnerId = VsResult::WinnerId(first, second);
    VsView->Call("ShowResult", CallTarget::AllViaServer, winnerId, CurrPot());
    LogWrap::LogFormat(LogCat::Game, "Vs Result: WinnerId={0}, Score={1}, Ante={2}", winnerId,
                       (farther ? *farther : first).ScoreReal, CurrPot());
}

void Versus::ReceiveResult(int winnerId, int) {
    // No match is decided without this player's score, and no pot is taken on trust.
    if (Progress != Stage::Scored || ResultAwarded || Pending)
        return;
    // An honest master sends its own score before its result, so both scores have come here too, and the rule
    // decides, whatever the master says. A master that says otherwise is out of step or cheats, which is worth a
    // warning whatever the log switches say.
    if (KOs < std::ssize(VsResults))
        return Console::Warning(Format("The master announced winner {0} before its own score; ignoring it", winnerId));
    const int decided = VsResult::WinnerId(VsResults[0], VsResults[1]);
    if (decided != winnerId)
        Console::Warning(
            Format("The master announced winner {0}, but the scores make it {1}; keeping {1}", winnerId, decided));
    // The master's loss or draw stands only once the guest has taken it: a guest that goes before then has no
    // result stored, and so leaves the master the win.
    if (Multiplayer::IsMasterClient() && decided != Multiplayer::ActorId()) {
        Pending = decided;
        return;
    }
    Settle(decided);
    if (!Multiplayer::IsMasterClient())
        VsView->Call("TookResult", CallTarget::Others);
}

void Versus::TookResult() {
    if (Pending && Multiplayer::IsMasterClient())
        Settle(*Pending);
}

Routine Versus::SettleLate() {
    // A headless game may run ahead of the clock, and one whose frames come slowly behind it.
    const auto byTheClock = std::chrono::steady_clock::now() + std::chrono::duration<double>(ResultPatience);
    co_await RealSeconds(ResultPatience);
    while (std::chrono::steady_clock::now() < byTheClock)
        co_await NextFrame();
    if (Progress != Stage::Scored || ResultAwarded)
        co_return;
    const bool scored = KOs == std::ssize(VsResults);
    Console::Warning(Format("No result came within {0} s of the knockout; {1}", ResultPatience,
                            scored ? "going by the scores" : "calling the match off"));
    // Without the opponent's score nobody can say who won, so each keeps its own stake.
    Settle(scored ? VsResult::WinnerId(VsResults[0], VsResults[1]) : VsResult::DrawId);
}

void Versus::Settle(int winnerId) {
    // A draw gives back what this player paid; a win adds what the opponent says it paid.
    ShowResult(winnerId, winnerId == VsResult::DrawId ? 2 * Paid : Paid + std::max(OpponentPaid, 0));
}

void Versus::ShowResult(int winnerId, int pot) {
    if (!std::exchange(ResultAwarded, true))
        EventManager::FireVsResult(VsResultEventArgs(winnerId, pot));
}

// Early endings

void Versus::OnPlayerLeft(const int&) {
    if (!HasStarted())
        return CallOff();
    DisconWin = true;
    Forfeit();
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
    Forfeit();
}

void Versus::CallOff() {
    Reset();
    if (auto* matching = Scene::FindWithTag<MatchingMenu>(Tags::MatchingMenu))
        matching->Fail();
    else
        EventManager::FireModalMsg(ModalMsgEventArgs(true, "Err", "ErrOcc", ModalMsgId::None));
}

void Versus::Forfeit() {
    if (Progress == Stage::Running)
        return Player::ForceKnockout(DisconLoss ? KoReasonDiscon : KoReasonTimer);
    if (Progress != Stage::Scored)
        return;
    // An opponent whose run never began paid nothing, so the match is called off rather than won.
    Settle(DisconLoss ? VsResult::DisconId : OpponentPaid >= 0 ? Multiplayer::ActorId() : VsResult::DrawId);
}

Routine Versus::ForfeitNextFrame() {
    // The avatar and the score are still being set up by the event that started this.
    co_await NextFrame();
    Forfeit();
}

void Versus::Reset() {
    CurrAnte = 0;
    DamageTriggers.clear();
    Progress = Stage::Idle;
    VsResults = {};
    KOs = 0;
    Paid = 0;
    OpponentPaid = -1;
    Pending.reset();
    StopRoutine("SettleLate");
    DisconLoss = DisconWin = TimerStarted = ResultAwarded = false;
    LeaveRoom();
    Clear3dScore();
}

/*
 * Runs the search for an opponent as a chain of network callbacks. Matchmake waits for the avatar
 * panel, checks that the avatar is owned, and then joins a room at once or connects first and
 * leaves the rest to OnConnected. Failed joins step down through the stakes until a room is
 * created at the highest one. When a second player enters, the master closes the room and
 * announces the match. MaxAnteId stays fixed during a search, while RoomOps holds the stake being
 * tried.
 */
#include "game/modes/versus/MatchingMenu.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/Avatars.h"
#include "platform/multiplayer/Multiplayer.h"

namespace {

constexpr int MaxPlayers = 2;
constexpr std::string_view Region = "us";

} // namespace

void MatchingMenu::OnEnable() {
    Listen(Multiplayer::OnConnected, &MatchingMenu::OnConnected);
    Listen(Multiplayer::OnFailedToConnect, &MatchingMenu::OnFailedToConnect);
    Listen(Multiplayer::OnConnectionFailed, &MatchingMenu::OnConnectionFailed);
    Listen(Multiplayer::OnDisconnected, &MatchingMenu::OnDisconnected);
    Listen(Multiplayer::OnRandomJoinFailed, &MatchingMenu::OnRandomJoinFailed);
    Listen(Multiplayer::OnCreatedRoom, &MatchingMenu::OnCreatedRoom);
    Listen(Multiplayer::OnJoinedRoom, &MatchingMenu::OnJoinedRoom);
    Listen(Multiplayer::OnPlayerEntered, &MatchingMenu::OnPlayerEntered);
    Listen(Multiplayer::OnPlayerLeft, &MatchingMenu::OnPlayerLeft);
    Listen(Multiplayer::OnLeftRoom, &MatchingMenu::OnLeftRoom);
}

// The delay counts from OnStart, not from the start of the search.
Routine MatchingMenu::EnableCancel() {
    co_await Seconds(CancelDelay);
    BtnCancel->Interactable = true;
    EvtCancellable.Invoke();
}

void MatchingMenu::StartMatchmaking(int anteId) {
    MaxAnteId = anteId;
    StartRoutine(Matchmake());
}

Routine MatchingMenu::Matchmake() {
    LogWrap::LogFormat(LogCat::Game, "Start matchmaking with max ante {0}", MaxAnteId);
    UpdateRoomOptions(MaxAnteId);
    const Ref<AvatarPanel> carousel = Scene::FindWithTag<AvatarPanel>(Tags::AvatarPanel);
    // Avatars::Idx is read just below, so a moving panel gets time to settle first. It is polled
    // once a second, and without a panel there is no wait.
    while (carousel && carousel->IsMoving()) {
        LogWrap::Log(LogCat::Game, "Waiting for avatar panel to settle...");
        co_await Seconds(1);
    }

    if (!Avatars::IsUnlockOwned(Avatars::Idx)) {
        Fail();
    } else if (Multiplayer::IsConnected()) {
        JoinRoom(MaxAnteId);
    } else {
        // Set before the call, so that the flag already holds however soon OnConnected answers. It
        // is what tells this search's connection from one left over.
        AwaitsConnection = true;
        Multiplayer::Connect(Region, std::string(Settings::VersionMp));
    }
}

void MatchingMenu::ClkCancel() {
    TwnCol->RunTweenOuts();
    // A connection that comes up while the screen fades must not start the search again.
    StopAllRoutines();
    SetEnabled(false);
    Versus::LeaveRoom();
}

void MatchingMenu::ClkBack() {
    // The button's state doubles as the permission to cancel. Before EnableCancel has finished,
    // the back key only calls PushBackMenu and the search goes on.
    if (BtnCancel->Interactable)
        ClkCancel();
    else
        PushBackMenu();
}

void MatchingMenu::Fail(std::string reasonKey) {
    if (Owner().IsDoomed())
        return;
    Owner().Destroy();
    EventManager::FireModalMsg(ModalMsgEventArgs(true, "Err", std::move(reasonKey), ModalMsgId::None));
}

void MatchingMenu::UpdateRoomOptions(int anteId) {
    // The stake must stay the first custom property, because GetRoomAnteId reads the front entry,
    // as an int.
    RoomOps = {MaxPlayers, {{Versus::AnteKey, anteId}}, {Versus::AnteKey}};
}

int MatchingMenu::GetRoomAnteId() const {
    return RoomOps.Custom.empty() ? 0 : std::get<int>(RoomOps.Custom.front().Content);
}

void MatchingMenu::JoinRoom(int anteId) {
    // The options are stored before the request because OnRandomJoinFailed learns from them which
    // stake was tried.
    UpdateRoomOptions(anteId);
    Multiplayer::JoinRandomRoom(RoomOps.Custom, MaxPlayers);
}

void MatchingMenu::CreateRoom(int anteId) {
    // The failed joins have left the lowest stake in RoomOps, so the wanted one has to be put back
    // before the room is made.
    UpdateRoomOptions(anteId);
    Multiplayer::CreateRoom(RoomOps);
}

void MatchingMenu::OnConnected() {
    LogWrap::Log(LogCat::Game, "Connected to the relay");
    // The connection may be the one that an earlier, cancelled search began.
    if (std::exchange(AwaitsConnection, false))
        JoinRoom(MaxAnteId);
}

// Each failure leads to one further request. With a highest id of 2, the joins try 2, 1 and 0, and
// then a room is created at 2, where this player waits.
void MatchingMenu::OnRandomJoinFailed() {
    const int tried = GetRoomAnteId();
    LogWrap::LogFormat(LogCat::Game, "Join random room failed with room options: Ante={0}", tried);
    if (tried > 0)
        JoinRoom(tried - 1);
    else
        CreateRoom(MaxAnteId);
}

void MatchingMenu::OnCreatedRoom() {
    LogWrap::LogFormat(LogCat::Game, "Created room {0} with ante {1}", Multiplayer::Room()->Name, GetRoomAnteId());
}

void MatchingMenu::OnJoinedRoom() {
    const NetRoom& room = *Multiplayer::Room();
    LogWrap::LogFormat(LogCat::Game, "Local machine joined room {0}, player count is {1}", room.Name,
                       room.PlayerCount());
}

void MatchingMenu::OnPlayerEntered(const NetPlayer&) {
    const NetRoom& room = *Multiplayer::Room();
    LogWrap::LogFormat(LogCat::Game, "Remote player joined the room. Count = {0}", room.PlayerCount());
    // Only the master goes on, so that the match is announced once and not by both sides.
    if (room.PlayerCount() != MaxPlayers || !Multiplayer::IsMasterClient())
        return;
    // Closed first, so that nobody new can take a seat if one of the two leaves during the
    // introduction.
    Multiplayer::CloseRoom();
    // The stake is the room's own and not MaxAnteId, which is higher for a player who had to step
    // down to join.
    Scene::FindWithTag<Versus>(Tags::Versus)->SendShowMatched(room.IntProperty(Versus::AnteKey));
}

void MatchingMenu::OnPlayerLeft(const int&) {
    LogWrap::Log(LogCat::Game, "Remote player left the room");
}

void MatchingMenu::OnLeftRoom() {
    LogWrap::Log(LogCat::Game, "Local client left the room");
}

void MatchingMenu::OnFailedToConnect(const DisconnectCause& cause) {
    LogWrap::LogErrorFormat("Could not connect to the relay: {0}", cause);
    Fail();
}

void MatchingMenu::OnConnectionFailed(const DisconnectCause& cause) {
    LogWrap::LogErrorFormat("The connection to the relay failed: {0}", cause);
    Fail(cause == DisconnectCause::ServerFull ? "VsFull" : "ErrOcc");
}

void MatchingMenu::OnDisconnected() {
    LogWrap::LogError("The connection was lost while looking for an opponent");
}

#pragma once

#include "game/menus/BackMenu.h"
#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/DisconnectCause.h"

class Button;
class TweenCollection;

/// Looks for an opponent: it joins a room at the chosen stake or a lower one, or else makes one and waits in it.
class MatchingMenu : public BackMenu {
public:
    static constexpr float CancelDelay = 5; ///< Seconds before the search can be given up.

    Ref<Button> BtnCancel;
    Ref<TweenCollection> TwnCol;
    CallbackList<> EvtCancellable; ///< Invoked as the cancel button comes to life.

    void StartMatchmaking(int anteId);
    void ClkCancel();
    /// The back key cancels too, once the button does.
    void ClkBack();
    /// Closes the screen with the error message of that key, unless it has just done so.
    void Fail(std::string reasonKey = "ErrOcc");

protected:
    void OnEnable() override;
    void OnStart() override { StartRoutine(EnableCancel()); }

private:
    Routine EnableCancel();
    Routine Matchmake();
    void JoinRoom(int anteId);
    void CreateRoom(int anteId);
    void UpdateRoomOptions(int anteId);
    int GetRoomAnteId() const;

    void OnConnected();
    void OnFailedToConnect(const DisconnectCause& cause);
    void OnConnectionFailed(const DisconnectCause& cause);
    void OnDisconnected();
    void OnRandomJoinFailed();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnPlayerEntered(const NetPlayer&);
    void OnPlayerLeft(const int&);
    void OnLeftRoom();

    RoomOptions RoomOps; ///< Of the latest attempt.
    int MaxAnteId = 0;
    bool AwaitsConnection = false;
};

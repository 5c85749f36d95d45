/*
 * Sends a view's calls to the room, and runs incoming ones through the handler bound to their name
 * if the sender is permitted.
 */
#include "platform/multiplayer/NetworkView.h"

#include "platform/multiplayer/Multiplayer.h"
#include "platform/multiplayer/NetworkObjects.h"

void NetworkView::OnCreate() {
    if (SceneId == 0)
        return;
    Id = {0, SceneId};
    NetworkObjects::Enlist(*this);
}

bool NetworkView::IsMine() const {
    return SceneId != 0 ? Multiplayer::IsMasterClient() : Mine;
}

void NetworkView::Send(std::string name, CallTarget target, NetValues arguments) {
    if (!Multiplayer::InRoom() || NetworkObjects::Find(Id) != this)
        return;
    // With `AllViaServer` nothing runs here; the local handler waits for the relay's copy.
    const Wire::Call call{Id, std::move(name), std::move(arguments), target == CallTarget::AllViaServer};
    // Sent first, so that whatever the local handler sends comes after it.
    Multiplayer::SendToRoom(call);
    // The sender is copied, since a handler may leave the room and so destroy the list of players.
    if (target == CallTarget::All)
        Receive(NetPlayer(*Multiplayer::Room()->FindPlayer(Multiplayer::ActorId())), call);
}

void NetworkView::Receive(const NetPlayer& sender, const Wire::Call& call) {
    const auto binding = Bindings.find(call.Name);
    if (binding != Bindings.end() && NetworkObjects::Permits(binding->second.Allowed, sender.ActorId, Id))
        binding->second.Run(sender, call.Arguments);
}

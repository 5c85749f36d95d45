/*
 * Creates, finds and destroys shared objects, and passes their messages on. A local `Instantiate`
 * and another player's spawn go through the same `Accepts` and `Make`; the local one is also sent
 * to the room. `Views` holds the enlisted views, those of the scene under owner 0, and incoming
 * messages find their target there by id. An id pairs the owner's actor id with a serial that the
 * owner chose, so clients can number their objects without asking each other.
 */
#include "platform/multiplayer/NetworkObjects.h"

#include "engine/core/Console.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "platform/multiplayer/Multiplayer.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int MaxObjectsOfOnePlayer = 8;

struct Permission {
    From Allowed;
    bool (*AcceptsData)(const NetValues&);
};

std::map<std::string, Permission> Permissions;
std::vector<Ref<NetworkView>> Views;
// Not reset on leaving a room, and used up even by a refused object, so that a serial does not
// come back.
int LastSerial = 0;

} // namespace

void NetworkObjects::Allow(std::string name, From from, bool (*accepts)(const NetValues&)) {
    Permissions[std::move(name)] = {from, accepts};
}

NetworkView* NetworkObjects::Instantiate(std::string name, Vector3 position, Quaternion rotation, NetValues data) {
    const Wire::Spawn spawn{++LastSerial, std::move(name), position, ToEuler(rotation), std::move(data)};
    NetworkView* view = nullptr;
    if (Multiplayer::InRoom() && Accepts(Multiplayer::ActorId(), spawn)) {
        // Sent first, since the object's create step may already call it.
        Multiplayer::SendToRoom(spawn);
        view = Make(Multiplayer::ActorId(), spawn);
    }
    if (!view)
        Console::Error(fmt::format("Could not instantiate {} over the network.", spawn.Template));
    return view;
}

void NetworkObjects::Destroy(NetworkView& view) {
    // Scene views keep `Mine` false, so they cannot be destroyed here. The second test ignores a
    // view that has already been taken off the list.
    if (!view.Mine || Find(view.Id) != &view)
        return;
    Multiplayer::SendToRoom(Wire::Despawn{view.Id.Serial});
    RemoveIf([&](Wire::ViewId id) { return id == view.Id; });
}

bool NetworkObjects::Permits(From allowed, int actorId, Wire::ViewId view) {
    const int master = Multiplayer::Room()->Players.front().ActorId;
    // With master 3, a view of owner 5 takes `From::Owner` from 5 and `From::Master` from 3. A
    // scene view has owner 0 and takes both from 3. This needs a room, which callers make sure of.
    return allowed == From::Anyone || actorId == (allowed == From::Owner && view.Owner != 0 ? view.Owner : master);
}

void NetworkObjects::Enlist(NetworkView& view) {
    // Entries whose view is gone compare equal to null, and are cleared here and in `RemoveIf`.
    std::erase(Views, nullptr);
    Views.push_back(view);
}

NetworkView* NetworkObjects::Find(Wire::ViewId id) {
    const auto found = std::ranges::find_if(Views, [id](Ref<NetworkView> view) { return view && view->Id == id; });
    return found == Views.end() ? nullptr : found->Get();
}

bool NetworkObjects::Accepts(int owner, const Wire::Spawn& spawn) {
    const Wire::ViewId id{owner, spawn.Serial};
    const auto permission = Permissions.find(spawn.Template);
    const auto isOwners = [owner](Ref<NetworkView> view) { return view && view->Id.Owner == owner; };
    // The id carries the spawning player as owner, so `From::Owner` admits the same players here
    // as `From::Anyone`. The count excludes the new object: with seven in place an eighth is
    // accepted, with eight a ninth is refused.
    return permission != Permissions.end() && Permits(permission->second.Allowed, owner, id) &&
           permission->second.AcceptsData(spawn.Data) && !Find(id) &&
           std::ranges::count_if(Views, isOwners) < MaxObjectsOfOnePlayer;
}

NetworkView* NetworkObjects::Make(int owner, const Wire::Spawn& spawn) {
    const TemplatePtr recipe = Resources::Load<Template>(spawn.Template);
    if (!recipe)
        return nullptr;

    // Under an inactive parent the create steps wait until the view knows whose it is.
    SceneObject& cradle = SceneObject::Create("NetworkCradle");
    cradle.SetActive(false);
    SceneObject& object = recipe->Instantiate(spawn.Position, Euler(spawn.Angles), &cradle);
    NetworkView* view = object.Get<NetworkView>();
    if (view) {
        view->Id = {owner, spawn.Serial};
        view->Mine = owner == Multiplayer::ActorId();
        view->SpawnData = spawn.Data;
        Enlist(*view);
        // Comes last because it lets the create steps run. They may read the data or call through
        // the view, which works only once it has its id and is enlisted. An object without a view
        // stays in the cradle and goes with it.
        object.SetParent(nullptr);
    }
    cradle.Destroy();
    return view;
}

void NetworkObjects::Receive(const NetPlayer& sender, const Wire::Call& call) {
    if (NetworkView* view = Find(call.View))
        view->Receive(sender, call);
}

void NetworkObjects::Receive(const NetPlayer& sender, const Wire::Spawn& spawn) {
    if (Accepts(sender.ActorId, spawn))
        Make(sender.ActorId, spawn);
}

void NetworkObjects::Receive(const NetPlayer& sender, const Wire::Despawn& despawn) {
    // The owner is taken from the sender, so serial 2 from player 4 can match only the view {4,
    // 2}.
    RemoveIf([&](Wire::ViewId id) { return id == Wire::ViewId{sender.ActorId, despawn.Serial}; });
}

void NetworkObjects::Receive(const NetPlayer& sender, const Wire::Stream& stream) {
    if (const NetworkView* view = Find({sender.ActorId, stream.Serial}); view && view->ReadStream)
        view->ReadStream(sender, stream.State);
}

void NetworkObjects::SendStreams() {
    // Writers run inside this loop, so they must not add or remove views. Scene views have `Mine`
    // false and are not streamed.
    for (const Ref<NetworkView> view : Views)
        if (view && view->Mine && view->WriteStream)
            Multiplayer::SendToRoom(Wire::Stream{view->Id.Serial, view->WriteStream()});
}

void NetworkObjects::RemoveIf(const std::function<bool(Wire::ViewId)>& matches) {
    std::erase_if(Views, [&](Ref<NetworkView> view) {
        // Null entries are erased whatever the predicate; a live view goes only if it matches.
        if (!view || !matches(view->Id))
            return !view;
        view->Owner().Destroy();
        return true;
    });
}

void NetworkObjects::RemoveOwnedBy(int actorId) {
    RemoveIf([actorId](Wire::ViewId id) { return id.Owner == actorId; });
}

void NetworkObjects::RemoveAll() {
    // Scene views have owner 0 and stay enlisted for the next room.
    RemoveIf([](Wire::ViewId id) { return id.Owner != 0; });
}

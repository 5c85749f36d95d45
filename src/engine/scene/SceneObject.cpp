/*
 * Keeps the object tree consistent: the parent and child links, the active flag derived from them,
 * and the calls that components get when either changes. Changes to the tree update links and
 * flags for the whole subtree first and only then call into components, so their code meets a
 * finished tree. The links are plain pointers; a new object is handed to the scene, while each
 * object owns its components.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

SceneObject& SceneObject::Create(std::string name) {
    return Scene::Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

// Local is written directly because Link marks the pose stale anyway. The flags are updated before
// the child is returned, so under an inactive parent it is already inactive when its first
// component is attached.
SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition, Quaternion localRotation) {
    SceneObject& child = Create(std::move(name));
    child.Local = {localPosition, localRotation};
    child.LayerIndex = LayerIndex;
    child.Link(this);
    child.UpdateActiveFlags();
    return child;
}

void SceneObject::Destroy() {
    // The exchange hands the object to the scene once, however often this is called.
    if (!std::exchange(Doomed, true))
        Scene::Doom(*this);
}

bool SceneObject::IsDoomed() const {
    return Doomed || (ParentObject && ParentObject->IsDoomed());
}

void SceneObject::SetActive(bool active) {
    Active = active;
    // Below an inactive parent only the object's own wish is recorded: nothing changes in the
    // scene, so no component is settled.
    if (UpdateActiveFlags())
        SettleTree();
}

// Returns whether the derived flag changed. If it did not, the children cannot change either and
// the walk stops: switching off a parent whose child is already off never visits the
// grandchildren.
bool SceneObject::UpdateActiveFlags() {
    const bool active = Active && !UnderConstruction && (!ParentObject || ParentObject->ActiveInScene);
    if (std::exchange(ActiveInScene, active) == active)
        return false;
    for (SceneObject* child : ChildObjects)
        child->UpdateActiveFlags();
    return true;
}

void SceneObject::SettleTree() {
    for (Component* component : ComponentsInTree(Search::Active))
        component->Settle();
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(LayerIndex, layer) != layer)
        AnnounceHierarchyChange();
}

void SceneObject::AnnounceHierarchyChange() {
    if (!ActiveInScene)
        return;
    // Live is tested at each component's turn, since an earlier handler may have changed it.
    for (Component* component : ComponentsInTree(Search::Active))
        if (component->Live)
            component->OnHierarchyChanged();
}

SceneObject& SceneObject::Root() {
    return ParentObject ? ParentObject->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (ParentObject && ParentObject->IsWithin(ancestor));
}

// Appends the object as the last child, or makes it a root when `parent` is null. Active flags are
// left alone, so the caller must update them afterwards.
void SceneObject::Link(SceneObject* parent) {
    if (ParentObject)
        std::erase(ParentObject->ChildObjects, this);
    ParentObject = parent;
    if (parent)
        parent->ChildObjects.push_back(this);
    InvalidatePose();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == ParentObject)
        return;
    // A parent found below this object would close a loop, and upward walks such as Root would
    // never end.
    for (const SceneObject* above = parent; above; above = above->ParentObject) {
        if (above == this) {
            Console::Error("Cannot put " + Path() + " below itself");
            return;
        }
    }

    // Copied before Link, since a reading taken afterwards would already be relative to the new
    // parent.
    const Placement world = World();
    Link(parent);
    if (keep == Keep::World) {
        const Vector3 outerScale = parent ? parent->WorldScale() : Vector3{1};
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent is flat
        // along one axis there is nothing to divide by, and the local scale stays as it was.
        if (outerScale.x * outerScale.y * outerScale.z != 0)
            SetLocalScale(world.Scale / outerScale);
        SetPose(world.Position, world.Rotation);
    }
    if (UpdateActiveFlags())
        SettleTree();
    else
        AnnounceHierarchyChange();
}

int SceneObject::SiblingIndex() const {
    if (!ParentObject)
        return 0;
    const auto& siblings = ParentObject->ChildObjects;
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!ParentObject)
        return;
    auto& siblings = ParentObject->ChildObjects;
    std::erase(siblings, this);
    // The object is already out of the list, so the clamp counts only the others: among four
    // siblings, index 9 becomes 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
    const auto match = std::ranges::find(ChildObjects, name, &SceneObject::Name);
    return match == ChildObjects.end() ? nullptr : *match;
}

SceneObject* SceneObject::Descendant(std::string_view name) const {
    for (SceneObject* child : ChildObjects)
        if (SceneObject* match = child->Name == name ? child : child->Descendant(name))
            return match;
    return nullptr;
}

std::string SceneObject::Path() const {
    return ParentObject ? ParentObject->Path() + "/" + Name : Name;
}

// Ownership and Host are set before Settle, which may run the component's own steps at once.
Component& SceneObject::Attach(Component* component) {
    Parts.emplace_back(component);
    component->Host = this;
    component->Settle();
    return *component;
}

std::vector<Component*> SceneObject::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : Parts)
        found.push_back(component.get());
    // Tests each child's own flag, not the derived one. SettleTree therefore still reaches the
    // components below an object that has just been switched off.
    for (const SceneObject* child : ChildObjects)
        if (child->Active || search == Search::All)
            child->CollectComponents(search, found);
}

// The count is taken before the loop, so a component added by a step does not get the call that is
// under way.
template <class Step>
void SceneObject::SendToLive(Step step) {
    // By index, since a step may add a component.
    for (std::size_t i = 0, count = Parts.size(); i < count; ++i)
        if (Parts[i]->Live)
            step(*Parts[i]);
}

void SceneObject::SendContact(const Collision& collision) {
    SendToLive([&](Component& component) { component.OnContact(collision); });
}

void SceneObject::SendTriggerEnter(Collider& other) {
    SendToLive([&](Component& component) { component.OnTriggerEnter(other); });
}

void SceneObject::SendTriggerExit(Collider& other) {
    SendToLive([&](Component& component) { component.OnTriggerExit(other); });
}

/*
 * Owns the scene's objects and drives their components. Run calls one step on the started
 * components in the order they were created, after any start steps that are due. Destruction is
 * put off: Doom only queues, and DestroyDoomed runs the destroy steps and then frees. A scene
 * change is put off likewise, from Load to FinishLoading.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Console.h"
#include "engine/routines/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

std::map<std::string, Template::Builder, std::less<>> Builders;
std::string Current;
std::string Requested;

// Owns objects at every depth, children as well as roots.
std::vector<std::unique_ptr<SceneObject>> Objects;
std::vector<Component*> Created;
// Refs, as a component may be gone before its turn comes.
std::vector<Ref<Component>> AwaitingStart;
std::vector<Ref<SceneObject>> DoomedObjects;
std::vector<Ref<Component>> DoomedComponents;

// The earliest adopted match wins; inactive objects are passed over.
SceneObject* FindActive(std::string SceneObject::*field, std::string_view value) {
    for (const auto& object : Objects)
        if (object->IsActiveInScene() && *object.*field == value)
            return object.get();
    return nullptr;
}

} // namespace

void Scene::Register(std::string name, Template::Builder builder) {
    Builders.insert_or_assign(std::move(name), std::move(builder));
}

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Builders)
        names.push_back(entry.first);
    return names;
}

// Notes the request only. A later valid name replaces it, while an unknown one leaves it as it
// was.
void Scene::Load(std::string_view name) {
    if (Builders.contains(name))
        Requested = name;
    else
        Console::Error(fmt::format("There is no scene named '{}'", name));
}

const std::string& Scene::CurrentName() {
    return Current;
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    return FindActive(&SceneObject::Tag, tag);
}

SceneObject* Scene::FindNamed(std::string_view name) {
    return FindActive(&SceneObject::Name, name);
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> matches;
    for (const auto& object : Objects)
        if (object->IsActiveInScene() && object->Tag == tag)
            matches.push_back(object.get());
    return matches;
}

// Returns a new list, so callers can destroy or relink the roots as they go through it.
std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& object : Objects)
        if (!object->Parent())
            roots.push_back(object.get());
    return roots;
}

const std::vector<Component*>& Scene::CreatedComponents() {
    return Created;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    return *Objects.emplace_back(std::move(object));
}

void Scene::Enlist(Component& component) {
    Created.push_back(&component);
}

void Scene::QueueStart(Component& component) {
    AwaitingStart.emplace_back(component);
}

void Scene::Doom(SceneObject& object) {
    DoomedObjects.emplace_back(object);
}

void Scene::Doom(Component& component) {
    DoomedComponents.emplace_back(component);
}

// A start step may enable further components, which queue up in the emptied list and get their
// turn in another round.
void Scene::RunStarts() {
    while (!AwaitingStart.empty()) {
        for (const Ref<Component>& component : std::exchange(AwaitingStart, {})) {
            // One that was disabled meanwhile is skipped; enabling it queues it again. The stage
            // keeps a component queued twice from starting twice.
            if (component && component->Live && component->Life == Component::Stage::Created) {
                component->Life = Component::Stage::Started;
                component->OnStart();
            }
        }
    }
}

void Scene::Run(Step step) {
    // Indexed by the value of Step, so the order must follow that enum.
    static constexpr std::array Operations{&Component::OnPhysicsStep, &Component::OnFrame,     &Component::OnLateFrame,
                                           &Component::OnAppPause,    &Component::OnAppResume, &Component::OnAppQuit};
    const auto operation = Operations[std::size_t(step)];
    RunStarts();
    // By index, since a step may create components; those wait for the next round.
    for (std::size_t i = 0, count = Created.size(); i < count; ++i)
        if (Component& component = *Created[i]; component.Live && component.Life == Component::Stage::Started)
            (component.*operation)();
}

// Runs the destroy steps of an object and then of its tree, freeing nothing. Parts go by index
// because a step may add one.
void Scene::Dismantle(SceneObject& object) {
    object.Dismantled = true;
    for (std::size_t i = 0; i < object.Parts.size(); ++i)
        object.Parts[i]->Dismantle();
    // A destroy step may rescue a child by giving it another parent, or add one.
    const auto standing = [](const SceneObject* child) { return !child->Dismantled; };
    // Searches from the beginning after each child, since its steps may have changed the list.
    for (auto& children = object.ChildObjects; std::ranges::any_of(children, standing);)
        Dismantle(**std::ranges::find_if(children, standing));
}

void Scene::DestroyDoomed() {
    if (DoomedObjects.empty() && DoomedComponents.empty())
        return;

    // Nothing is freed until every destroy step has run, so those steps can still look at their neighbours.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // Destroy steps may doom more, so this goes on until both queues stay empty.
    while (!DoomedObjects.empty() || !DoomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(DoomedComponents, {}))
            if (component)
                components.emplace_back(component)->Dismantle();
        for (const Ref<SceneObject>& object : std::exchange(DoomedObjects, {}))
            if (object)
                Dismantle(*objects.emplace_back(object));
    }
    // Once more, for whatever a later destroy step hung on an object that was done already.
    for (const auto& object : objects)
        for (Component* component : object->ComponentsInTree(SceneObject::Search::All))
            component->Dismantle();
    // Catches objects that were hung below a dismantled parent after its own children were done.
    // By index, as destroy steps can add to Objects.
    for (std::size_t i = 0; i < Objects.size(); ++i)
        if (SceneObject& late = *Objects[i]; !late.Dismantled && late.ParentObject && late.ParentObject->Dismantled)
            Dismantle(late);

    // Dismantle has ended the routines of these components, so their frames are freed while the
    // components still exist.
    Scheduler::Sweep();
    // Created holds plain pointers and must drop them before the components are freed below.
    std::erase_if(Created, [](const Component* component) { return component->Life == Component::Stage::Destroyed; });
    // Frees components that were removed singly; the Ref reads as empty for one that was doomed
    // twice and is already freed.
    for (const Ref<Component>& component : components)
        if (const Component* gone = component.Get())
            std::erase_if(gone->Host->Parts, [&](const auto& part) { return part.get() == gone; });

    // Takes a dead object off a parent that lives on, which would otherwise keep a pointer to it.
    for (const auto& object : Objects)
        if (object->Dismantled && object->ParentObject && !object->ParentObject->Dismantled)
            object->Link(nullptr);
    std::erase_if(Objects, [](const auto& object) { return object->Dismantled; });
}

void Scene::FinishLoading() {
    if (Requested.empty())
        return;
    // Emptied first, so that a Load from one of the steps below counts as a new request.
    Current = std::exchange(Requested, {});
    // Persistent roots stay, with everything beneath them. The rest is gone before the new scene
    // is built.
    for (SceneObject* root : Roots())
        if (!root->Persistent)
            root->Destroy();
    DestroyDoomed();

    // Every object counts as active before the first create step, so that each can find the others by tag.
    SceneObject& holder = Template(Current, Builders.at(Current)).Construct(nullptr);
    // A copy, because Link takes each root out of the holder's own list.
    const std::vector<SceneObject*> roots = holder.Children();
    for (SceneObject* root : roots) {
        root->Link(nullptr);
        root->UpdateActiveFlags();
    }
    // Its children are roots by now, so the holder goes alone.
    holder.Destroy();
    // A separate loop, as create steps may run here and need all roots in place and active.
    for (SceneObject* root : roots)
        root->SettleTree();
}

void Scene::Clear() {
    // Destroy steps may create new objects, so this repeats until none are left. Persistent ones
    // go too.
    while (!Objects.empty()) {
        for (SceneObject* root : Roots())
            root->Destroy();
        DestroyDoomed();
    }
    AwaitingStart.clear();
    Current.clear();
    Requested.clear();
}

#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A node of the scene tree: a name, a place relative to its parent, and the components that give it behaviour.
class SceneObject final : public Object {
public:
    static constexpr std::string_view Untagged = "Untagged";

    /// Whether a change of parent keeps the object where it is in the world, or where it is relative to its parent.
    enum class Keep { World, Local };
    /// Whether a search below an object looks into inactive ones.
    enum class Search { Active, All };

    std::string Name;
    std::string Tag{Untagged};

    /// Makes an empty object at the scene's root.
    static SceneObject& Create(std::string name);
    /// Makes an empty object below this one, on the same layer.
    SceneObject& AddChild(std::string name, Vector3 localPosition = {}, Quaternion localRotation = NoRotation);
    /// Destroys the object and all below it at the end of the frame.
    void Destroy();
    /// Whether it will be gone at the end of this frame.
    bool IsDoomed() const;
    /// Spares this root object when another scene is loaded.
    void KeepAcrossScenes() { Persistent = true; }

    bool IsActive() const { return Active; }
    /// Active, like every object above it.
    bool IsActiveInScene() const { return ActiveInScene; }
    void SetActive(bool active);

    int Layer() const { return LayerIndex; }
    /// Puts this object, but not its children, on a layer from 0 to 31.
    void SetLayer(int layer);

    SceneObject* Parent() const { return ParentObject; }
    SceneObject& Root();
    /// Whether it is that object or one below it.
    bool IsWithin(const SceneObject& ancestor) const;
    const std::vector<SceneObject*>& Children() const { return ChildObjects; }
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The direct child of that name.
    SceneObject* Child(std::string_view name) const;
    /// The first object of that name anywhere below, depth first.
    SceneObject* Descendant(std::string_view name) const;
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;

    Vector3 LocalPosition() const { return Local.Position; }
    Quaternion LocalRotation() const { return Local.Rotation; }
    Vector3 LocalScale() const { return Local.Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().Position; }
    Quaternion Rotation() const { return World().Rotation; }
    /// The product of the scales from the root down; exact unless a rotated child hangs under an uneven scale.
    Vector3 WorldScale() const { return World().Scale; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    const Matrix4& LocalToWorld() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;
    /// Differs from its last reading whenever this object or one above it was placed anew in between.
    std::uint32_t PoseStamp() const;

    /// Adds a component. On an active object its create and enable steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }

    /// The first component of that type on this object.
    template <class T>
    T* Get() const {
        for (const auto& component : Parts)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The first component of that type on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !ParentObject ? match : ParentObject->GetInParents<T>();
    }

    /// The first component of that type on this object or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        for (Component* component : ComponentsInTree(search))
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    /// Every component of that type on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(search))
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    /// In the order they were added. Adding one invalidates iterators.
    const std::vector<std::unique_ptr<Component>>& Components() const { return Parts; }

    /// Hand a contact or a crossing of a trigger volume to the enabled components.
    void SendContact(const Collision& collision);
    void SendTriggerEnter(Collider& other);
    void SendTriggerExit(Collider& other);

private:
    friend class Scene;
    friend class Template;

    struct Placement {
        Vector3 Position{};
        Quaternion Rotation = NoRotation;
        Vector3 Scale{1};
    };

    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    /// Takes ownership of `component`.
    Component& Attach(Component* component);
    std::vector<Component*> ComponentsInTree(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    template <class Step>
    void SendToLive(Step step);
    void Link(SceneObject* parent);
    bool UpdateActiveFlags();
    void SettleTree();
    void AnnounceHierarchyChange();
    const Placement& World() const;
    void InvalidatePose();

    std::vector<std::unique_ptr<Component>> Parts;
    std::vector<SceneObject*> ChildObjects;
    SceneObject* ParentObject = nullptr;

    Placement Local;
    mutable Placement CachedWorld;
    mutable Matrix4 CachedMatrix{1};
    mutable std::uint32_t Stamp = 0;
    mutable bool PoseStale = true;

    int LayerIndex = 0;
    bool Active = true;
    bool ActiveInScene = true;
    bool UnderConstruction = false; ///< Holds back the steps of the whole tree while a template builds it.
    bool Persistent = false;
    bool Doomed = false;
    bool Dismantled = false;
};

/// Lets an object stand for its name in a formatted text.
inline const std::string& ToString(const SceneObject& object) {
    return object.Name;
}

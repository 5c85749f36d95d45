#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

/// Owns every scene object, finds them, and replaces them when another scene is loaded.
class Scene {
public:
    /// Names a scene. The children that `builder` gives its root become the scene's root objects.
    static void Register(std::string name, Template::Builder builder);
    static std::vector<std::string> Names();
    /// Replaces the scene at the start of the next frame. An unknown name is logged and changes nothing.
    static void Load(std::string_view name);
    static const std::string& CurrentName();

    /// The oldest active object with that tag.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    /// The oldest active object of that name.
    static SceneObject* FindNamed(std::string_view name);
    static std::vector<SceneObject*> Roots();

    /// The component `T` of the oldest active object with that tag.
    template <class T>
    static T* FindWithTag(std::string_view tag) {
        const SceneObject* object = FindWithTag(tag);
        return object ? object->Get<T>() : nullptr;
    }

    /// Every component of that type on an active object, oldest first. It looks at them all: not for every frame.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> matches;
        for (Component* component : CreatedComponents())
            if (T* match = dynamic_cast<T*>(component); match && component->Owner().IsActiveInScene())
                matches.push_back(match);
        return matches;
    }

    template <class T>
    static T* Find() {
        const std::vector<T*> matches = FindAll<T>();
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    enum class Step { Physics, Frame, LateFrame, AppPause, AppResume, AppQuit };

    static const std::vector<Component*>& CreatedComponents();
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    static void Enlist(Component& component);
    static void QueueStart(Component& component);
    static void Doom(SceneObject& object);
    static void Doom(Component& component);

    static void RunStarts();
    static void Run(Step step);
    static void DestroyDoomed();
    static void Dismantle(SceneObject& object);
    static void FinishLoading();
    static void Clear();
};

#pragma once

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"

/// The started game with bare templates in place of the course's content and effects, and a floor from x -20 to 180.
class CourseTest : public GameTest {
protected:
    void SetUp() override;

    /// Registers a template, named after the end of its path.
    static void Define(const std::string& path, Template::Builder builder);
    /// The same for a themed resource, along with an empty mesh.
    template <NamedEnum Rsc>
    static void Define(Rsc rsc, Template::Builder builder) {
        Define(ResourceNames::Get(rsc), std::move(builder));
        Define(ResourceNames::Get(rsc) + "Default", [](SceneObject&) {});
    }

    /// Builds one object as a template would.
    static SceneObject& Place(Vector3 position, Template::Builder builder);
    static BoxCollider& AddVolume(SceneObject& object, Vector3 size = {0.5f, 8, 4});
    /// A trigger volume across the track.
    template <class T>
    static T& Gate(float x) {
        return *Place({x, 0, 0}, [](SceneObject& root) {
                    AddVolume(root);
                    root.Add<T>();
                }).template Get<T>();
    }

    /// An avatar of one bone, standing still.
    static SceneObject& Avatar(Vector3 position, const char* tag = Tags::Player);
    static void SetRunning(SceneObject& avatar, bool running);
    static bool IsRagdolled(const SceneObject& avatar);
    /// Runs until the avatar is past `x`, and stops it.
    void RunTo(SceneObject& avatar, float x);
    /// The active objects of that name, oldest first.
    static std::vector<SceneObject*> Named(std::string_view name);
};

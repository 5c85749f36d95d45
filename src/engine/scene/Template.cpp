/*
 * Builds a tree while UnderConstruction on its root keeps everything below inactive, then clears
 * the flag and settles all components together.
 */
#include "engine/scene/Template.h"

TemplatePtr Template::Make(std::string name, Builder builder) {
    return std::make_shared<Template>(std::move(name), std::move(builder));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Finish(Construct(parent));
}

SceneObject& Template::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const {
    SceneObject& root = Construct(parent);
    // Placed before Finish, so that create steps already see the final pose.
    root.SetPose(position, rotation);
    return Finish(root);
}

SceneObject& Template::Construct(SceneObject* parent) const {
    SceneObject& root = SceneObject::Create(RootName);
    root.UnderConstruction = true;
    root.UpdateActiveFlags();
    // Built at the origin, so that world and local placement are the same thing to a builder.
    Build(root);
    // Flags stay untouched here; Finish updates them under the new parent.
    root.Link(parent);
    return root;
}

SceneObject& Template::Finish(SceneObject& root) {
    root.UnderConstruction = false;
    if (root.UpdateActiveFlags())
        root.SettleTree();
    return root;
}

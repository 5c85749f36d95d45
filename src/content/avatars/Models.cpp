/*
 * Registers each design's model under its avatar's resource name, with a function that makes the
 * mesh and rest pose, then a template that rigs them.
 */
#include "content/avatars/Models.h"

#include "content/avatars/Rig.h"
#include "content/avatars/models/Designs.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"

using namespace Toys;

namespace {

TemplatePtr MakeTemplate(const Design& design) {
    const MeshPtr model = Mesh::Make(design.Make().Data());
    const Rig::RestPose pose = Rig::RestPoseOf(model->Data());
    // Mesh and pose are captured by value, since the template keeps them after this call.
    return Template::Make(ToString(design.Avatar), [=](SceneObject& root) { Rig::Build(root, model, pose); });
}

} // namespace

void RegisterAvatarModels() {
    for (const Design& design : AllDesigns())
        Resources::Register(ResourceNames::GetModel(design.Avatar), [design] { return MakeTemplate(design); });
}

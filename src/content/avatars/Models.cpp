#include "content/avatars/Models.h"

#include "content/avatars/pieces/Bodies.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"

using namespace Toys;

namespace {

Shape Toy() {
    const Shape eye{Ball({0.06f, 0.075f, 0.03f}, White), Ball({0.036f, 0.048f, 0.02f}, Ink).At(0, 0, 0.018f),
                    Ball(0.012f, White, 6).At(0.012f, 0.02f, 0.034f)};
    return {
        OnHead({Ball({0.275f, 0.25f, 0.255f}, FairSkin, 20),
                eye.Turned(0, 22, 0).At(0.1f, 0, 0.225f).Mirrored().OnBone(Rig::Eyes),
                Ball(0.03f, OliveSkin).At(0, -0.06f, 0.25f), Dome(0.285f, 80, 16).Turned(-25, 0, 0).Painted(Orange)}),
        OnTorso({Trunk(Blue), Shorts(Navy)}), Limbs({Blue, White, Navy, Red}), WindUpKey()};
}

} // namespace

void RegisterAvatarModels() {
    for (const AvatarRsc avatar : EnumValues<AvatarRsc>()) {
        Resources::Register(ResourceNames::GetModel(avatar), [avatar] {
            const MeshPtr model = Mesh::Make(Toy().Data());
            const Rig::RestPose pose = Rig::RestPoseOf(model->Data());
            return Template::Make(ToString(avatar), [=](SceneObject& root) { Rig::Build(root, model, pose); });
        });
    }
}

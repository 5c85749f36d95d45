#include "BrambleFramework/animators/PropRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void PropRotate::OnFrame() {
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(Speed * Time::Delta())));
}

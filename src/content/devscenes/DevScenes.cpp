/*
 * Registers the developer's scenes by calling one function for each group.
 */
#include "content/devscenes/DevScenes.h"

void RegisterDevScenes() {
    RegisterAnimationRigs();
    RegisterCourseRigs();
    RegisterDemos();
    RegisterPhysicsRigs();
    RegisterPrefsScene();
    RegisterRewardRigs();
}

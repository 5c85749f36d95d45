/*
 * Both ways in end at `Scene::Load`: a name goes there unchecked, while an index must first lie
 * within `Scene::Names`, or an error is logged and nothing loads.
 */
#include "BrambleFramework/components/LoadLevel.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/scene/Scene.h"

void LoadLevel::LoadName(std::string_view levelName) {
    Scene::Load(levelName);
}

void LoadLevel::LoadId(int levelId) {
    const std::vector<std::string> names = Scene::Names();
    if (levelId < 0 || levelId >= std::ssize(names))
        return LogWrap::LogErrorFormat("There is no scene with the index {0}", levelId);
    Scene::Load(names[levelId]);
}

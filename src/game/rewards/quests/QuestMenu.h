#pragma once

#include "engine/scene/SceneObject.h"

class LocText;

/// A notice on the title screen of the quest that is still to be finished.
class QuestMenu : public Component {
public:
    Ref<LocText> TxtQuest;

    void Deactivate() { Owner().Destroy(); }

protected:
    void OnEnable() override;
    void OnStart() override;
};

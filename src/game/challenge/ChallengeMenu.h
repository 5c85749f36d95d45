#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/events/EventEnums.h"

class LocText;
class UiImage;

/// The banner that announces a level or its win. Its template calls `Deactivate` once it has been shown.
class ChallengeMenu : public Component {
public:
    Ref<UiImage> ImgHard;  ///< The badge of a milestone level.
    Ref<LocText> TxtLevel; ///< Takes the level's number as {0}.
    Ref<LocText> TxtStatus;

    void Set(Chal type, int logicalLevelId);
    void Deactivate() { Owner().Destroy(); }
};

#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/services/RecordManager.h"

/// Puts its rectangle where a recording would show the player's face. The settings divide the shorter side of the
/// resolution that the menus are laid out for.
class DebugFaceCam : public Component {
public:
    int DivSideWidth = 5;
    int DivPosX = 64;
    int DivPosY = 5;

protected:
    void OnCreate() override { TfmFaceCam = Owner().Get<RectTransform>(); }

    void OnFrame() override {
        const int side = RecordManager::RefResMin;
        TfmFaceCam->SizeDelta = Vector2(side / DivSideWidth, side / DivSideWidth);
        TfmFaceCam->AnchoredPosition = Vector2(side / DivPosX, side / DivPosY);
    }

private:
    Ref<RectTransform> TfmFaceCam;
};

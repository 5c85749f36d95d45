#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Settings.h"
#include "game/modes/scream/Scream.h"

/// Shows the microphone's state on its object's text, in Scream mode alone.
class DebugScream : public Component {
protected:
    void OnCreate() override { TxtScream = Owner().Get<Text>(); }
    void OnFrame() override { TxtScream->Value = Settings::Mode == GameMode::Scream ? Scream::GetInfo() : ""; }

private:
    Ref<Text> TxtScream;
};

#pragma once

#include "engine/ui/graphics/Text.h"

/// A text that stands in the 3D world.
class Text3d : public Component {
public:
    Ref<Text> TxtBody;

    void SetText(std::string text);
    void SetColor(Color color);
    void Deactivate() { Owner().Destroy(); }
};

#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// Scales its object down when what stands in its middle would be too tall for it, as on a screen on its side.
class HeightFit : public Component {
public:
    Ref<RectTransform> Content;
    float Margin = 0; ///< Kept free above and below together, in the content's units.

protected:
    void OnLateFrame() override;
};

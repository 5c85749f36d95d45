#pragma once

#include "engine/scene/Component.h"

/// Tells a layout group or content fitter what size its object wants. A negative length says nothing.
///
/// An element wants its preferred length; failing that the length of its own group or text; failing that its
/// `SizeDelta`, unless it has a minimum. It never gets less than its minimum.
class LayoutElement : public Component {
public:
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = 0; ///< Its share of the room that is left over.
    float FlexibleHeight = 0;
    bool IgnoreLayout = false; ///< Keeps to its own anchors, as a background does.
};

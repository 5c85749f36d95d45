#pragma once

#include "engine/ui/RectTransform.h"

/// Places and sizes the active children of its object, whatever their anchors.
class LayoutGroup : public Component {
public:
    Edges Padding;
    Vector2 Alignment = Anchor::Centre; ///< Where the children sit when there is room to spare.
    bool FromRight = false;             ///< Rows fill from the right, for a language that reads that way.

protected:
    friend class Layout;

    /// What the children need, without the padding.
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    virtual void Arrange(const Rect& area) const = 0;

    std::vector<RectTransform*> Members() const;
    static void Assign(RectTransform& member, const Rect& slot) { member.Slot = slot; }
};

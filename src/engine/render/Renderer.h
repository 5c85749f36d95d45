#pragma once

#include "engine/render/Enrolled.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class DrawQueue;

/// Makes its object visible to the cameras that look at its layer. It costs nothing while no picture is drawn.
class Renderer : public Component, public Enrolled<Renderer> {
public:
    MaterialPtr Mat; ///< May be shared with others; none is the standard lit material.
    /// A true shadow at high quality, a soft blob straight below at low. Switch it off for distant scenery.
    bool CastShadows = true;
    bool ReceiveShadows = true;
    int SortOrder = 0; ///< Among see-through things, a higher one is drawn later whatever its distance.
    /// From 0, unseen, to 1. Below 1 a solid thing is drawn among the see-through ones, as a shell through which what
    /// lies behind shows, and not its own far side; its shadow stays whole.
    float Opacity = 1;

    /// The material, first replaced by a copy if this renderer does not have one of its own yet.
    Material& OwnMaterial();

private:
    friend class DrawQueue;

    virtual void Submit(DrawQueue& queue) = 0;

    std::weak_ptr<Material> OwnCopy;
};

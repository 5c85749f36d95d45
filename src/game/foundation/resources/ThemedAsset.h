#pragma once

#include "engine/scene/SceneObject.h"
#include "game/foundation/resources/ResourceNames.h"

/// The base of course objects that look different in each theme. On creation it makes the variant of the selected
/// avatar's theme its child, or the default variant when that theme has none.
class ThemedAsset : public Component {
public:
    std::string RscBase;                   ///< The path without a theme.
    ThemeRsc RscTheme = ThemeRsc::Default; ///< The theme that was really used.
    Ref<SceneObject> ThemedMesh;           ///< The variant; empty when there is none at all.

    std::string RscString() const { return RscBase + ToString(RscTheme); }
    void LoadMesh();

protected:
    void OnCreate() override { LoadMesh(); }

    /// The create step of a subclass: takes the path from its identifier, and loads the mesh.
    template <NamedEnum Rsc>
    void LoadMesh(Rsc rsc) {
        if (ResourceNames::IsValid(rsc, &Owner()))
            RscBase = ResourceNames::Get(rsc);
        LoadMesh();
    }
};

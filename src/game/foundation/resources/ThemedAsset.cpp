/*
 * Builds the mesh of a themed object, trying the active avatar's theme before the default one.
 */
#include "game/foundation/resources/ThemedAsset.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/util/Loading.h"
#include "game/rewards/avatars/Avatars.h"

void ThemedAsset::LoadMesh() {
    if (RscBase.empty()) {
        LogWrap::LogErrorFormat("Invalid resource string on {0}", Owner());
        return;
    }
    RscTheme = Avatars::GetActiveDefinition().Theme;
    TemplatePtr variant = Resources::Load<Template>(RscString());
    if (!variant) {
        // `RscString` reads this field, so it must change before the second load:
        // `Obstacles/FistWinter` becomes `Obstacles/FistDefault`.
        RscTheme = ThemeRsc::Default;
        variant = Util::LoadResourceGO(RscString());
    }
    if (variant)
        ThemedMesh = variant->Instantiate(Owner().Position(), Owner().Rotation(), &Owner());
}

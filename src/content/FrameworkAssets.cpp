/*
 * Registers the resources that the framework asks for by its own constants, so the names come from
 * those constants and are not spelled again here.
 */
#include "content/FrameworkAssets.h"

#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "content/Curves.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/UiImage.h"

namespace {

void RegisterXml(std::string name) {
    Resources::Register(name, [name] {
        // The file is read when the resource is loaded, not at registration, and one that cannot
        // be read gives a null asset.
        std::optional<std::string> xml = ReadFile(Application::AssetPath(name + ".xml"));
        return xml ? std::make_shared<TextAsset>(std::move(*xml)) : nullptr;
    });
}

void BuildBlocker(SceneObject& root) {
    // Stretched over its parent, with a clear tint, the image covers the area without being seen.
    root.Add<RectTransform>().Stretch();
    root.Add<UiImage>().Tint = Colors::Clear;
}

} // namespace

void RegisterFrameworkAssets() {
    RegisterCurves();
    RegisterXml(std::string(Loc::LocRscPath));
    RegisterXml(std::string(Loc::LocSmpPath));

    const std::string blocker(TweenCollection::RscBlocker);
    Resources::Register(blocker, [blocker] { return Template::Make(blocker, BuildBlocker); });
}

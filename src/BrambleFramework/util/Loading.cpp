/*
 * Loads assets of particular types by path. The single-asset loaders all go through
 * LoadResourceSO, which logs a miss with LogResourceError and hands back the null pointer.
 * LoadResourceSprites calls Resources directly instead, so it stays silent about whatever it
 * cannot load.
 */
#include "BrambleFramework/util/Loading.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/graphics/Sprite.h"

namespace Util {

void LogResourceError(std::string_view name) {
    LogWrap::LogErrorFormat(
        "Could not find resource '{0}'. Check your spelling and that it exists in a Resources folder.", name);
}

TemplatePtr LoadResourceGO(std::string_view path) {
    return LoadResourceSO<Template>(path);
}

std::shared_ptr<AnimatorController> LoadResourceRAC(std::string_view path) {
    return LoadResourceSO<AnimatorController>(path);
}

std::shared_ptr<Sprite> LoadResourceSprite(std::string_view path) {
    return LoadResourceSO<Sprite>(path);
}

std::shared_ptr<Texture> LoadResourceTex(std::string_view path) {
    return LoadResourceSO<Texture>(path);
}

std::shared_ptr<Material> LoadResourceMat(std::string_view path) {
    return LoadResourceSO<Material>(path);
}

std::shared_ptr<TextAsset> LoadResourceText(std::string_view path) {
    return LoadResourceSO<TextAsset>(path);
}

std::vector<SpritePtr> LoadResourceSprites(std::string_view path) {
    std::vector<SpritePtr> sprites;
    for (const std::string& each : Resources::Paths(path)) {
        // A shared prefix is not enough: for "ui/icon", the paths "ui/icon" and "ui/icon/a" pass
        // but "ui/icons/a" does not. The equality test comes first, so the character after the
        // prefix is read only for a different path.
        const bool inside = each == path || path.empty() || path.ends_with('/') || each[path.size()] == '/';
        // Assets in the folder that do not load as sprites come back null and are left out.
        if (SpritePtr sprite = inside ? Resources::Load<Sprite>(each) : nullptr)
            sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace Util

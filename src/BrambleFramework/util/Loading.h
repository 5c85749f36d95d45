#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

class AnimatorController;
struct Material;
class Sprite;
class TextAsset;
class Texture;

/// Each loader reports a path that holds nothing of its type as an error, and returns nothing.
namespace Util {

void LogResourceError(std::string_view name);

/// A data asset, or any other kind.
template <class T>
std::shared_ptr<T> LoadResourceSO(std::string_view path) {
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    if (!asset)
        LogResourceError(path);
    return asset;
}

TemplatePtr LoadResourceGO(std::string_view path);
std::shared_ptr<AnimatorController> LoadResourceRAC(std::string_view path);
std::shared_ptr<Sprite> LoadResourceSprite(std::string_view path);
std::shared_ptr<Texture> LoadResourceTex(std::string_view path);
std::shared_ptr<Material> LoadResourceMat(std::string_view path);
std::shared_ptr<TextAsset> LoadResourceText(std::string_view path);

/// The sprite at `path` and all in the folder of that name. Finding none is no error.
std::vector<std::shared_ptr<Sprite>> LoadResourceSprites(std::string_view path);

} // namespace Util

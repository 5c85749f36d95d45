#include "BrambleFramework/util/Loading.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/resources/TextAsset.h"

namespace Util {

void LogResourceError(std::string_view name) {
    LogWrap::LogErrorFormat(
        "Could not find resource '{0}'. Check your spelling and that it exists in a Resources folder.", name);
}

TemplatePtr LoadResourceGO(std::string_view path) {
    return LoadResourceSO<Template>(path);
}

std::shared_ptr<TextAsset> LoadResourceText(std::string_view path) {
    return LoadResourceSO<TextAsset>(path);
}

} // namespace Util

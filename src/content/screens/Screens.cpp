/*
 * Ties screen names to resources under "Screens/"; the registered factory owns copies of name and
 * builder, because the caller's string view may not outlive the call.
 */
#include "content/screens/Screens.h"

#include "BrambleFramework/util/Util.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

void RegisterScreen(std::string_view name, Template::Builder build) {
    Resources::Register(fmt::format("Screens/{}", name),
                        [name = std::string(name), build = std::move(build)] { return Template::Make(name, build); });
}

TemplatePtr LoadScreen(std::string_view name) {
    return Util::LoadResourceGO(fmt::format("Screens/{}", name));
}

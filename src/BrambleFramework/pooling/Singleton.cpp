#include "BrambleFramework/pooling/Singleton.h"

#include "BrambleFramework/logging/LogWrap.h"

#include <cxxabi.h>

#include <cstdlib>

void RejectSecondInstance(const std::type_info& type, SceneObject& object) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    LogWrap::LogErrorFormat("Cannot create a second instance of singleton class '{0}' on '{1}' - it will be destroyed",
                            name ? name.get() : type.name(), object.Name);
    object.Destroy();
}

#pragma once

#include "BrambleFramework/components/DontDestroy.h"
#include "engine/scene/SceneObject.h"

#include <typeinfo>

/// Reports the second instance of a singleton and destroys its object.
void RejectSecondInstance(const std::type_info& type, SceneObject& object);

/// The base of a component `T` of which only one may exist, and which outlives scene loads.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> I;

    static bool IsInit() { return bool(I); }

protected:
    void OnCreate() override {
        if (I)
            return RejectSecondInstance(typeid(T), Owner());
        I = static_cast<T*>(this);
        Owner().template Add<DontDestroy>();
    }
};

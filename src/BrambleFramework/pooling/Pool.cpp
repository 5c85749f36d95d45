#include "BrambleFramework/pooling/Pool.h"

Pool::Pool(TemplatePtr source, int initSize, SceneObject* parent) : Template(std::move(source)), Parent(parent) {
    for (int i = 0; i < initSize; ++i)
        Add();
}

SceneObject& Pool::Spawn() const {
    SceneObject& copy = Template->Instantiate();
    copy.SetActive(false);
    if (Parent)
        copy.SetParent(Parent.Get());
    return copy;
}

SceneObject& Pool::Add() {
    SceneObject& copy = Spawn();
    Objects.push_back(copy);
    return copy;
}

SceneObject& Pool::Get() {
    for (auto entry = Objects.begin(); entry != Objects.end();) {
        SceneObject* copy = entry->Get();
        if (!copy || copy->IsDoomed())
            entry = Objects.erase(entry);
        else if (copy->IsActive())
            ++entry;
        else
            return *copy;
    }
    return Add();
}

void Pool::DestroyAll() {
    for (const Ref<SceneObject>& copy : Objects)
        if (copy)
            copy->Destroy();
}

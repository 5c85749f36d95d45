#include "BrambleFramework/components/HighQuality.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

void HighQuality::Activate() {
    Screen::SetQualityLevel(Screen::QualityLevelCount - 1);
    Activate(Scene::FindAll<Renderer>());
}

void HighQuality::Activate(std::span<Renderer* const> renderers) {
    for (Renderer* renderer : renderers)
        renderer->CastShadows = renderer->ReceiveShadows = true;
}

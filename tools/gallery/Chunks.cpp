#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/world/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/Settings.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/player/PlayerCamera.h"

#include <fmt/format.h>

namespace {

constexpr int RunViews = 4;

/// The chunk as the player meets it, step by step, and the whole of it from the side.
void ShootChunk(Studio& studio, const Template& recipe) {
    SceneObject& chunk = recipe.Instantiate();
    studio.RunSeconds(2);
    const float length = chunk.Get<Chunk>()->Endpoint->Position().x;

    const PlayerCamera framing;
    ContactSheet sheet(RunViews);
    for (int view = 0; view < RunViews; ++view) {
        const Vector3 avatar{1 + length * 0.2f * float(view), 0, 0};
        studio.Aim(avatar + framing.PrimOffset, avatar + framing.PrimLookAt, 60);
        sheet.Add(fmt::format("{} at {:.0f}", recipe.Name(), avatar.x), studio.Photograph(405, 720));
    }
    studio.Save(recipe.Name(), sheet.Compose());

    studio.Aim({length / 2, 6, -length * 0.6f}, {length / 2, 0, 0}, 34);
    studio.Save(recipe.Name() + "-side", studio.Photograph(1620, 540));
    chunk.Destroy();
}

void Shoot(Studio& studio) {
    Settings::Init();
    AddWorld(SceneObject::Create("World"));
    for (const ChunkRsc kind : EnumValues<ChunkRsc>())
        if (const auto recipe = Resources::Load<Template>(ResourceNames::Get(kind));
            recipe && studio.Wants(recipe->Name()))
            ShootChunk(studio, *recipe);
}

const Subject Chunks("chunks", "Every chunk from the run camera and from the side", Shoot);

} // namespace

/*
 * Photographs the chunks and themes of the course that the studio wants. The settings, the world
 * and the selected avatar are set up once; then each chunk is placed alone with a background and
 * shot from several places along its length and from the side, and each theme gets a short level
 * built from chunks laid end to end. The selected avatar is state that both share: it decides
 * which model stands in the pictures. Whatever is placed for a chunk or a theme hangs under one
 * object, which is destroyed before the next begins.
 */
#include "ContactSheet.h"
#include "Studio.h"
#include "Subject.h"
#include "content/world/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "game/foundation/Settings.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/foe/Foe.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerCamera.h"
#include "game/gameplay/triggers/ZoomTrigger.h"
#include "game/rewards/avatars/Avatars.h"

#include <fmt/format.h>

namespace {

constexpr int RunViews = 4;

// Makes the new object a child of the set, so that destroying the set at the end takes it along.
template <class Rsc>
SceneObject& Place(SceneObject& set, Rsc kind, Vector3 position) {
    return Resources::Load<Template>(ResourceNames::Get(kind))->Instantiate(position, NoRotation, &set);
}

/// As it has settled after the last zoom trigger behind the avatar.
void AimLikeRunCamera(Studio& studio, const SceneObject& chunk, Vector3 avatar) {
    PlayerCamera framing;
    // Keeps the trigger with the greatest x that is not beyond the avatar, in whatever order they
    // come. With triggers at 10 and 30 and the avatar at 25, the one at 10 counts. One at a
    // negative x never does, and with none the camera keeps its own framing.
    for (float latest = 0; const ZoomTrigger* zoom : chunk.GetAllInChildren<ZoomTrigger>())
        if (const float x = zoom->Owner().Position().x; x >= latest && x <= avatar.x) {
            latest = x;
            framing.AddOffset = zoom->AddOffset;
            framing.AddLookAt = zoom->AddLookAt;
        }
    studio.Aim(avatar + framing.PrimOffset + framing.AddOffset, avatar + framing.PrimLookAt + framing.AddLookAt, 60);
}

/// The chunk as the player meets it, step by step, and the whole of it from the side.
void ShootChunk(Studio& studio, const Template& recipe) {
    SceneObject& chunk = recipe.Instantiate();
    Place(chunk, ChunkRsc::Background, {-9, 0, 0});
    studio.RunSeconds(2);
    const float length = chunk.Get<Chunk>()->Endpoint->Position().x;

    SceneObject& avatar = Avatars::GetActiveRscModel()->Instantiate(&chunk);
    ContactSheet sheet(RunViews);
    for (int view = 0; view < RunViews; ++view) {
        // A chunk 48 long is shown from 3, 13, 23 and 33. The division is by the number of views,
        // not one less, so the last view stays well short of the end.
        const float x = 3 + (length - 8) * float(view) / RunViews;
        avatar.SetPose({x, 0, 0}, Player::StartRot);
        AimLikeRunCamera(studio, chunk, avatar.Position());
        sheet.Add(fmt::format("{} at {:.0f}", recipe.Name(), x), studio.Photograph(405, 720));
    }
    studio.Save(recipe.Name(), sheet.Compose());

    // The camera backs off in proportion to the length, so that a long chunk still fits: for one
    // 48 long it stands at x 24 and z -28.8. The avatar is still in the picture, where the last
    // view left it.
    studio.Aim({length / 2, 6, -length * 0.6f}, {length / 2, 0, 0}, 34);
    studio.Save(recipe.Name() + "-side", studio.Photograph(1620, 540));
    chunk.Destroy();
}

// Takes the first avatar of the theme. If there is none, the selection stays as it was.
void SelectAvatarOf(ThemeRsc theme) {
    for (int idx = 0; idx < Avatars::GetTotal(); ++idx)
        if (Avatars::GetDefinition(idx).Theme == theme)
            return Avatars::SetIdx(idx);
}

/// A short level in one theme: from the start, among obstacles, at the goal, and from further off.
void ShootTheme(Studio& studio, ThemeRsc theme, const std::string& name) {
    // Has to come before the avatar is instantiated, since the model is that of the active avatar.
    SelectAvatarOf(theme);
    SceneObject& set = SceneObject::Create("Set");
    Place(set, ChunkRsc::Background, {-9, 0, 0});
    Place(set, ChunkRsc::Background, {63, 0, 0});
    Place(set, PropRsc::StartingArea, {});
    // Each chunk starts where the one before it ends: the crushers at the origin, the challenge's
    // win at their endpoint, and the short chunk at the endpoint of that. The goal is the base for
    // the pickups and for two of the views.
    const Vector3 goal = Place(set, ChunkRsc::Crushers, {}).Get<Chunk>()->Endpoint->Position();
    Place(set, ChunkRsc::Short, Place(set, ChunkRsc::ChallengeWin, goal).Get<Chunk>()->Endpoint->Position());
    Place(set, PickupRsc::MegaCoin, goal + Vector3{17.5f, 0.5f, 0});
    Place(set, PickupRsc::Shield, goal + Vector3{16, 0.5f, 0});
    SceneObject& avatar = Avatars::GetActiveRscModel()->Instantiate({}, Player::StartRot, &set);
    const PlayerCamera framing;
    // Uses the plain framing of the camera, without regard to zoom triggers, and lets the scene
    // run before the picture is taken.
    const auto follow = [&](float x) {
        avatar.SetPosition({x, 0, 0});
        studio.Aim(avatar.Position() + framing.PrimOffset, avatar.Position() + framing.PrimLookAt, 60);
        studio.RunSeconds(3);
    };

    ContactSheet sheet(RunViews);
    for (const float x : {Player::StartPos.x, 8.2f, goal.x + 1.5f, goal.x + 12.5f}) {
        follow(x);
        sheet.Add(fmt::format("{} at {:.0f}", ToString(theme), x), studio.Photograph(450, 800));
    }
    studio.Save(name, sheet.Compose());

    ContactSheet wide(1);
    follow(17.5f);
    // Each theme has a foe of its own, whose resource name is the common one with the theme's name
    // appended. It is placed relative to the avatar, so the avatar must have been moved first.
    Resources::Load<Template>(ResourceNames::Get(PropRsc::Foe) + ToString(theme))
        ->Instantiate(avatar.Position() + Foe::TargetOffset, NoRotation, &set);
    wide.Add("Landscape, with the foe", studio.Photograph(1280, 600));
    studio.Aim({-7, 2.5f, -4}, {10, 0, 8}, 36);
    wide.Add("Towards the horizon", studio.Photograph(1280, 600));
    studio.Save(name + "-wide", wide.Compose());
    set.Destroy();
}

void Shoot(Studio& studio) {
    Settings::Init();
    // Far into an endless run, where no obstacle is left out.
    Settings::Mode = GameMode::Endless;
    LevelStream::ChunkTotal[0] = 100;
    AddWorld(SceneObject::Create("World"));
    // The chunks are shot with the avatar of the theme asked for. They come before the themes,
    // each of which selects another avatar and does not put this one back.
    SelectAvatarOf(studio.Asked().Theme);
    // A kind without a template is passed over, and so is the background, which is placed behind
    // every chunk anyway.
    for (const ChunkRsc kind : EnumValues<ChunkRsc>())
        if (const auto recipe = Resources::Load<Template>(ResourceNames::Get(kind));
            recipe && kind != ChunkRsc::Background && studio.Wants(recipe->Name()))
            ShootChunk(studio, *recipe);
    for (const ThemeRsc theme : EnumValues<ThemeRsc>())
        if (const std::string name = fmt::format("Theme{}", ToString(theme)); studio.Wants(name))
            ShootTheme(studio, theme, name);
}

const Subject Chunks("chunks", "Every chunk from the run camera and from the side, and every theme", Shoot);

} // namespace

/*
 * Runs the game headless for the subjects and turns what it shows into PNG files. Construction
 * writes a configuration into the scratch folder, starts the engine with it and registers the
 * content. After that, time passes only when a subject calls RunFrames or RunSeconds. Pictures
 * come either from the game's own cameras or from the studio's, which Aim places, and Save writes
 * them below the folder asked for.
 */
#include "Studio.h"

#include "content/Content.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

void Write(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    // Makes the folders on the way, so a picture's name may contain slashes, as in portrait/NAME.
    create_directories(file.parent_path(), error);
    if (!error)
        error = WriteFile(file, content).Code;
    if (error)
        throw FatalError(fmt::format("cannot write {}: {}", file.string(), error.message()));
}

LaunchOptions LaunchFor(const Brief& brief, const std::filesystem::path& scratch) {
    const std::filesystem::path config = scratch / "config.json";
    // Pictures must not depend on the network, and some show what the knockout camera recorded.
    Write(config, R"({"time": {"host": "", "daytimeHost": "", "connectionTest": ""}, "capture": {"headless": true}})");
    return {.DataDir = scratch,
            .ConfigFile = config,
            .Width = brief.Width,
            .Height = brief.Height,
            .Seed = brief.Seed,
            .Headless = true};
}

} // namespace

// The engine is set up from Wishes and not from brief, which has been moved from by then. This
// relies on Wishes being declared before Engine.
Studio::Studio(Brief brief, const std::filesystem::path& scratch)
    : Wishes(std::move(brief)), Engine(LaunchFor(Wishes, scratch)) {
    RegisterContent();
}

// Looks for the parts anywhere in the name, with case counting: Laser finds DebugLaser, laser does
// not.
bool Studio::Wants(std::string_view name) const {
    return Wishes.Only.empty() ||
           std::ranges::any_of(Wishes.Only, [&](const std::string& part) { return name.find(part) != name.npos; });
}

void Studio::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine.Frame();
}

void Studio::RunSeconds(float seconds) {
    // Rounds to the nearest whole frame. With frames of 1/60 s, 0.32 s would be 19 of them, and
    // less than half a frame runs none.
    RunFrames(int(std::lround(seconds / Runtime::HeadlessFrameTime)));
}

Camera& Studio::Lens() {
    if (!OwnCamera) {
        SceneObject& stand = SceneObject::Create("StudioCamera");
        OwnCamera = stand.Add<Camera>();
        // Disabled, so that it stays out of the game's own screenshots. Photograph captures it by
        // name.
        OwnCamera->SetEnabled(false);
        stand.AddChild("KeyLight").Add<Light>();
    }
    return *OwnCamera;
}

// The two points must differ, since the camera's direction is their difference. The light is
// turned last, because its angle follows from the camera's new rotation.
void Studio::Aim(Vector3 from, Vector3 at, float fieldOfView) {
    Camera& camera = Lens();
    camera.FieldOfView = fieldOfView;
    // Shadows reach twice as far as the subject, and at least 4: a distance of 5 gives 10, one of
    // 1.5 gives 4.
    camera.ShadowDistance = std::max(glm::distance(from, at) * 2, 4.f);
    camera.Owner().SetPose(from, LookRotation(at - from));
    // Over the photographer's left shoulder.
    camera.Owner().Child("KeyLight")->SetRotation(Euler(55, ToEuler(camera.Owner().Rotation()).y + 40, 0));
}

// Called before each capture, so a quality level set by the game in the meantime does not show in
// the pictures.
void Studio::ApplyDetail() const {
    Screen::SetQualityLevel(Wishes.LowDetail ? 0 : 1);
}

Image Studio::Photograph(int width, int height) {
    ApplyDetail();
    return Graphics::Capture(Lens(), width, height);
}

Image Studio::Screenshot() const {
    ApplyDetail();
    return Graphics::CaptureScreen();
}

void Studio::Save(std::string_view name, const Image& image) const {
    const std::filesystem::path file = Wishes.Folder / fmt::format("{}.png", name);
    Write(file, EncodePng(image));
    fmt::print("{}\n", file.string());
}

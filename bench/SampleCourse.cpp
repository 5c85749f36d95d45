/*
 * Shared setup for the benchmarks that need a scene to look at or a start without the network.
 * BenchOptions writes a small config into a temporary folder and points the launch at it.
 * BuildSampleCourse places a fixed scene and returns its camera, which has no target of its own
 * yet.
 */
#include "SampleCourse.h"

#include "content/kit/Solids.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace {

void Place(const MeshPtr& mesh, Vector3 position, MaterialPtr material = {}) {
    SceneObject& object = SceneObject::Create("Sample");
    object.SetPosition(position);
    object.Add<MeshRenderer>(mesh, std::move(material));
}

} // namespace

LaunchOptions BenchOptions() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tumblerun-draw-bench";
    const std::filesystem::path config = folder / "config.json";
    // The game asks the network for the time at its start; a benchmark has no business there.
    std::error_code error;
    // Both steps report through the same variable: if the folder cannot be made, the write is
    // skipped and the exception carries the first failure.
    create_directories(folder, error);
    if (!error)
        error = WriteFile(config, R"({"time": {"host": "", "daytimeHost": "", "connectionTest": ""}})").Code;
    if (error)
        throw FatalError(fmt::format("cannot write {}: {}", config.string(), error.message()));
    return {.DataDir = folder, .ConfigFile = config, .Headless = true};
}

Camera& BuildSampleCourse() {
    const auto water = Mesh::Make(Kit::Decal({{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}).Data());
    Place(water, {0, -1.6f, 0}, Material::Make(Shading::Water, Hex(0x1FB6E8)));
    const auto tile = Mesh::Make(Kit::RoundedBox({2, 0.5f, 2.5f}, 0.1f).Data());
    const auto ball = Mesh::Make(Kit::Sphere(0.3f, 16).Glossy().Data());
    // Twenty tiles, 2 long and 2 apart, meet edge to edge with their tops at y = 0. Each step adds
    // four balls at half its x, so the eighty balls stand in rows 1 apart, from x = -2 to 17.
    for (float x = -4; x < 36; x += 2) {
        Place(tile, {x, -0.25f, 0});
        for (const float z : {-2.f, -0.7f, 0.7f, 2.f})
            Place(ball, {x / 2, 0.5f, z});
    }
    SceneObject& stand = SceneObject::Create("Camera");
    stand.SetPose({-3.5f, 5.5f, 0}, Euler(45, 90, 0));
    return stand.Add<Camera>();
}

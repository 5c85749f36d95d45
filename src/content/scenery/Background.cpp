#include "content/scenery/Background.h"

#include "content/course/kit/Course.h"
#include "content/scenery/Scatter.h"
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/course/Chunk.h"
#include "game/gameplay/course/LevelStream.h"
#include "game/gameplay/course/LoadTrigger.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

constexpr int StreamId = 1;
/// Longer than the fog lets anyone see, so that the next chunk is laid out of sight.
constexpr float Length = 72;
constexpr float HomeX = -9; ///< Just behind the title stage.

/// The first stretch of scenery. It is there outside runs too, and changes with the selected avatar's theme.
class HomeScenery : public Component {
protected:
    void OnLateFrame() override {
        const ThemeRsc theme = Avatars::GetActiveDefinition().Theme;
        if (Shown && theme == ShownTheme)
            return;
        if (Shown)
            Shown->Destroy();
        ShownTheme = theme;
        Shown = Resources::Load<Template>(ResourceNames::Get(ChunkRsc::Background) + ToString(theme))
                    ->Instantiate(&Owner());
    }

private:
    Ref<SceneObject> Shown;
    ThemeRsc ShownTheme = ThemeRsc::Default;
};

void BuildBackground(SceneObject& root) {
    auto& chunk = root.Add<Chunk>();
    chunk.RscMesh = ChunkRsc::Background;
    chunk.Endpoint = root.AddChild("Endpoint", {Length, 0, 0});
    Course::AddGateVolume(root, "LoadTrigger", 0).Add<LoadTrigger>().StreamId = StreamId;
}

} // namespace

void RegisterBackground() {
    const std::string path = ResourceNames::Get(ChunkRsc::Background);
    Resources::Register(path, [] { return Template::Make("Background", BuildBackground); });
    Looks::Register(path, [] {
        return Looks().AddCustom([](const Theme& theme) { return Scatter(Landscape::Of(theme), Length); });
    });
}

void AddBackground(SceneObject& scene) {
    scene.AddChild("HomeScenery", {HomeX, 0, 0}).Add<HomeScenery>();

    auto& stream = scene.AddChild("Scenery").Add<LevelStream>();
    stream.Id = StreamId;
    stream.DefaultEndpoint = {HomeX + Length, 0, 0};
    // A choice, even from a table of one, would take a draw from the generator that two players share.
    stream.ChunkDebug = ChunkRsc::Background;
}

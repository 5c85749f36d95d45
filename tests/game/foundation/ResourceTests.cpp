/*
 * Checks how resource names become paths and how a theme's variant is chosen, loaded and let go.
 * Small templates are registered under the paths a test needs, before StartUp, and the avatar that
 * is set then decides the theme. Failed look-ups are judged by the errors they log.
 */
#include "engine/resources/Resources.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/foundation/resources/ThemedAsset.h"
#include "game/rewards/avatars/Avatars.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class ResourceTest : public GameTest {
protected:
    static constexpr int WinterAvatar = int(AvatarRsc::A045_Santa);

    void Register(const std::string& path) {
        // The path is captured by value, because the factory is called later, when the resource is
        // loaded.
        Resources::Register(path, [path] { return Template::Make(path, [](SceneObject&) {}); });
    }

    ThemedAsset& MakeThemed(const std::string& base) {
        // The base is set while the template is built, so the instance has it from the beginning.
        return Template("Themed", [&](SceneObject& root) { root.Add<ThemedAsset>().RscBase = base; })
            .InstantiateAs<ThemedAsset>();
    }
};

TEST_F(ResourceTest, EnumerationsNameTheirPaths) {
    EXPECT_EQ(ResourceNames::Get(ObstacleRsc::SliderMedSwyBoost), "Obstacles/SliderMedSwyBoost");
    EXPECT_EQ(ResourceNames::GetDef(AvatarRsc(85)), "Avatars/Definitions/A085_Donkey");
    // A chunk is named by its bare number, while the avatar above gets its enumerator's name.
    EXPECT_EQ(ResourceNames::Get(ChunkRsc(7)), "Chunks/7");

    EXPECT_FALSE(ResourceNames::IsValid(PropRsc::ErrorNotSet, &SceneObject::Create("Course").AddChild("Flag")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid resource ID ErrorNotSet on Course/Flag"));
}

TEST_F(ResourceTest, ThemedAssetFallsBackToTheDefaultVariant) {
    // Sled has both variants, Raft only the default, and Nothing is left unregistered, so the
    // three cases below are a match, a fallback and a failure. Only the failure may log an error.
    for (const char* path : {"Test/SledWinter", "Test/SledDefault", "Test/RaftDefault"})
        Register(path);
    StartUp();
    Avatars::SetIdx(WinterAvatar);

    EXPECT_EQ(MakeThemed("Test/Sled").ThemedMesh->Path(), "Themed/Test/SledWinter");
    EXPECT_EQ(MakeThemed("Test/Raft").RscString(), "Test/RaftDefault");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(MakeThemed("Test/Nothing").ThemedMesh);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("'Test/NothingDefault'")));
}

TEST_F(ResourceTest, PreloadedThemeIsReleasedOnlyByAnAvatarOfAnother) {
    Register("Obstacles/CrusherDefault");
    StartUp();
    ResourceNames::Preload(ThemeRsc::Default);
    // A weak pointer does not keep the template loaded, so it shows whether the preload still
    // holds it.
    const std::weak_ptr<Template> crusher = Resources::Load<Template>("Obstacles/CrusherDefault");

    Avatars::SetIdx(Avatars::ZonkGirlIdx);
    // Would free the template if the change of avatar had dropped the preload. The winter avatar
    // below must free it with no such call.
    Resources::UnloadUnused();
    EXPECT_FALSE(crusher.expired());
    Avatars::SetIdx(WinterAvatar);
    EXPECT_TRUE(crusher.expired());
}

} // namespace

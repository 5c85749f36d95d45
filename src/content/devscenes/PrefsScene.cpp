/*
 * Builds and registers a page of buttons that reset or set saved values. DebugPrefs is added
 * first, since the buttons call its member functions, and the builder then hands it the amount
 * field and the readout. Unlike the builders of the physics scenes, this one adds no start-up
 * object.
 */
#include "content/devscenes/DevPanel.h"
#include "content/devscenes/DevScenes.h"
#include "engine/scene/Scene.h"
#include "game/devtools/DebugPrefs.h"

using namespace Kit;

namespace {

Element<TextInput> AmountField(SceneObject& parent) {
    const auto field = TextField(parent, "IptAmount", "");
    // A localised hint would store a language, and this scene must leave the store to its buttons.
    const SceneObject& hint = field->Placeholder->Owner();
    // Switched off before the text is written, so that the LocText does not put its own words over
    // it.
    hint.Get<LocText>()->SetEnabled(false);
    hint.Get<Text>()->Value = "Amount or level";
    return field;
}

void BuildPrefs(SceneObject& scene) {
    auto& prefs = scene.AddChild("DebugPrefs").Add<DebugPrefs>();
    DevPanel panel = DevPanel::Page(scene, "Preferences", "Changes count once the game is loaded.");

    panel.Heading("Reset");
    panel.Buttons(3);
    // The first entry spells out std::pair and so fixes the element type as a const char* with a
    // member pointer; the braced entries convert to it. A handler added here must therefore have
    // the same signature. The group serves as the label and as part of the object's name: "Coins"
    // gives BtnResetCoins.
    for (const auto& [group, click] : {std::pair("Avatars", &DebugPrefs::ClkResetAvatars),
                                       {"Coins", &DebugPrefs::ClkResetCoins},
                                       {"Shields", &DebugPrefs::ClkResetShields},
                                       {"Challenge", &DebugPrefs::ClkResetChallenge},
                                       {"Quest", &DebugPrefs::ClkResetQuest},
                                       {"Timers", &DebugPrefs::ClkResetTimers},
                                       {"Stats", &DebugPrefs::ClkResetStats},
                                       {"Options", &DebugPrefs::ClkResetOptions},
                                       {"Cloud", &DebugPrefs::ClkResetCloud},
                                       {"Achievements", &DebugPrefs::ClkResetAchievements}})
        panel.Action(Format("BtnReset{0}", group), group).OnClick(prefs, click);
    // Kept out of the loop, as its colour differs and its name is not made from its label.
    panel.Action("BtnResetAll", "All, and quit", Palette::Leave).OnClick(prefs, &DebugPrefs::ClkResetAll);

    panel.Heading("Set");
    prefs.IptAmount = AmountField(panel.Body());
    panel.Buttons(2);
    panel.Action("BtnSetCoins", "Coins", Palette::Orange).OnClick(prefs, &DebugPrefs::ClkSetCoins);
    panel.Action("BtnSetShields", "Shields", Palette::Orange).OnClick(prefs, &DebugPrefs::ClkSetShields);
    panel.Action("BtnSetChallenge", "Levels won", Palette::Orange).OnClick(prefs, &DebugPrefs::ClkSetChallenge);
    panel.Action("BtnSetAvatars", "All avatars", Palette::Violet).OnClick(prefs, &DebugPrefs::ClkSetAvatars);

    prefs.TxtOutput = panel.Readout("TxtOutput", 2);
    panel.Buttons(1);
    panel.Action("BtnLoadGame", "Load the game", Palette::Go).OnClick(prefs, &DebugPrefs::ClkLoadGame);
}

} // namespace

void RegisterPrefsScene() {
    Scene::Register("DebugPrefs", BuildPrefs);
}

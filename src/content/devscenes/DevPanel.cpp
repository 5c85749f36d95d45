/*
 * Builds the control card of the developer scenes. Page and Dock differ in what lies behind the
 * card and where it stands; both hand it to the private constructor, which sets up the column and
 * the heading. Later calls add their rows to that column, so the order of the calls is the order
 * on the screen. Two small components work in the late frame: one renews a text and the other
 * keeps a docked card in its place.
 */
#include "content/devscenes/DevPanel.h"

#include "content/screens/Interface.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

using namespace Kit;

namespace {

constexpr float CardWidth = 1000;
constexpr float Margin = 44;
constexpr float Gap = 20;
constexpr float ActionHeight = 104;
constexpr float LineHeight = 46;

/// Keeps its object's text up to date.
class Watcher : public Component {
public:
    // The function is kept for the life of the component and called each frame, so it should be
    // quick, and what it refers to has to last as long.
    explicit Watcher(std::function<std::string()> read) : Read(std::move(read)) {}

protected:
    void OnLateFrame() override { Owner().Get<Text>()->Value = Read(); }

private:
    std::function<std::string()> Read;
};

/// Stands a card on the foot of the screen, and moves it into the corner when the screen is on its side.
class Docked : public Component {
protected:
    void OnLateFrame() override {
        // The orientation is asked for each frame, so the card follows when the device is turned
        // or the window changes shape.
        const bool upright = Screen::Orientation() == ScreenOrientation::Portrait;
        // Only the place and the width are set here. The height is passed back as it was, because
        // it depends on the rows in the card.
        Owner().Get<RectTransform>()->Place(upright ? Anchor::Bottom : Anchor::BottomRight, {upright ? 0 : -40, 56},
                                            {CardWidth, Owner().Get<RectTransform>()->SizeDelta.y});
        // On a wide screen the card is drawn at three quarters, so its width of 1000 takes up 750.
        Owner().SetLocalScale(Vector3{upright ? 1 : 0.75f});
    }
};

SceneObject& AddDevCanvas(SceneObject& scene) {
    // Below the game's own screens, where a scene has them.
    return AddCanvas(scene, "DevCanvas", -1);
}

} // namespace

DevPanel::DevPanel(SceneObject& safe, SceneObject& card, std::string title, std::string note) : Safe(safe), Card(card) {
    auto& column = *card.Get<ColumnLayout>();
    column.Padding = Edges::All(Margin);
    column.Spacing = 30;
    const auto head = Column(card, 4);
    PlainLabel(head, std::move(title), OnCard(60)).High(76);
    PlainLabel(head, std::move(note), Note(32));
}

DevPanel DevPanel::Page(SceneObject& scene, std::string title, std::string note) {
    SceneObject& canvas = AddDevCanvas(scene);
    // The backdrop is added before the safe panel so that it lies behind the card.
    Backdrop(canvas);
    SceneObject& safe = SafePanel(Panel(canvas, "Page"));
    return {safe, Kit::Card(safe, CardWidth), std::move(title), std::move(note)};
}

DevPanel DevPanel::Dock(SceneObject& scene, std::string title, std::string note) {
    SceneObject& safe = SafePanel(Panel(AddDevCanvas(scene), "Dock"));
    SceneObject& card = Kit::Card(safe, CardWidth);
    card.Add<Docked>();
    return {safe, card, std::move(title), std::move(note)};
}

void DevPanel::Heading(std::string text) const {
    PlainLabel(Card, std::move(text), OnCard(38).Aligned(Anchor::BottomLeft)).High(48);
}

void DevPanel::Buttons(int columns) {
    // There is one gap fewer than there are columns, so one is added before dividing and taken off
    // each share. For three columns, (1000 - 88 + 20) / 3 - 20 is about 290.7, and three of these
    // with two gaps fill the 912 inside the margins. The number of columns must be at least 1.
    const float width = (CardWidth - 2 * Margin + Gap) / float(columns) - Gap;
    const auto grid = Kit::Grid(Card, columns, {width, ActionHeight}, Gap);
    grid->Spacing.y = Gap + 12;
    grid->Padding.Bottom = 12;
    // Later actions go into this grid, and the earlier one keeps its buttons. A second call
    // therefore starts a new block further down the card.
    Grid = &grid.Object();
}

// The button goes into the latest grid. The pointer is null until Buttons has been called, so that
// call has to come first.
Element<Button> DevPanel::Action(std::string name, std::string label, Color color) const {
    const auto button = BlankButton(*Grid, std::move(name), color, {}, 40);
    PlainLabel(FaceOf(button), std::move(label), OnColor(color, 36)).Inset(Edges::Sides(18, 10));
    return button;
}

void DevPanel::KeyAction(std::string name, std::string label, Key key, Color color) const {
    Action(std::move(name), std::move(label), color).OnClick(Card, [key] {
        // The press and the release are both fed in one click. Without the release the key would
        // count as held from then on.
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
    });
}

void DevPanel::ResetAction() const {
    // The name is looked up at the click, so the same action serves any scene.
    Action("BtnReset", "Start again", Palette::Leave).OnClick(Card, [] { Scene::Load(Scene::CurrentName()); });
}

Element<Text> DevPanel::Readout(std::string name, int lines, Vector2 alignment) const {
    // One line makes a well 86 high and two make it 132. The fixed 40 covers the inset of 18 above
    // and below, with 4 to spare.
    const auto well = Plate(Card, Palette::Well, 32).High(40 + LineHeight * float(lines));
    return PlainLabel(well, "", OnCard(34).Aligned(alignment)).Named(std::move(name)).Inset(Edges::Sides(30, 18));
}

void DevPanel::Watch(std::string name, std::function<std::string()> read) const {
    // The watcher goes onto the text's own object, because that is where it looks for the Text to
    // write.
    Readout(std::move(name)).Object().Add<Watcher>(std::move(read));
}

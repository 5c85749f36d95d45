/*
 * Drives the UI through simulated taps, drags, touches and keys, then checks screen rectangles,
 * callbacks and drawn pixels. The fixture starts the engine and makes a canvas; its helpers hang
 * boxes and controls under that canvas, and buttons made with them add to one shared click
 * counter. Layout and drawing are brought up to date by running frames, so a test changes the
 * scene, runs frames and then looks. Positions are measured from the bottom left of the screen.
 */
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "support/EngineTest.h"

namespace {

/// A canvas whose units are the pixels of a 540 x 960 screen.
class UiTest : public EngineTest {
protected:
    // Also called from within a test that stops the engine to change the platform. It must
    // therefore build everything again from nothing, replacing the old Root.
    void SetUp() override {
        StartEngine();
        Root = SceneObject::Create("Canvas");
        Root->Add<Canvas>();
    }

    static SceneObject& Box(SceneObject& parent, std::string name, Vector2 corner = {}, Vector2 size = Vector2{100}) {
        SceneObject& box = parent.AddChild(std::move(name));
        box.Add<RectTransform>().Place(Anchor::BottomLeft, corner, size);
        return box;
    }

    template <class T>
    static T& Control(SceneObject& box) {
        // The image gives the control something for a press to land on; the clear Blocker image
        // further down shows that even an invisible one catches taps.
        box.Add<UiImage>();
        return box.Add<T>();
    }

    Button& CountingButton(SceneObject& box) {
        auto& button = Control<Button>(box);
        // The handlers add to the same member, so twenty rows can be checked with one number.
        // GoogleTest makes a new fixture for every test, which starts the count at zero.
        button.OnClick.Add(button, [this] { ++Clicks; });
        return button;
    }

    static void ExpectAt(const SceneObject& object, Vector2 min, Vector2 max) {
        const Rect rect = object.Get<RectTransform>()->ScreenRect();
        EXPECT_LT(glm::distance(rect.Min, min) + glm::distance(rect.Max, max), 0.01f)
            << object.Name << " spans " << rect.Min.x << ", " << rect.Min.y << " to " << rect.Max.x << ", "
            << rect.Max.y;
    }

    Ref<SceneObject> Root;
    int Clicks = 0;
};

} // namespace

TEST_F(UiTest, AnchorsFollowTheScaledScreenBothWaysUp) {
    Root->Add<CanvasScaler>();
    SceneObject& panel = Box(*Root, "Panel");
    panel.Get<RectTransform>()->Stretch({10, 20, 30, 40});
    SceneObject& badge = Box(panel, "Badge");
    badge.Get<RectTransform>()->Place(Anchor::TopRight, {-10, -20}, {200, 100});
    RunFrames();
    // One unit is half a pixel here. The insets run left, bottom, right, top, so the panel spans
    // 10 / 2 = 5 to 540 - 30 / 2 = 525 across. The badge's right edge is 525 - 10 / 2 = 520.
    ExpectAt(panel, {5, 10}, {525, 940});
    ExpectAt(badge, {420, 880}, {520, 930});

    Screen::Resize(1600, 960);
    badge.SetLocalScale(Vector3{2});
    RunFrames();
    // The unit is still half a pixel on the wide screen. Doubling the badge grows it from its
    // anchored top right corner: the right edge is 1600 - 15 - 5 = 1580, and the left one 200
    // pixels before it.
    ExpectAt(badge, {1380, 830}, {1580, 930});
}

TEST_F(UiTest, NestedGroupsShareRoomAndFitTheirContent) {
    SceneObject& column = Box(*Root, "Column", {}, {400, 0});
    auto& layout = column.Add<ColumnLayout>();
    layout.Padding = Edges::All(10);
    layout.Spacing = 5;
    layout.FillAcross = true;
    column.Add<ContentFitter>();

    SceneObject& row = Box(column, "Row");
    row.Add<RowLayout>();
    SceneObject& icon = Box(row, "Icon", {}, {50, 40});
    SceneObject& filler = Box(row, "Filler", {}, {0, 20});
    filler.Add<LayoutElement>().FlexibleWidth = 1;
    // An inactive child takes neither height nor spacing. If it did, the column would come out
    // taller than 300.
    Box(column, "Hidden").SetActive(false);
    auto& collapsible = Box(column, "Collapsible").Add<LayoutElement>();
    collapsible.MinHeight = 30;
    SceneObject& grid = Box(column, "Grid");
    grid.Add<GridLayout>();
    for (int i = 0; i < 4; ++i)
        Box(grid, "Cell");

    RunFrames();
    // The height is 10 + 40 + 5 + 30 + 5 + 200 + 10 = 300. The grid needs 200 because three cells
    // of 100 fit the inner width of 380, which leaves the fourth centred on a second row. The
    // filler takes the 380 - 50 = 330 beside the icon.
    ExpectAt(column, {0, 0}, {400, 300});
    ExpectAt(icon, {10, 250}, {60, 290});
    ExpectAt(filler, {60, 260}, {390, 280});
    ExpectAt(*grid.Children().back(), {150, 10}, {250, 110});

    // A child of no height still keeps the spacing around it, unlike the hidden one, so the column
    // loses 30 and not 35.
    collapsible.MinHeight = 0;
    // The offset is added to the place the layout gives, so the icon's left edge goes from 10 to
    // 17.
    icon.Get<RectTransform>()->AnchoredPosition = {7, 0};
    RunFrames();
    ExpectAt(icon, {17, 220}, {67, 260});

    // For a language that reads from the right the cells are mirrored across the column, and the nudge is kept.
    row.Get<RowLayout>()->FromRight = true;
    grid.Get<GridLayout>()->FromRight = true;
    RunFrames();
    // Mirroring puts the icon at 340 to 390, and the nudge still moves it 7 to the right, not to
    // the left.
    ExpectAt(icon, {347, 220}, {397, 260});
    ExpectAt(filler, {10, 230}, {340, 250});
    ExpectAt(*grid.Children().front(), {250, 110}, {350, 210});
}

TEST_F(UiTest, AFittedTextGrowsToHoldItsLines) {
    SceneObject& box = Box(*Root, "Body", {}, {300, 10});
    auto& text = box.Add<Text>();
    text.Value = "Hold to run and let go to stop";
    EXPECT_TRUE(text.Overflows());

    box.Add<ContentFitter>();
    RunFrames();
    EXPECT_FALSE(text.Overflows());
    // The box must grow in height to hold the wrapped lines; shrinking the letters to fit would
    // also end the overflow, but fails here.
    EXPECT_EQ(text.Typeset().Size, text.Size);
    EXPECT_GT(text.Typeset().LineCount, 1);
}

TEST_F(UiTest, AButtonClicksOnlyWhenPressedAndReleasedOnItAndFreeToAnswer) {
    SceneObject& panel = Box(*Root, "Panel");
    auto& group = panel.Add<CanvasGroup>();
    Button& button = CountingButton(Box(panel, "Go"));
    Tap("Panel/Go");
    EXPECT_EQ(Clicks, 1);

    Drag({50, 50}, {300, 300});
    Drag({300, 300}, {50, 50});
    // Any one of the three switches is enough to stop a click, so they are turned off one at a
    // time and restored. Clicks is checked once at the end, still 1 from the first tap.
    for (bool* permission : {&button.Interactable, &group.Interactable, &group.BlocksRaycasts}) {
        *permission = false;
        TapAt({50, 50});
        *permission = true;
    }
    SceneObject& front = SceneObject::Create("Front");
    front.Add<Canvas>().SortOrder = 1;
    front.AddChild("Blocker").Add<UiImage>().Tint = Colors::Clear;
    EXPECT_FALSE(CanTap("Go"));
    TapAt({50, 50});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UiTest, SelectionLastsUntilAPressElsewhereOrTheControlGoes) {
    SceneObject& box = Box(*Root, "Go");
    const Button& button = CountingButton(box);
    // Destroying comes last because the box and the button are gone after it. The first two
    // endings leave the box to be used again.
    const std::function<void()> endings[] = {[&] { Hold(); }, [&] { box.SetActive(false); }, [&] { box.Destroy(); }};
    for (const auto& ending : endings) {
        box.SetActive(true);
        Tap("Go");
        EXPECT_EQ(Ui::Selected(), &button);
        ending();
        Release();
        EXPECT_EQ(Ui::Selected(), nullptr);
    }
}

TEST_F(UiTest, ASecondFingerClicksUnlessCancelledOrAtOnceWithAnother) {
    StopEngine();
    Launch.Platform = Device::IPhone;
    SetUp();
    CountingButton(Box(*Root, "Go"));
    // This finger stays down away from the button for the rest of the test, which makes the
    // touches fed below additional ones.
    Hold();
    for (const TouchPhase ending : {TouchPhase::Ended, TouchPhase::Cancelled}) {
        Input::FeedTouch(1, TouchPhase::Began, {50, 50});
        Input::FeedTouch(1, ending, {50, 50});
        RunFrames(2);
        // The ended touch raises the count to 1, and the cancelled one must leave it there. Both
        // begin and finish between two frames, so a short touch must not be lost.
        EXPECT_EQ(Clicks, 1);
    }

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {1, 2})
            Input::FeedTouch(finger, phase, {50, 50});
        RunFrames();
    }
    EXPECT_EQ(Clicks, 2);
}

TEST_F(UiTest, TogglesAndSlidersReportOnlyThePlayersChanges) {
    auto& toggle = Control<Toggle>(Box(*Root, "Toggle"));
    toggle.OnMark = toggle.Owner().AddChild("Tick");
    auto& slider = Control<Slider>(Box(*Root, "Slider", {100, 200}, {200, 50}));
    slider.MaxValue = 4;
    slider.WholeNumbers = true;
    std::vector<float> heard;
    // Negative numbers mark the toggle, so its entries cannot be mistaken for slider values, which
    // run from 0 to 4.
    toggle.OnValueChanged.Add(toggle, [&](bool on) { heard.push_back(on ? -1 : -2); });
    slider.OnValueChanged.Add(slider, [&](float value) { heard.push_back(value); });

    toggle.IsOn = true;
    slider.Value = 1;
    Tap("Toggle");
    Drag({200, 220}, {500, 600});
    // The two assignments from code are not heard. The press at x 200 is halfway along the slider,
    // giving 2, and the drag passes 3 and stops at 4 although it ends well outside the control.
    EXPECT_THAT(heard, testing::ElementsAre(-2, 2, 3, 4));
    EXPECT_FALSE(toggle.OnMark->IsActive());
}

TEST_F(UiTest, AListScrollsByDragWheelAndBarWithoutClickingItsRows) {
    SceneObject& viewport = Box(*Root, "List", {0, 300}, {200, 300});
    viewport.Add<RectClip>();
    auto& view = Control<ScrollView>(viewport);
    SceneObject& content = Box(viewport, "Content");
    view.Content = content.Get<RectTransform>()->Place(Anchor::TopLeft, {}, {200, 0});
    view.Bar = Control<Scrollbar>(Box(*Root, "Bar", {200, 300}, {20, 300}));
    content.Add<ColumnLayout>();
    content.Add<ContentFitter>();
    for (int i = 0; i < 20; ++i)
        CountingButton(Box(content, "Row"));
    // A reference, so every later check reads the current scroll position.
    const float& offset = view.Content->AnchoredPosition.y;
    RunFrames(2);

    // Rows reach below the viewport, whose lower edge is at 300, but the clip must keep them from
    // being hit there.
    TapAt({100, 250});
    Drag({100, 410}, {100, 490});
    EXPECT_EQ(Clicks, 0);
    const float released = offset;
    RunSeconds(3);
    // The list glides on after the finger lifts, by more than 50.
    EXPECT_GT(offset, released + 50);

    view.Bar->Value = 1;
    RunFrames();
    Input::FeedWheel(-2);
    RunSeconds(1);
    EXPECT_NEAR(offset, 2 * view.WheelStep, 1);

    TapAt({210, 301});
    // Twenty rows of 100 in a viewport of 300 leave 1700 to scroll. A press at the foot of the bar
    // goes to that end, and a drag past it must settle back there.
    EXPECT_FLOAT_EQ(offset, 1700);
    Drag({100, 310}, {100, 590});
    RunSeconds(2);
    EXPECT_FLOAT_EQ(offset, 1700);
    Tap("Row");
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UiTest, ATextFieldEditsByCharacterAndKeepsTheKeysToItself) {
    auto& field = Control<TextInput>(Box(*Root, "Field", {}, {500, 80}));
    field.Label = Box(field.Owner(), "Label", {}, {500, 80}).Add<Text>();
    field.CharacterLimit = 5;
    Type("lost");
    Tap("Field");
    Type("aя\n語");
    PressKey(Key::LeftArrow);
    PressKey(Key::Backspace);
    Type("12345");
    // Text typed before the field is selected is ignored, and the newline is dropped. The arrow
    // moves before 語 and Backspace removes я whole, leaving two characters, so three of the five
    // digits fit the limit.
    EXPECT_EQ(field.Label->Value, "a123語");

    Input::FeedKey(Key::L, true);
    RunFrames();
    EXPECT_FALSE(Input::KeyHeld(Key::L));
    PressKey(Key::Return);
    // The key was never let go: the field hid it while being edited, and Return ends the editing.
    EXPECT_TRUE(Input::KeyHeld(Key::L));
}

TEST_F(UiTest, DrawsInOrderClippedFilledFadedAndOutlined) {
    Root->AddChild("Paper").Add<UiImage>().Tint = Colors::Black;
    SceneObject& window = Box(*Root, "Window");
    window.Add<RectClip>();
    window.Add<CanvasGroup>().Alpha = 0.5f;
    Box(window, "Wide", {}, {300, 100}).Add<UiImage>();
    auto& dial = Box(*Root, "Dial", {0, 200}).Add<UiImage>();
    dial.FillMethod = UiImage::Fill::Radial;
    dial.FillAmount = 0.25f;
    auto& stroke = Box(*Root, "Stroke", {0, 400}, {400, 400}).Add<Text>();
    stroke.Value = "I";
    stroke.Size = 200;
    stroke.OutlineWidth = 0.1f;
    stroke.OutlineColor = Hex(0x400000);
    RunFrames();

    const Image screen = Graphics::CaptureScreen();
    const std::array<int, 3> redAt[] = {{50, 50, 128}, {150, 50, 0},    {75, 275, 255}, {25, 275, 0},
                                        {75, 225, 0},  {200, 600, 255}, {225, 600, 64}, {245, 600, 0}};
    // Image rows count from the top while the points are given from the bottom, so y is turned
    // over.
    for (const auto& [x, y, red] : redAt)
        EXPECT_NEAR(screen.At(x, screen.Height - 1 - y).R, red, 2) << "at " << x << ", " << y;
}

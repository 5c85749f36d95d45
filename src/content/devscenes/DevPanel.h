#pragma once

#include "content/screens/kit/Dialog.h"
#include "engine/input/Key.h"

/// The card that holds a developer scene's controls, from the top down. Its labels are plain English.
class DevPanel {
public:
    /// In the middle of a backdrop.
    static DevPanel Page(SceneObject& scene, std::string title, std::string note);
    /// Out of the way of the world: at the foot of an upright screen, and at the side of a wide one.
    static DevPanel Dock(SceneObject& scene, std::string title, std::string note);

    SceneObject& Body() const { return Card; }
    /// Covers the safe area, behind the card.
    SceneObject& Ground() const { return Safe; }

    void Heading(std::string text) const;
    /// Begins a grid for the buttons that follow.
    void Buttons(int columns);
    Kit::Element<Button> Action(std::string name, std::string label, Color color = Palette::Plain) const;
    /// A button that presses a key, for a rig that is worked by keys.
    void KeyAction(std::string name, std::string label, Key key, Color color = Palette::Plain) const;
    /// A button that loads the scene afresh.
    void ResetAction() const;

    /// A sunken text of that many lines, for code to write.
    Kit::Element<Text> Readout(std::string name, int lines = 1, Vector2 alignment = Anchor::Centre) const;
    /// A line that shows, every frame, what `read` returns.
    void Watch(std::string name, std::function<std::string()> read) const;

private:
    DevPanel(SceneObject& safe, SceneObject& card, std::string title, std::string note);

    SceneObject& Safe;
    SceneObject& Card;
    SceneObject* Grid = nullptr;
};

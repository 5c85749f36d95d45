#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

class Text;
class TweenCollection;

/// A text over the screen for debugging, shown and hidden by a key. The static operations write to the overlay that
/// was created last, and do nothing while there is none.
class TextOsd : public Component {
public:
    Ref<Text> TxtOsd;
    Ref<TweenCollection> TwnOsd;
    Key ToggleKey = Key::O;
    bool Onscreen = false;

    void ClkToggle();
    /// Has it drawn above its siblings.
    void SendToTop();

    static void Set(std::string_view text);
    static void Append(std::string_view text);
    static void AppendLine(std::string_view text);
    static void Clear() { Set({}); }
    /// Destroys the object of the overlay's text.
    static void Deactivate();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static inline Ref<Text> TxtOsdLink;
};

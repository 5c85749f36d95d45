#pragma once

#include "content/screens/kit/Controls.h"
#include "content/screens/kit/Motion.h"
#include "game/menus/BackMenu.h"

namespace Kit {

/// A white card under a title ribbon, which pops in over the dimmed world and grows to fit what is put in `Body`.
class Dialog {
public:
    Dialog(SceneObject& root, std::string titleKey, Color color = Palette::Plain);

    /// Adds the round close button. It and the back key both call `operation`.
    template <class Menu, class Operation>
    void CloseBy(Menu& menu, Operation operation) const {
        CloseButton().OnClick(menu, operation);
        menu.EvtBack.Add(menu, operation);
    }

    /// The usual way out: the close button and the back key play the card out, and `operation` follows.
    template <class Menu, class Operation>
    void LeaveThen(Menu& menu, Operation operation) const {
        CloseButton().OnClick(Motion, &TweenCollection::RunTweenOuts);
        menu.EvtBack.Add(Motion, &TweenCollection::RunTweenOuts);
        Motion.OutEvent.Add(menu, operation);
    }

    Element<Button> CloseButton() const;

    TweenCollection& Motion;
    Element<ColumnLayout> Body;
    Element<LocText> Title;
};

/// A raised board in `color` that covers `parent`, with the text of `key` on it in letters `size` high.
Element<LocText> Signboard(SceneObject& parent, std::string key, Color color, float size);

/// A bare white card with its shadow, which grows to fit the column that it is. Where that is too tall for the screen,
/// the card is shown smaller.
Element<ColumnLayout> Card(SceneObject& parent, float width = 920);

} // namespace Kit

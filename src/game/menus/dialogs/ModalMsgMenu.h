#pragma once

#include "game/foundation/events/EventEnums.h"
#include "game/menus/BackMenu.h"

class LocText;
class Scrollbar;
class Text;

/// A message box: a title and a scrolling body.
class ModalMsgMenu : public BackMenu {
public:
    ModalMsgId Id = ModalMsgId::None; ///< Who opened it, and is told when it closes.
    Ref<Scrollbar> ScbBody;
    Ref<Text> TxtTitle;
    Ref<Text> TxtBody;

    void SetId(ModalMsgId id) { Id = id; }
    /// Shows localised texts; an empty key leaves its part blank.
    void SetKeys(const std::string& title, const std::string& body);
    /// Shows texts as they are.
    void SetText(const std::string& title, const std::string& body);
    void ScrollToTop();
    void Deactivate();
    /// Closes it unanswered: whoever opened it is not told, so it does not count as read.
    void Withdraw();

private:
    Ref<LocText> LocTitle;
    Ref<LocText> LocBody;
};

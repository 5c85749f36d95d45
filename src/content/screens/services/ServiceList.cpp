/*
 * The common frame of the service lists: a dialog that destroys its screen once left, and a
 * scrolling list with a notice over it. AddList has to run before Rows or Clear, which use what it
 * stores.
 */
#include "content/screens/services/ServiceList.h"

#include "content/screens/services/ServiceScreens.h"

using namespace Kit;

Dialog ServiceList::AddDialog(std::string titleKey, Color color) {
    const Dialog dialog(AddServiceCanvas(Owner()), std::move(titleKey), color);
    dialog.LeaveThen(*this, [this] { Owner().Destroy(); });
    return dialog;
}

void ServiceList::AddList(SceneObject& body) {
    const auto list = ScrollList(body, 1040, 18);
    List = list;
    Notice = Label(list, "Wait", Note(52)).Named("TxtNotice").Inset(Edges::All(60));
}

void ServiceList::Clear(std::string noticeKey) {
    for (SceneObject* row : Rows().Children()) {
        // Hidden first, so that an old row takes no place among the new ones even if its
        // destruction comes later.
        row->SetActive(false);
        row->Destroy();
    }
    List->Content->AnchoredPosition.y = 0;
    Notice->Owner().SetActive(!noticeKey.empty());
    if (!noticeKey.empty())
        Notice->SetKey(std::move(noticeKey));
}

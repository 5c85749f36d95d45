#pragma once

#include "content/screens/kit/Dialog.h"
#include "game/menus/BackMenu.h"

/// A screen of the local game services: a dialog round a list that is filled when the service has answered.
class ServiceList : public BackMenu {
protected:
    /// Builds the dialog on a canvas of its own. What is put in its body goes above the list.
    Kit::Dialog AddDialog(std::string titleKey, Color color);
    void AddList(SceneObject& body);

    SceneObject& Rows() const { return List->Content->Owner(); }
    /// Empties the list, and shows the text of `noticeKey` in its place.
    void Clear(std::string noticeKey = {});

private:
    Ref<ScrollView> List;
    Ref<LocText> Notice;
};

#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"

namespace Kit {

/// The component of that type on an object, added first if there is none.
template <class T>
T& Ensure(SceneObject& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}

/// An interface element while a screen is being built: a handle on its main component `T` whose operations chain.
/// It stands for its object where a parent is wanted, and for its component where a screen's field is set.
template <class T>
class Element {
public:
    explicit Element(T& component) : Main(&component) {}

    T* operator->() const { return Main; }
    T& operator*() const { return *Main; }
    SceneObject& Object() const { return Main->Owner(); }
    operator SceneObject&() const { return Object(); }
    operator Ref<T>() const { return Main; }
    operator Ref<SceneObject>() const { return Object(); }
    RectTransform& Frame() const { return Ensure<RectTransform>(Object()); }

    /// Puts its centre `position` away from a point of its parent.
    Element At(Vector2 anchor, Vector2 position = {}) const {
        Frame().AnchorMin = Frame().AnchorMax = anchor;
        Frame().AnchoredPosition = position;
        return *this;
    }

    Element Sized(float width, float height) const {
        At(Frame().AnchorMin == Frame().AnchorMax ? Frame().AnchorMin : Anchor::Centre, Frame().AnchoredPosition);
        Frame().SizeDelta = {width, height};
        Wants().PreferredWidth = width;
        return High(height);
    }

    /// Covers its parent but for the margins.
    Element Inset(Edges margins) const {
        Frame().Stretch(margins);
        return *this;
    }

    /// In a layout: exactly this high.
    Element High(float height) const {
        Wants().MinHeight = Wants().PreferredHeight = height;
        return *this;
    }

    /// In a layout: takes a share of the width that is left.
    Element Flexible(float share = 1) const {
        Wants().PreferredWidth = 0;
        Wants().FlexibleWidth = share;
        return *this;
    }

    /// In a layout: keeps to its own anchors.
    Element Loose() const {
        Wants().IgnoreLayout = true;
        return *this;
    }

    Element Named(std::string name) const {
        Object().Name = std::move(name);
        return *this;
    }

    Element Hidden() const {
        Object().SetActive(false);
        return *this;
    }

    /// Binds a button's click; see `CallbackList::Add`.
    template <class Target, class Operation>
    Element OnClick(Target& target, Operation operation) const {
        Main->OnClick.Add(target, operation);
        return *this;
    }

    /// Binds a change of a toggle, slider or text input.
    template <class Target, class Operation>
    Element OnChange(Target& target, Operation operation) const {
        Main->OnValueChanged.Add(target, operation);
        return *this;
    }

private:
    LayoutElement& Wants() const { return Ensure<LayoutElement>(Object()); }

    T* Main;
};

/// An empty element that covers its parent.
Element<RectTransform> Panel(SceneObject& parent, std::string name);
/// Makes the root of a screen's template cover the canvas, and returns the part of it that no notch hides.
Element<RectTransform> SafePanel(SceneObject& root);

/// A point to hang elements on, which lies elsewhere on a screen on its side and may be smaller there.
Element<RectTransform> Spot(SceneObject& parent, Vector2 anchor, Vector2 portrait, Vector2 landscape,
                            float landscapeScale = 1);

/// Its children one below the other, each as wide as the column.
Element<ColumnLayout> Column(SceneObject& parent, float spacing = 28);
/// Its children side by side and centred.
Element<RowLayout> Row(SceneObject& parent, float spacing = 28);
Element<GridLayout> Grid(SceneObject& parent, int columns, Vector2 cell, float spacing = 28);

} // namespace Kit

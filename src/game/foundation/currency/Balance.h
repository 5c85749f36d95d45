#pragma once

#include "engine/scene/Ref.h"

#include <string_view>

class Text;
class TweenCollection;

/// What the currencies have in common: a stored amount with a cap, and the counter on the screen that shows it.
struct Balance {
    int& Total;
    int Cap;
    std::string_view Key;  ///< In the preferences.
    std::string_view Name; ///< In the plural, for the log.
    Ref<Text> Label;       ///< Of the counter that was created last.
    Ref<TweenCollection> Pulse;

    int Stored() const;
    void Store() const;
    void Add(int num);
    void Subtract(int num);
    bool CanSubtract(int num) const { return Total >= num; }
    void Refresh(bool animate) const;
};

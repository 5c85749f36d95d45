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
    int Promised = 0; ///< Won, and stored already, but yet to be handed over by a shower.

    int Stored() const;
    void Store() const;
    void Add(int num);
    /// Stores `num` more at once; `Deliver` hands them over later.
    void Promise(int num);
    /// Takes back what was promised and is not yet delivered.
    void Withdraw(int num);
    /// Hands over what was promised: it reaches `Total`, and is stored once. Anything beyond the promise is added.
    void Deliver(int num);
    void Subtract(int num);
    bool CanSubtract(int num) const { return Total >= num; }
    void Refresh(bool animate) const;
};

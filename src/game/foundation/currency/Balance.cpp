/*
 * Keeps three figures in step: `Total`, which can be spent and is shown, `Promised`, which is
 * still on its way, and the stored amount, which is the two together. Each change ends in Store,
 * so the preferences never lag behind.
 */
#include "game/foundation/currency/Balance.h"

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/SaturatingAdd.h"

int Balance::Stored() const {
    // A debt would bar the player even from what is free.
    return std::max(SecurePrefs::GetInt(Key), 0);
}

void Balance::Store() const {
    // With a total of 999,990, a promise of 20 and a cap of 999,999, the stored amount is 999,999.
    SecurePrefs::SetInt(Key, std::min(SaturatingAdd(Total, Promised), Cap));
}

void Balance::Add(int num) {
    Total = std::min(SaturatingAdd(Total, num), Cap);
    Store();
    Refresh(true);
}

void Balance::Promise(int num) {
    Promised = SaturatingAdd(Promised, std::max(num, 0));
    Store();
}

void Balance::Withdraw(int num) {
    // The clamp keeps the promise from going below 0 and ignores a negative `num`.
    Promised -= std::clamp(num, 0, Promised);
    Store();
}

void Balance::Deliver(int num) {
    // Must come before Add, which stores. With a total of 100 and a promise of 30, delivering 30
    // leaves 130 stored as before; in the other order 160 would be written.
    Promised -= std::clamp(num, 0, Promised);
    Add(num);
}

void Balance::Subtract(int num) {
    if (!CanSubtract(num)) {
        LogWrap::LogErrorFormat("Could not subtract {0} {2} from current total of {1}.", num, Total, Name);
        return;
    }
    // Negated in 64 bits, because the lowest int has no positive counterpart in 32.
    Total = SaturatingAdd(Total, -std::int64_t(num));
    Store();
    Refresh(false);
}

void Balance::Refresh(bool animate) const {
    // The balance can change while no counter has been created, so both references may be empty.
    if (Label)
        Label->Value = std::to_string(Total);
    if (animate && Pulse)
        Pulse->RunTweenLoops();
}

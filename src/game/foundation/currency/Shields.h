#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Balance.h"

class AudioSource;
class ShieldEventArgs;

/// The stock of shields, for any code at any time. As a component, on a text with the equip sound's source beside it,
/// it is the counter. Each enabled counter takes a shield when a run starts, so only one may be enabled then.
class Shields : public Component {
public:
    static constexpr int MaxShields = 999'999;

    static inline int Total = 0;
    static inline bool UseShield = false; ///< The next run starts with a shield.
    Ref<TweenCollection> TwnShieldsLink;  ///< Its loops are the pulse of a growing stock.

    /// What earning code multiplies its amounts by; `Add` does not.
    static int Mult();

    /// The stock in the preferences.
    static int Get() { return Stock.Stored(); }
    /// Writes `Total` to the preferences.
    static void Set() { Stock.Store(); }
    /// The first shield of an empty stock is equipped. Whatever would pass the cap is lost.
    static void Add(int num);
    /// More than there is logs an error and takes nothing.
    static void Subtract(int num) { Stock.Subtract(num); }
    static bool CanSubtract(int num) { return Stock.CanSubtract(num); }
    static void Refresh(bool animate) { Stock.Refresh(animate); }
    /// Starts or stops the equip sound.
    static void PlayEquip(bool play);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Refresh(false); }

private:
    void OnShield(const ShieldEventArgs& e);
    void OnPlay();

    static inline Balance Stock{Total, MaxShields, Keys::Shields, "shields"};
    static inline Ref<AudioSource> AudEquip;
};

#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Says when a knockout may be bought off, and stands the avatar up again at the last revive point.
class Revive : public Component {
public:
    static inline Vector3 Pos{};  ///< The revive point.
    static inline int Claims = 0; ///< Revives taken in this run.

    /// Whether to make an offer for this knockout. It is partly chance, so ask once.
    static bool IsAvailable();
    static bool CanPay();
    static bool IsModeValid();
    static void SetPos(Vector3 pos) { Pos = pos; }

    void Activate();
    void Deactivate();

protected:
    void OnEnable() override;

private:
    Routine Teleport();
};

#pragma once

#include "engine/input/Key.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

class Camera;
class CanvasGroup;

/// The developer's keys.
class DebugInput : public Component {
public:
    static inline bool MoveNorm = false; ///< The run key is held, or automated play says so.
    static inline bool MoveSlow = false;

    Ref<CanvasGroup> GrpMainCanvas;
    Ref<CanvasGroup> GrpCounters; ///< They stand on a canvas of their own.
    Key KeyLang = Key::L;
    Key KeyMoveNorm = Key::Space;
    Key KeyMoveSlow = Key::LeftShift;
    Key KeyNext = Key::N;
    Key KeyUi = Key::U;
    Key KeySafeArea = Key::A;
    Key KeySlowMo = Key::S;
    Key KeyWorld = Key::W;
    float SlowMoScale = 0.5f;

    static bool IsMove() { return MoveSlow || MoveNorm; }

    /// Clicks whatever moves the present screen on.
    void Next();
    void ToggleLanguage();
    void ToggleUi();
    void ToggleSafeArea();
    void ToggleSlowMo();
    /// Swaps the world for a plain green, against which the interface can be cut out.
    void ToggleWorld();
    void ProcessMove();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Returns the name of what it clicked.
    static std::optional<std::string> ClickFirstTarget();

    Ref<Camera> CamPlayer;
    std::uint32_t CamPlayerCull = 0;
    Color CamBgCol;
};

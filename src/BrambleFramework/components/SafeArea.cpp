/*
 * Turns the screen's safe rectangle, or in the editor that of a simulated phone, into the anchors
 * of a panel. `Refresh` runs at creation and again each frame, and goes on to `ApplySafeArea` when
 * the rectangle or the screen's size differs from the remembered one. A change of `Sim` is noticed
 * the same way, through the rectangle that it yields.
 */
#include "BrambleFramework/components/SafeArea.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/render/Screen.h"

namespace {

/// A safe area in fractions of the screen.
struct Area {
    Vector2 Corner;
    Vector2 Size;
};

struct SimulatedAreas {
    Area Portrait;
    Area Landscape;
};

/// In the order of `SimDevice`, without `None`.
constexpr SimulatedAreas Simulated[] = {
    {{{0, 0.041872f}, {1, 0.903941f}}, {{0.054187f, 0.056f}, {0.891626f, 0.944f}}},
    {{{0, 0.037946f}, {1, 0.912946f}}, {{0.049107f, 0.050725f}, {0.901786f, 0.949275f}}},
    {{{0, 0}, {1, 0.942230f}}, {{0, 0}, {0.942230f, 1}}},
    {{{0, 0}, {1, 0.942230f}}, {{0.057770f, 0}, {0.942230f, 1}}},
};

} // namespace

void SafeArea::OnCreate() {
    Panel = Owner().Get<RectTransform>();
    if (!Panel) {
        LogWrap::LogErrorFormat("Cannot apply the safe area: {0} has no rectangle transform", Owner().Name);
        Owner().Destroy();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    // A missing panel ends it here, which also covers the call that `OnCreate` still makes after
    // `Destroy`.
    if (!Panel || (area == LastSafeArea && Screen::Size() == LastScreenSize))
        return;
    LastScreenSize = Screen::Size();
    ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() {
    if (!Application::IsEditor() || Sim == SimDevice::None)
        return Screen::SafeArea();
    // `None` has no row, so the first phone, with the value 1, is at index 0.
    const SimulatedAreas& device = Simulated[int(Sim) - 1];
    const Area& area = Screen::Width() < Screen::Height() ? device.Portrait : device.Landscape;
    // On a screen of 1000 by 2000 the first portrait row gives the corners (0, 83.7) and (1000,
    // 1891.6).
    return {area.Corner * Screen::Size(), (area.Corner + area.Size) * Screen::Size()};
}

void SafeArea::ApplySafeArea(Rect area) {
    LastSafeArea = area;
    const Vector2 screen = Screen::Size();
    const glm::bvec2 conform{ConformX, ConformY};
    // An axis that does not conform takes the screen's own edges, 0 and the full extent; the other
    // keeps those of the area.
    area = {glm::mix(Vector2{}, area.Min, conform), glm::mix(screen, area.Max, conform)};

    // A screen without extent would make the anchors a division by zero, so they stay as they
    // were.
    if (Panel && screen.x > 0 && screen.y > 0 && std::min({area.Min.x, area.Min.y, area.Max.x, area.Max.y}) >= 0) {
        Panel->AnchorMin = area.Min / screen;
        Panel->AnchorMax = area.Max / screen;
    }
    if (Logging)
        Console::Info(Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                             Owner().Name, area.Min.x, area.Min.y, area.Size().x, area.Size().y, screen.x, screen.y));
}

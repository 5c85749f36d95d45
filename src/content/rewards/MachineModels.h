#pragma once

#include "content/kit/Shape.h"

/// The parts of the prize machine, as its camera sees them: x to the right, z away from the viewer.
namespace MachineModels {

inline constexpr float CabinetHeight = 3.3f;
inline constexpr Vector3 Porthole{0, 2.2f, -0.68f}; ///< The middle of the cabinet's window.
inline constexpr float PortholeRadius = 0.8f;
inline constexpr float MalletReach = 1.75f; ///< From its pivot to the middle of its head.
inline constexpr Vector3 ChestSize{1.7f, 0.72f, 1.1f};

/// The round stand, whose top is the origin, and the floor under it.
Kit::Shape Podium();
/// A disc of rays that faces the viewer.
Kit::Shape Rays(float radius, int count, Color paint, Color accent);
/// Rays in a ring of bulbs and stars, to stand behind the prize.
Kit::Shape Rosette(float radius);

/// Stands on the origin.
Kit::Shape Cabinet();
/// Every second bulb round the window, beginning with bulb `first`.
Kit::Shape Bulbs(int first);
/// The toy capsules behind the window, round the window's middle.
Kit::Shape Capsules();
Kit::Shape Plunger();
/// Stands on the origin, and carries the mallet at `height`.
Kit::Shape Post(float height);
/// Points up from its pivot.
Kit::Shape Mallet();

/// Stands on the origin, full of gold.
Kit::Shape Chest();
/// Hinged at the origin, which is the chest's upper rear edge.
Kit::Shape Lid();
/// Points up from its pivot.
Kit::Shape Popper();

} // namespace MachineModels

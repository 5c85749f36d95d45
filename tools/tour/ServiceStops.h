#pragma once

#include <functional>

/// What the stops at the screens of the local services need.
namespace Tour {

/// Signs in, with a few achievements under way and a few rivals on the boards, and then calls `open`.
std::function<void()> SignedIn(void (*open)());
void PlayVideo();
/// Closes the services' own screens, which are not on the main canvas, and signs out.
void LeaveServices();

} // namespace Tour

#pragma once

#include <functional>

/// Runs `launch` in a copy of this process, since the game's managers start only once in each, and waits for it. The
/// test fails if the copy fails an expectation, throws or crashes. The engine must not be running yet.
void InOwnProcess(const std::function<void()>& launch);

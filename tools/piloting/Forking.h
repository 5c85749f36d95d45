#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <type_traits>

/// Copies of the running game, made by forking. Only the calling thread is copied, which is enough: a headless, offline
/// game has no other, and no graphics context.
namespace Forking {

/// Starts `work` in a copy of this process, which ends when it returns.
pid_t Start(const std::function<bool()>& work);
/// Waits for that copy, or for any with -1. Whether its work returned true; a crash is a `FatalError`.
bool Finish(pid_t copy);

/// Runs `work` in a copy that can neither write a file nor log, so that what happens there has never happened.
bool Imagine(const std::function<bool()>& work);

std::shared_ptr<void> MapShared(std::size_t bytes);

/// `count` values, all bits zero, that this process shares with the copies made of it from now on.
template <class T>
requires std::is_trivially_copyable_v<T> std::shared_ptr<T[]> Share(std::size_t count = 1) {
    return std::static_pointer_cast<T[]>(MapShared(count * sizeof(T)));
}

} // namespace Forking

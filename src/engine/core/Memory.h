#pragma once

/// Asks the C library to give memory back to the system as soon as it is freed in large blocks, such as the frames of
/// a replay or the pictures of a screen, and to keep all threads in one pool. Otherwise what the loading and the
/// painting threads used once stays with the process. Called as the engine starts, before it starts threads.
void KeepMemoryCompact();

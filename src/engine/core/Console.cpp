/*
 * Sends each log entry to the installed sink or, without one, to standard error. One lock covers
 * both writing and redirecting, so entries do not overlap.
 */
#include "engine/core/Console.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace {

struct Output {
    std::mutex Lock;
    Console::Sink Sink;
};

Output& TheOutput() {
    // Never destroyed: a worker thread may still log while the process exits.
    static Output& output = *new Output;
    return output;
}

} // namespace

void Console::Write(Level level, std::string_view text) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Lock);
    if (output.Sink) {
        // Runs with the lock held, so a sink must not call back into Console.
        output.Sink(level, text);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

void Console::Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.Lock);
    output.Sink = std::move(sink);
}

#include "piloting/Forking.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

enum ExitCode { Yes, No, Broken };

[[noreturn]] void Fail(std::string_view what) {
    throw FatalError(fmt::format("cannot {}: {}", what, std::strerror(errno)));
}

} // namespace

pid_t Forking::Start(const std::function<bool()>& work) {
    const pid_t copy = fork();
    if (copy < 0)
        Fail("copy the game");
    if (copy > 0)
        return copy;
    // It leaves without destructors, which would tear down what it shares with the original.
    try {
        _exit(work() ? Yes : No);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        _exit(Broken);
    }
}

bool Forking::Finish(pid_t copy) {
    int status = 0;
    while (waitpid(copy, &status, 0) < 0)
        if (errno != EINTR)
            Fail("wait for a copy of the game");
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= Broken)
        throw FatalError("a copy of the game crashed");
    return WEXITSTATUS(status) == Yes;
}

bool Forking::Imagine(const std::function<bool()>& work) {
    return Finish(Start([&] {
        const rlimit noBytes{};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noBytes);
        Console::Redirect([](Console::Level, std::string_view) {});
        return work();
    }));
}

std::shared_ptr<void> Forking::MapShared(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        Fail("share memory");
    return {memory, [bytes](void* mapped) { munmap(mapped, bytes); }};
}

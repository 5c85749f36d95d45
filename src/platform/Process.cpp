/*
 * Starts a program in a session of its own, with its standard streams on /dev/null, and leaves a
 * thread behind to collect its exit status.
 */
#include "platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

std::error_code StartDetached(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The list must end in a null pointer. The others point into the words of command, which has
    // to stay unchanged until the spawn.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    // Without this wait an ended child would stay a zombie for as long as the game runs.
    if (error == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // The spawn returns its error number instead of setting errno; 0 gives an empty code.
    return {error, std::generic_category()};
}

#include "support/RelayProcess.h"

#include "engine/core/Application.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

RelayProcess::RelayProcess(std::vector<std::string> options) {
    options.insert(options.begin(), {Application::ProgramDir() / "tumblerun-relay", "--port", "0"});
    std::vector<char*> arguments;
    for (std::string& option : options)
        arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (Child = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (Child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }

    close(output[1]);
    FILE* said = fdopen(output[0], "r");
    const bool started = std::fscanf(said, "Listening on 127.0.0.1:%d", &Listening) == 1;
    std::fclose(said);
    if (!started)
        throw std::runtime_error("the relay did not start");
}

std::string RelayProcess::Settings() const {
    return fmt::format(R"({{"multiplayer": {{"regions": {{"us": {{"port": {}}}}}, "timeoutSeconds": 5}}}})", Listening);
}

void RelayProcess::Kill() {
    if (const pid_t child = std::exchange(Child, 0)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

/*
 * Starts a child through fork and exec with its standard output on a pipe, and blocks until the
 * first line or the end of the output. Afterwards the object holds only the process id, which is 0
 * once the child has been reaped.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (Child = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (Child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // Without this the parent would itself keep the pipe open for writing, and a child that ended
    // silently would leave the read below waiting forever.
    close(output[1]);
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
        Greeting += letter;
    close(output[0]);
}

ChildProcess::~ChildProcess() {
    End(SIGTERM);
}

void ChildProcess::Signal(int signal) const {
    if (Child != 0)
        kill(Child, signal);
}

void ChildProcess::End(int signal) {
    Signal(signal);
    if (const pid_t child = std::exchange(Child, 0))
        waitpid(child, nullptr, 0);
}

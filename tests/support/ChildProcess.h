#pragma once

#include <string>
#include <vector>

/// A server that a test starts, and that never outlives it.
class ChildProcess {
public:
    /// Runs the command, and waits for the first line of its output.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Empty if it ended without a word.
    const std::string& FirstLine() const { return Greeting; }
    void Signal(int signal) const;
    int Id() const { return Child; }
    /// Sends it the signal, and waits for it to end.
    void End(int signal);

private:
    int Child = 0;
    std::string Greeting;
};

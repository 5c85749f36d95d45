#pragma once

#include "support/ChildProcess.h"

#include <string>
#include <vector>

/// The real relay program on a free loopback port. It ends with this object, or with the test's process.
class RelayProcess {
public:
    explicit RelayProcess(std::vector<std::string> options = {});

    int Port() const { return Listening; }
    /// The configuration that points a game at it.
    std::string Settings() const;
    /// Ends it without a word to its clients.
    void Kill();
    /// While it is frozen, what its clients send waits for it.
    void Freeze(bool frozen) const;
    /// What of its memory is in use now.
    long ResidentKiB() const;

private:
    ChildProcess Child;
    int Listening = 0;
};

#pragma once

#include "support/ChildProcess.h"

/// An X server of a test's own, on a free display number, for windows that are drawn and worked as on a desktop. The
/// game's windows then open on it, with the dummy sound device. It ends with the object.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    /// False if the server did not start, which the test should assert first.
    bool IsUp() const { return !Server.FirstLine().empty(); }
    /// What DISPLAY holds for it, such as ":3".
    std::string Name() const { return ":" + Server.FirstLine(); }

private:
    ChildProcess Server;
};

#pragma once

/// The connection to the desktop, which a `Window` needs for as long as it lives.
class Display {
public:
    /// Throws a `FatalError` when there is none.
    Display();
    Display(const Display&) = delete;
    ~Display();
};

#pragma once

/// The process's one OpenGL ES 3 context: the window's, or else a hidden one that needs no display.
class GlContext {
public:
    /// Makes the hidden context unless there is one already. Throws a `FatalError` when the machine cannot.
    static void Require();
    /// The window tells when its context has become current, and when it is about to go.
    static void SetAlive(bool alive) { Alive = alive; }
    static bool IsAlive() { return Alive; }

    /// Throws the `FatalError` for a machine without OpenGL ES 3.
    [[noreturn]] static void Fail();

private:
    static inline bool Alive = false;
};

/*
 * Sets up a hidden OpenGL context when no other is alive, trying a display without surfaces first
 * and then the default one. `Alive` is what the owners of driver objects ask before they delete
 * them.
 */
#include "engine/render/gl/GlContext.h"

#include "engine/core/FatalError.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

namespace {

bool MakeHiddenContext(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
    constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // With neither a config nor a surface there is no window to draw to, only framebuffers.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace

void GlContext::Require() {
    if (Alive)
        return;
    if (!MakeHiddenContext(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
        !MakeHiddenContext(eglGetDisplay(EGL_DEFAULT_DISPLAY)))
        Fail();
    // Set only on success, so after a failure the next call tries again.
    Alive = true;
    // The driver shuts down on exit, before statics older than it let go of their meshes and textures.
    std::atexit([] { Alive = false; });
}

void GlContext::Fail() {
    throw FatalError("OpenGL ES 3 is not available; install a graphics driver, or libegl-mesa0 and libgl1-mesa-dri");
}

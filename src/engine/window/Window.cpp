/*
 * Owns the SDL window and its OpenGL ES context, and turns desktop events into game state. `Poll`
 * drains the event queue into `Handle`, which quits, toggles full screen, feeds `Input` or updates
 * `Focused` and `Minimised`. `MeasureScreen` copies the drawable size and the DPI to `Screen`, at
 * construction and again after window events other than a loss of focus.
 */
#include "engine/window/Window.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/window/InputEvents.h"

#include <SDL.h>

namespace {

constexpr int MinSide = 120;
constexpr int UsualRefreshRate = 60;
constexpr int MinimisedWaitMs = 200;

// Works in whole sixteenths of the height, so the ratio is exactly 9:16. With 1920 by 1040 usable,
// 1040 * 9 / 10 / 16 is 58 and 1920 / 9 is 213; the smaller gives 522 by 928.
glm::ivec2 SizeToFitDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return {Screen::DefaultWidth, Screen::DefaultHeight};
    // The rest is left for the title bar.
    const int sixteenth = std::min(room.h * 9 / 10 / 16, room.w / 9);
    return {9 * sixteenth, 16 * sixteenth};
}

} // namespace

Window::Window(const std::string& title, int width, int height)
    : Frame(nullptr, SDL_DestroyWindow), Context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Unless both sides are positive, both are replaced.
    const glm::ivec2 size = width > 0 && height > 0 ? glm::ivec2(width, height) : SizeToFitDisplay();
    Frame.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (Frame)
        Context.reset(SDL_GL_CreateContext(Frame.get()));
    // This catches either failure, because without a window the context stays null too.
    if (!Context)
        GlContext::Fail();
    GlContext::SetAlive(true);
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(Frame.get(), MinSide, MinSide);
    MeasureScreen();
}

Window::~Window() {
    // Runs before the members are destroyed, so the context still exists here. `Context` then goes
    // before `Frame`, in reverse order of declaration.
    GlContext::SetAlive(false);
}

void Window::SetIcon(const Image& icon) {
    // SDL wants a writable pointer and does not copy the pixels into the surface, so this copy has
    // to outlive it. The window keeps its own icon, which is why the surface can be freed at once.
    std::vector<Color32> pixels = icon.Pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.Width, icon.Height, 32, icon.Width * int(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Frame.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Poll() {
    SDL_Event event;
    // Blocks for at most 200 ms, which keeps a minimised game from spinning. The event it returns
    // has left the queue and must be handled here.
    if (Minimised && SDL_WaitEventTimeout(&event, MinimisedWaitMs))
        Handle(event);
    while (SDL_PollEvent(&event))
        Handle(event);

    SDL_ShowCursor(Input::CursorVisible);
    SDL_SetWindowMouseGrab(Frame.get(), SDL_bool(Input::CursorLocked));
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        // Inverting the flags before masking gives the full-screen bits when they are clear and 0
        // when they are set, so each press toggles.
        SDL_SetWindowFullscreen(Frame.get(), ~SDL_GetWindowFlags(Frame.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (event.type != SDL_WINDOWEVENT) {
        glm::ivec2 size{};
        SDL_GetWindowSize(Frame.get(), &size.x, &size.y);
        FeedInput(event, size);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Focused = false;
        // Keys let go while another window has the focus send no release here, and would otherwise
        // seem held.
        Input::ReleaseAll();
    } else {
        Focused = Focused || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        Minimised = SDL_GetWindowFlags(Frame.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        MeasureScreen();
    }
}

void Window::MeasureScreen() {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(Frame.get(), &pixels.x, &pixels.y);
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Frame.get()), nullptr, &dpi, nullptr);
    // `dpi` stays 0 if SDL cannot tell, and the default then stands in.
    Screen::Resize(pixels.x, pixels.y, dpi > 0 ? dpi : Screen::DefaultDpi);
}

void Window::Show() {
    Graphics::DrawToWindow();
    SDL_GL_SwapWindow(Frame.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Frame.get()), &mode);
    // SDL reports 0 for a rate it does not know.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

#include "platform/render/window.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sched.h>
#include <unistd.h>

namespace qm {
namespace {

constexpr float UNKNOWN_DPI = 160;

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

/// The software renderer starts a drawing thread for each core that the game may use, and these leave the frame thread
/// to fight them for a core. Each time it loses, it waits out a time slice, and that frame is a slow one: so one core
/// is kept for it. A setting of the player's own stands.
void keepACoreForTheFrame() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return;
    if (const int count = CPU_COUNT(&cores); count > 1) setenv("LP_NUM_THREADS", std::to_string(count - 1).c_str(), 0);
}

}  // namespace

Window::Window(const WindowOptions& options) : options(options) {
    if (!options.drawing) {
        return;
    }
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    keepACoreForTheFrame();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot open a window: no display was found");
    }
    try {
        open();
    } catch (...) {
        close();
        throw;
    }
}

Window::~Window() {
    if (options.drawing) {
        close();
    }
}

void Window::open() {
    // SDL falls back to drawing nowhere by itself, which a player would take for a game that hangs.
    if (!hasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("Cannot open a window: no display was found.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context) {
        fail("The game needs OpenGL ES 3.0, which the graphics driver does not offer");
    }
    if (hasDisplay()) {
        SDL_SetWindowMinimumSize(handle, 320, 240);
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

void Window::close() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (handle) {
        SDL_DestroyWindow(handle);
    }
    context = nullptr;
    handle = nullptr;
    frameInFlight = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::hasDisplay() const {
    const char* driver = options.drawing ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && std::string_view(driver) != "offscreen";
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size(options.width, options.height);
    if (hasDisplay()) {
        SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    }
    return glm::max(size, 1);
}

glm::ivec2 Window::displaySize() const {
    SDL_DisplayMode mode;
    if (!hasDisplay()) return options.screen.x > 0 && options.screen.y > 0 ? options.screen : pixelSize();
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(handle), &mode) != 0) return pixelSize();
    return glm::ivec2(Vec2(mode.w, mode.h) * pixelsPerPoint());
}

float Window::pixelsPerPoint() const {
    int points = 0;
    if (hasDisplay()) {
        SDL_GetWindowSize(handle, &points, nullptr);
    }
    return points > 0 ? float(width()) / float(points) : 1;
}

float Window::dpi() const {
    float diagonal = 0;
    if (hasDisplay()) {
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(handle), &diagonal, nullptr, nullptr);
    }
    return diagonal > 0 ? diagonal : UNKNOWN_DPI;
}

void Window::resize(int width, int height) {
    options.width = width;
    options.height = height;
    if (hasDisplay()) {
        SDL_SetWindowSize(handle, width, height);
    }
}

bool Window::isFullscreen() const {
    return hasDisplay() && (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN);
}

void Window::setFullscreen(bool on) {
    if (hasDisplay()) {
        SDL_SetWindowFullscreen(handle, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Window::setIcon(const Picture& icon) {
    if (!hasDisplay()) {
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
                                           icon.width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle, surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    if (hasDisplay()) {
        SDL_GL_SwapWindow(handle);
    } else if (isOpen()) {
        // Nothing paces frames without a display. Keep one in flight, as a swap chain would.
        const auto previous = static_cast<GLsync>(frameInFlight);
        frameInFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        if (previous) {
            glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(previous);
        }
    }
}

void showFatalProblem(const std::string& text) {
    // A terminal shows the message already, and tests and tools that choose a driver with no desktop must never wait
    // on a box that nobody can close.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (isatty(STDERR_FILENO) || headless) {
        return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmoss", text.c_str(), nullptr);
}

}  // namespace qm

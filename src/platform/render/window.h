#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/picture.h"

struct SDL_Window;

namespace qm {

struct WindowOptions {
    std::string title = "Quillmoss";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    /// When false nothing is opened and nothing is drawn; the window only reports the size above.
    bool drawing = true;
    /// Draws without a display, for tests and tools.
    bool offscreen = false;
    /// The resolution of the screen where there is no display to ask, as for a device that a test stands in for; zero
    /// takes the window's size.
    glm::ivec2 screen{0, 0};
};

/// The game's window and its OpenGL ES 3 context. It leaves the event queue to the input module.
class Window {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return handle != nullptr; }
    /// False while drawing is off or goes nowhere.
    bool hasDisplay() const;
    /// The size of the picture in pixels.
    int width() const { return pixelSize().x; }
    int height() const { return pixelSize().y; }
    Vec2 size() const { return Vec2(pixelSize()); }
    /// The resolution of the screen that shows the window; without one, that of the options.
    glm::ivec2 displaySize() const;
    /// Pixels to one unit of the mouse's coordinates: above 1 on a high-density screen.
    float pixelsPerPoint() const;
    /// Pixels to the inch; 160 when the screen does not tell.
    float dpi() const;

    void resize(int width, int height);
    bool isFullscreen() const;
    void setFullscreen(bool on);
    void setIcon(const Picture& icon);
    /// Shows the frame that was just drawn.
    void present();

private:
    glm::ivec2 pixelSize() const;
    void open();
    void close();

    WindowOptions options;
    SDL_Window* handle = nullptr;
    void* context = nullptr;
    void* frameInFlight = nullptr;
};

/// Puts a problem that ends the game in a box on the desktop, for a player who started it from a menu and would
/// otherwise see nothing. It waits until the box is closed, and does nothing without a desktop to show it on.
void showFatalProblem(const std::string& text);

}  // namespace qm

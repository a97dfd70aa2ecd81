// What the window asks of X11 itself, beside SDL: word of a lost display connection,
// whether a window manager runs that can make the window fullscreen, the connection to
// wait on for events, and the window's pixels in memory shared with the X server.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace pc {

// From now on Xlib calls `lost` when the connection to its display breaks, instead of
// printing its own message and ending the process.
void on_display_lost(void (*lost)());

// Whether a window manager that follows the desktop conventions runs on the window's
// display. True for displays other than X11 (their compositor does the job).
bool window_manager_running(SDL_Window* window);

// The file descriptor of the window's X11 display connection, to wait on for events; -1
// when the window is not on X11.
int display_fd(SDL_Window* window);
// Whether Xlib holds events it has read from the connection already (a wait on it would
// not see them). Sends what Xlib holds back first.
bool display_events_queued(SDL_Window* window);

// An image of a window's size in memory the X server shares: drawn into, then put on the
// screen without a round trip to the server. Drawing waits, only when it must, until the
// server has read what the last put showed.
class SharedImage {
public:
    // Null when the window is not on X11, when its display cannot share memory with this
    // process (a server on another machine), or when its pixels are not 32-bit 0xRRGGBB.
    static std::unique_ptr<SharedImage> create(SDL_Window* window, int w, int h);
    ~SharedImage();
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    int width() const;
    int height() const;
    std::uint32_t* pixels() const;
    int pitch() const;  // pixels a row

    // Before drawing: the server has read the last put.
    void wait_read();
    // Sends these areas of the image to the window.
    void put(const SDL_Rect* areas, int count);
    // Reads what the server has sent, unless sending the last put did, and takes the
    // server's word on puts off the head of Xlib's event queue. Whether events are left
    // there for SDL.
    bool events_waiting();
    // The connection is gone: the image is freed here only, without a word to the server.
    void forget_server();

private:
    struct State;
    explicit SharedImage(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace pc

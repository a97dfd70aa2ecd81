#include "platform/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace pc {

namespace {

void (*g_lost)() = nullptr;

extern "C" int on_io_error(Display*) {
    g_lost();
    return 0;  // not reached: g_lost ends the process
}

extern "C" int ignore_error(Display*, XErrorEvent*) { return 0; }

// The window named by property `name` of window w, or 0.
Window window_property(Display* display, Window w, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, w, name, 0, 1, False, XA_WINDOW, &type, &format, &items, &left,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && items == 1)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

// The window's X11 display, or null on another video driver.
Display* x11_display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

void on_display_lost(void (*lost)()) {
    g_lost = lost;
    XSetIOErrorHandler(on_io_error);
}

bool window_manager_running(SDL_Window* window) {
    Display* display = x11_display(window);
    if (!display) return true;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window manager = window_property(display, DefaultRootWindow(display), check);
    if (!manager) return false;
    // A running manager's window names itself; one left behind by a manager that ended is
    // gone, and asking it is an error to ignore.
    XSync(display, False);
    auto previous = XSetErrorHandler(ignore_error);
    const bool running = window_property(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return running;
}

int display_fd(SDL_Window* window) {
    Display* display = x11_display(window);
    return display ? ConnectionNumber(display) : -1;
}

bool display_events_queued(SDL_Window* window) {
    Display* display = x11_display(window);
    return display && XEventsQueued(display, QueuedAfterFlush) > 0;
}

}  // namespace pc

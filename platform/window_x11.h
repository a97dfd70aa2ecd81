// What the window asks of X11 itself, beside SDL: word of a lost display connection, and
// whether a window manager runs that can make the window fullscreen.
#pragma once

#include <SDL.h>

namespace pc {

// From now on Xlib calls `lost` when the connection to its display breaks, instead of
// printing its own message and ending the process.
void on_display_lost(void (*lost)());

// Whether a window manager that follows the desktop conventions runs on the window's
// display. True for displays other than X11 (their compositor does the job).
bool window_manager_running(SDL_Window* window);

}  // namespace pc

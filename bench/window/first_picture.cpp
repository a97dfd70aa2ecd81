// How long a program takes from its start to the first picture in its window: starts the
// command, then watches the X display until a window of the program shows a pixel that is
// not black (run the X server with a black root window). Prints the seconds and ends the
// program; its own output is dropped.
//   bench_first_picture SECONDS COMMAND [ARG...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Xlib's default handler ends the process on a protocol error. A window can be destroyed between
// being listed and being queried, so the error is dropped and the failed call's return value tells
// the caller.
extern "C" int ignore_error(Display*, XErrorEvent*) { return 0; }  // a window that went away

// The viewable top-level window whose _NET_WM_PID is pid, or 0.
Window window_of(Display* display, pid_t pid) {
    const Atom wm_pid = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        // Xlib returns 32-bit property items as an array of longs, eight bytes each on 64-bit
        // Linux, hence the cast to unsigned long. A window without the property gives format 0 and
        // no items, and fails the test.
        if (XGetWindowProperty(display, children[i], wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &left, &data) == Success &&
            data && format == 32 && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
        }
        // Data can be allocated even when the value did not match.
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

// A window that cannot be read counts as showing nothing, so main polls again.
bool shows_something(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    // Only colour bits count: with 8-bit masks the union is 0xFFFFFF, so a pixel of 0xFF000000 is
    // still black.
    const unsigned long colour = image->red_mask | image->green_mask | image->blue_mask;
    bool lit = false;
    for (int y = 0; y < image->height && !lit; ++y) {
        // Direct reads spare an XGetPixel call for each pixel. Rows lie bytes_per_line apart,
        // which may be more than width * 4.
        if (image->bits_per_pixel == 32) {
            const char* row = image->data + std::ptrdiff_t(y) * image->bytes_per_line;
            for (int x = 0; x < image->width && !lit; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, row + std::ptrdiff_t(x) * 4, 4);
                lit = (pixel & colour) != 0;
            }
        } else {
            for (int x = 0; x < image->width && !lit; ++x) lit = (XGetPixel(image, x, y) & colour) != 0;
        }
    }
    XDestroyImage(image);
    return lit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_first_picture SECONDS COMMAND [ARG...]\n");
        return 2;
    }
    const double limit = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_first_picture: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignore_error);
    // Taken before fork, so process creation and exec count towards the result.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        // Reached only when execvp fails. _Exit skips the exit handlers and stdio buffers copied
        // from the parent, which then sees the child as ended.
        std::_Exit(127);
    }
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int status = 0;
    Window window = 0;
    while (seconds() < limit) {
        // WNOHANG gives 0 while the child runs. Once pid is returned the child is reaped and its
        // number may be reused, so this path sends no signal.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_first_picture: %s ended before showing anything\n", argv[2]);
            return 1;
        }
        // The window is searched for until found; later polls reuse its id.
        if (!window) window = window_of(display, pid);
        if (window && shows_something(display, window)) {
            std::printf("%.3f\n", seconds());
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fprintf(stderr, "bench_first_picture: no picture within %g s\n", limit);
    // SIGKILL cannot be caught, so the blocking wait below does not depend on the program's
    // cooperation.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 1;
}

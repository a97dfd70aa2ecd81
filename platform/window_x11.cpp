#include "platform/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace pc {

namespace {

void (*g_lost)() = nullptr;

extern "C" int on_io_error(Display*) {
    g_lost();
    return 0;  // not reached: g_lost ends the process
}

// An error handler that only notes that a request failed.
bool g_request_failed = false;
extern "C" int note_error(Display*, XErrorEvent*) {
    g_request_failed = true;
    return 0;
}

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

// The window's X11 display and window, or null on another video driver.
Display* x11_display(SDL_Window* window, Window* x11_window = nullptr) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    if (x11_window) *x11_window = info.info.x11.window;
    return info.info.x11.display;
}

// Whether a window's pixels are 32-bit 0xRRGGBB words.
bool takes_rgb_words(Display* display, Window window, Visual** visual) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.depth != 24) return false;
    const Visual* v = attributes.visual;
    *visual = attributes.visual;
    return v->red_mask == 0xFF0000 && v->green_mask == 0xFF00 && v->blue_mask == 0xFF;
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
    auto previous = XSetErrorHandler(note_error);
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

struct SharedImage::State {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    bool attached = false;
    int completion = 0;  // the event type of the server's word on a put
    unsigned long last_put = 0;  // the request number of the last put, 0: none waiting
    bool read = false;  // the connection was read since the last events_waiting

    ~State() {
        if (attached) XShmDetach(display, &segment);
        if (gc) XFreeGC(display, gc);
        if (image) {
            image->data = nullptr;  // the segment's, not Xlib's to free
            XDestroyImage(image);
        }
        if (segment.shmaddr) shmdt(segment.shmaddr);
    }
};

std::unique_ptr<SharedImage> SharedImage::create(SDL_Window* window, int w, int h) {
    auto state = std::make_unique<State>();
    State& s = *state;
    Visual* visual = nullptr;
    s.display = x11_display(window, &s.window);
    if (!s.display || !XShmQueryExtension(s.display) ||
        !takes_rgb_words(s.display, s.window, &visual))
        return nullptr;
    s.image = XShmCreateImage(s.display, visual, 24, ZPixmap, nullptr, &s.segment,
                              unsigned(w), unsigned(h));
    if (!s.image || s.image->bits_per_pixel != 32 || s.image->bytes_per_line % 4 != 0)
        return nullptr;
    s.segment.shmid = shmget(IPC_PRIVATE, std::size_t(s.image->bytes_per_line) * std::size_t(h),
                             IPC_CREAT | 0600);
    if (s.segment.shmid < 0) return nullptr;
    void* at = shmat(s.segment.shmid, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(s.segment.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    s.segment.shmaddr = s.image->data = static_cast<char*>(at);
    s.segment.readOnly = False;
    // A server that cannot reach our memory refuses the attach.
    XSync(s.display, False);
    auto previous = XSetErrorHandler(note_error);
    g_request_failed = false;
    s.attached = XShmAttach(s.display, &s.segment);
    XSync(s.display, False);
    XSetErrorHandler(previous);
    shmctl(s.segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go of it
    if (g_request_failed) s.attached = false;
    if (!s.attached) return nullptr;
    s.gc = XCreateGC(s.display, s.window, 0, nullptr);
    s.completion = XShmGetEventBase(s.display) + ShmCompletion;
    return std::unique_ptr<SharedImage>(new SharedImage(std::move(state)));
}

SharedImage::SharedImage(std::unique_ptr<State> state) : state_(std::move(state)) {}
SharedImage::~SharedImage() = default;

int SharedImage::width() const { return state_->image->width; }
int SharedImage::height() const { return state_->image->height; }
std::uint32_t* SharedImage::pixels() const {
    return reinterpret_cast<std::uint32_t*>(state_->image->data);
}
int SharedImage::pitch() const { return state_->image->bytes_per_line / 4; }

void SharedImage::wait_read() {
    State& s = *state_;
    if (s.last_put == 0) return;
    // The server's word that it did the put (or anything after it) may have come already.
    if (LastKnownRequestProcessed(s.display) < s.last_put) {
        XEventsQueued(s.display, QueuedAfterReading);
        s.read = true;
    }
    if (LastKnownRequestProcessed(s.display) < s.last_put) XSync(s.display, False);
    s.last_put = 0;
}

void SharedImage::put(const SDL_Rect* areas, int count) {
    State& s = *state_;
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = areas[i];
        // The last one asks for word of its completion, so that the wait finds it read.
        XShmPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, unsigned(r.w),
                     unsigned(r.h), i == count - 1);
    }
    s.last_put = NextRequest(s.display) - 1;
    XFlush(s.display);  // reads what has come, too
    s.read = true;
}

bool SharedImage::events_waiting() {
    State& s = *state_;
    if (!s.read) XEventsQueued(s.display, QueuedAfterReading);
    s.read = false;
    XEvent event;
    while (XEventsQueued(s.display, QueuedAlready) > 0) {
        XPeekEvent(s.display, &event);
        if (event.type != s.completion) return true;
        XNextEvent(s.display, &event);
    }
    return false;
}

void SharedImage::forget_server() {
    State& s = *state_;
    s.attached = false;
    s.gc = nullptr;  // freed with the connection
}

}  // namespace pc

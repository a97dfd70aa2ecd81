// The window front end: the monitor in an SDL window, its keys into the keyboard queue,
// and the emulated clock held to the wall clock. The picture is scaled by our own scaler
// into the window's image shared with the X server (elsewhere SDL's window surface), only
// where it changed.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/exit.h"
#include "platform/frontend.h"
#include "platform/keyboard_impl.h"
#include "platform/vga.h"
#include "platform/window_keys.h"
#include "platform/window_picture.h"
#include "platform/window_scaler.h"
#include "platform/window_x11.h"

namespace pc {

namespace {

constexpr int kDefaultWidth = 960;
constexpr int kDefaultHeight = 720;
constexpr std::int64_t kSdlUpkeepNs = 1'000'000'000;

volatile std::sig_atomic_t g_interrupted = 0;
// Written to by a signal, so that a wait for events sees it (the self-pipe).
int g_wake[2] = {-1, -1};

struct sigaction g_old_int{}, g_old_term{}, g_old_pipe{};

extern "C" void on_interrupt(int) {
    g_interrupted = 1;
    const int saved = errno;
    if (g_wake[1] >= 0) {
        const ssize_t n = write(g_wake[1], "", 1);  // fails only when a wake waits already
        (void)n;
    }
    errno = saved;
}

// Ctrl+C and SIGTERM end the program at the next pump_events, with the screen restored.
// A write to a display connection that broke fails (and Xlib reports the lost display)
// instead of ending the process without a word.
void take_signals() {
    if (pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
    struct sigaction action{};
    action.sa_handler = on_interrupt;
    action.sa_flags = SA_RESETHAND;  // a second signal ends a program that stopped listening
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_old_int);
    sigaction(SIGTERM, &action, &g_old_term);
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &g_old_pipe);
}

void restore_signals() {
    sigaction(SIGINT, &g_old_int, nullptr);
    sigaction(SIGTERM, &g_old_term, nullptr);
    sigaction(SIGPIPE, &g_old_pipe, nullptr);
    for (int& fd : g_wake) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Once the display connection is gone no SDL call is made again: SDL would wait on it.
bool g_display_lost = false;
bool g_closing = false;

// Xlib calls this from inside the SDL call that found the display connection gone.
[[noreturn]] void display_lost() {
    g_display_lost = true;
    std::fputs("pc: the connection to the display is lost\n", stderr);
    if (g_closing) std::_Exit(1);  // the exit that closes the window has done the rest
    pc::exit(1);
}

std::int64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// libwayland complains on stderr when it has no runtime folder to look in, and without
// one there is no Wayland display to find.
bool wayland_possible() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (display && display[0] == '/') || (runtime && *runtime);
}

// SDL's stand-ins for a display show nothing to anyone.
bool real_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

class WindowFrontEnd final : public FrontEnd {
public:
    WindowFrontEnd(SDL_Window* window, KeyQueue& keys, std::unique_ptr<SharedImage> image)
        : window_(window), keys_(keys), display_fd_(display_fd(window)), image_(std::move(image)),
          start_ns_(monotonic_ns()) {}
    ~WindowFrontEnd() override { close(); }

    void show(const Vga& vga) override;
    void pump_events() override;
    std::int64_t sync_to(std::int64_t emulated_ns) override;
    std::int64_t wait_events(std::int64_t until_ns) override;
    void close() override;

private:
    void wait_for_input(std::int64_t deadline_ns);
    // Where a picture is drawn: the window's pixels, `pitch` a row.
    struct Canvas {
        std::uint32_t* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
    };
    void present(const std::vector<Rect>& changed);
    bool begin_drawing(Canvas& canvas);
    void finish_drawing();
    void lay_out(SDL_Surface* surface);
    bool events_for_sdl();
    void handle(const SDL_Event& event);
    void key_down(const SDL_KeyboardEvent& key);
    void toggle_fullscreen();

    SDL_Window* window_;
    KeyQueue& keys_;
    int display_fd_;  // the X11 connection, or -1
    Frame shown_;  // what the window shows, as the adapter sent it
    Frame next_;
    Scaler scaler_;
    std::unique_ptr<SharedImage> image_;  // the window's pixels on X11; without it, SDL's:
    SDL_Surface* surface_ = nullptr;  // the window surface the picture is laid out on
    int surface_w_ = 0, surface_h_ = 0;
    SDL_Surface* staging_ = nullptr;  // our pixels, when the window's format differs
    std::vector<SDL_Rect> drawn_;
    bool redraw_ = true;    // draw the whole window again
    bool exposed_ = false;  // put the whole window on the screen again
    bool covering_ = false;  // fullscreen without a window manager: the window covers the display
    SDL_Rect windowed_{};
    Typematic typematic_;
    std::int64_t start_ns_;
    std::int64_t sdl_pumped_ns_ = 0;  // when SDL last read events
};

// Frames are compared in colour numbers, a quarter of the bytes of their colours; only
// what changed is drawn, looked up in the DAC as it is scaled.
void WindowFrontEnd::show(const Vga& vga) {
    std::vector<Rect> changed;
    if (const std::uint8_t* picture = vga.plain_picture()) {  // compared where it lies
        changed = take_picture(shown_, picture, 320, 200, vga.dac());
    } else {
        vga.scan_out(next_);
        changed = changed_areas(next_, shown_);
        std::swap(next_, shown_);
    }
    if (changed.empty()) return;
    present(changed);
}

void WindowFrontEnd::lay_out(SDL_Surface* surface) {
    surface_ = surface;
    surface_w_ = surface->w;
    surface_h_ = surface->h;
    if (staging_) SDL_FreeSurface(staging_);
    staging_ = nullptr;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888)
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                  SDL_PIXELFORMAT_RGB888);
    redraw_ = true;
}

void WindowFrontEnd::present(const std::vector<Rect>& changed) {
    if (g_display_lost) return;
    Canvas canvas;
    if (!begin_drawing(canvas)) {
        redraw_ = true;  // the next pump_events tries again
        return;
    }
    if (shown_.width != scaler_.source_width() || shown_.height != scaler_.source_height() ||
        redraw_)
        scaler_.layout(shown_.width, shown_.height, canvas.w, canvas.h);
    const Colours colours = colours_of(shown_.dac);
    drawn_.clear();
    if (redraw_) {
        for (int y = 0; y < canvas.h; ++y)  // the bars: only when the layout is new
            std::fill_n(canvas.pixels + std::ptrdiff_t(y) * canvas.pitch, canvas.w, 0xFF000000u);
        scaler_.draw(shown_, colours, Rect{0, 0, shown_.width, shown_.height}, canvas.pixels,
                     canvas.pitch);
        drawn_.push_back(SDL_Rect{0, 0, canvas.w, canvas.h});
    } else {
        for (const Rect& area : changed) {
            Rect r = scaler_.draw(shown_, colours, area, canvas.pixels, canvas.pitch);
            if (!r.empty()) drawn_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        }
    }
    finish_drawing();
    redraw_ = false;
    exposed_ = false;
}

// The shared image, made again at each new window size; SDL's window surface where there
// is none (or none could be made at the new size).
bool WindowFrontEnd::begin_drawing(Canvas& canvas) {
    if (image_) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w != image_->width() || h != image_->height()) {
            image_.reset();
            image_ = SharedImage::create(window_, w, h);
            redraw_ = true;
        }
    }
    if (image_) {
        image_->wait_read();
        canvas = Canvas{image_->pixels(), image_->pitch(), image_->width(), image_->height()};
        return true;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    if (surface != surface_ || surface->w != surface_w_ || surface->h != surface_h_)
        lay_out(surface);
    SDL_Surface* drawn = staging_ ? staging_ : surface;
    if (SDL_MUSTLOCK(drawn) && SDL_LockSurface(drawn) != 0) return false;
    canvas = Canvas{static_cast<std::uint32_t*>(drawn->pixels),
                    drawn->pitch / int(sizeof(std::uint32_t)), drawn->w, drawn->h};
    return true;
}

// Puts what was drawn on the screen: the whole window after a new layout or an expose.
void WindowFrontEnd::finish_drawing() {
    if (image_) {
        if (redraw_ || exposed_) {
            const SDL_Rect all{0, 0, image_->width(), image_->height()};
            image_->put(&all, 1);
        } else {
            image_->put(drawn_.data(), int(drawn_.size()));
        }
        return;
    }
    SDL_Surface* canvas = staging_ ? staging_ : surface_;
    if (SDL_MUSTLOCK(canvas)) SDL_UnlockSurface(canvas);
    if (staging_)
        for (const SDL_Rect& r : drawn_) {
            SDL_Rect to = r;
            SDL_BlitSurface(staging_, &r, surface_, &to);
        }
    if (redraw_ || exposed_) SDL_UpdateWindowSurface(window_);
    else if (!drawn_.empty()) SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), int(drawn_.size()));
}

// SDL reads the connection at least twice each time it looks for events; with the shared
// image it is asked only when there are events for it, and once a second for its own upkeep
// (keeping the screensaver off).
bool WindowFrontEnd::events_for_sdl() {
    const std::int64_t now = monotonic_ns();
    const bool waiting = !image_ || image_->events_waiting() ||
                         SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ||
                         now - sdl_pumped_ns_ >= kSdlUpkeepNs;
    if (waiting) sdl_pumped_ns_ = now;
    return waiting;
}

void WindowFrontEnd::pump_events() {
    if (g_interrupted) pc::exit(0);
    SDL_Event event;
    if (events_for_sdl())
        while (SDL_PollEvent(&event)) handle(event);
    if (std::optional<KeyCode> repeat = typematic_.due(monotonic_ns())) keys_.type(*repeat);
    if (redraw_ || exposed_) present({});
}

void WindowFrontEnd::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        pc::exit(0);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) typematic_.stop();
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw_ = true;
        break;
    case SDL_KEYDOWN:
        key_down(event.key);
        break;
    case SDL_KEYUP:
        typematic_.release(event.key.keysym.scancode);
        break;
    default:
        break;
    }
}

void WindowFrontEnd::key_down(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;  // the typematic makes the PC's own repeats
    const SDL_Keysym& sym = key.keysym;
    if (sym.sym == SDLK_RETURN && (sym.mod & KMOD_ALT)) {
        toggle_fullscreen();
        return;
    }
    if (std::optional<KeyCode> code = bios_key_for(sym.sym, sym.mod)) {
        keys_.type(*code);
        typematic_.press(sym.scancode, *code, monotonic_ns());
    }
}

// Without a window manager nobody acts on SDL's fullscreen request (SDL would lay the
// picture out for a window that never grew): the window itself covers its display.
void WindowFrontEnd::toggle_fullscreen() {
    if (covering_) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        covering_ = false;
    } else if (!window_manager_running(window_)) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        covering_ = true;
    } else {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    redraw_ = true;
}

std::int64_t WindowFrontEnd::sync_to(std::int64_t emulated_ns) {
    std::int64_t wake = start_ns_ + emulated_ns;
    timespec until{time_t(wake / 1'000'000'000), long(wake % 1'000'000'000)};
    // A signal cuts the sleep short; the next pump_events acts on it.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR &&
           !g_interrupted) {
    }
    return monotonic_ns() - start_ns_;
}

std::int64_t WindowFrontEnd::wait_events(std::int64_t until_ns) {
    std::int64_t deadline = start_ns_ + until_ns;
    if (std::optional<std::int64_t> repeat = typematic_.next_ns()) deadline = std::min(deadline, *repeat);
    if (redraw_ || exposed_) deadline = std::min(deadline, monotonic_ns() + kFrameNs);  // drawing again
    wait_for_input(deadline);
    return monotonic_ns() - start_ns_;
}

// Until the display connection or a signal has something to read, or the deadline (on the
// monotonic clock). Without an X11 connection to wait on, SDL's events are read each frame.
void WindowFrontEnd::wait_for_input(std::int64_t deadline_ns) {
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || display_events_queued(window_)) return;
    const std::int64_t now = monotonic_ns();
    if (display_fd_ < 0) deadline_ns = std::min(deadline_ns, now + kFrameNs);
    if (deadline_ns <= now) return;
    pollfd fds[2] = {{display_fd_, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
    const std::int64_t wait = deadline_ns - now;
    const timespec timeout{time_t(wait / 1'000'000'000), long(wait % 1'000'000'000)};
    ppoll(fds, 2, &timeout, nullptr);  // a negative descriptor is left out
}

void WindowFrontEnd::close() {
    SDL_Window* window = std::exchange(window_, nullptr);
    if (!window) return;
    if (image_ && g_display_lost) image_->forget_server();
    image_.reset();
    if (!g_display_lost) {
        g_closing = true;
        if (staging_) SDL_FreeSurface(staging_);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    staging_ = nullptr;
    surface_ = nullptr;
    restore_signals();
}

std::unique_ptr<FrontEnd> make_window(KeyQueue& keys) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!std::getenv("SDL_VIDEODRIVER") && !wayland_possible())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Before the window shows: from then on an interrupt must close it properly.
    take_signals();
    on_display_lost(display_lost);
    auto no_display = [](SDL_Window* window) -> std::unique_ptr<FrontEnd> {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        restore_signals();
        return nullptr;
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return no_display(nullptr);
    if (!real_display()) return no_display(nullptr);
    // The X server's own surface, not one that SDL renders through OpenGL (which on a
    // virtual or remote display is a software rasteriser).
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return no_display(window);
    std::unique_ptr<SharedImage> image = SharedImage::create(window, kDefaultWidth, kDefaultHeight);
    if (!image && !SDL_GetWindowSurface(window)) return no_display(window);
    SDL_SetWindowMinimumSize(window, 160, 120);
    SDL_StopTextInput();
    return std::make_unique<WindowFrontEnd>(window, keys, std::move(image));
}

}  // namespace

}  // namespace pc

// The module's one entry, found by name when a program loads it.
extern "C" [[gnu::visibility("default")]] std::unique_ptr<pc::FrontEnd> pc_make_window(
    pc::KeyQueue& keys) {
    return pc::make_window(keys);
}

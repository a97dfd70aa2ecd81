// The window front end: the monitor in an SDL window, its keys into the keyboard queue,
// and the emulated clock held to the wall clock.
#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/exit.h"
#include "platform/frontend.h"
#include "platform/keyboard_impl.h"
#include "platform/window_keys.h"

namespace pc {

namespace {

constexpr int kDefaultWidth = 960;
constexpr int kDefaultHeight = 720;

volatile std::sig_atomic_t g_interrupted = 0;

struct sigaction g_old_int{}, g_old_term{};

extern "C" void on_interrupt(int) { g_interrupted = 1; }

// Ctrl+C and SIGTERM end the program at the next pump_events, with the screen restored.
void catch_interrupts() {
    struct sigaction action{};
    action.sa_handler = on_interrupt;
    action.sa_flags = SA_RESETHAND;  // a second signal ends a program that stopped listening
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_old_int);
    sigaction(SIGTERM, &action, &g_old_term);
}

void restore_interrupts() {
    sigaction(SIGINT, &g_old_int, nullptr);
    sigaction(SIGTERM, &g_old_term, nullptr);
}

std::int64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The largest 4:3 rectangle centred in a w x h output.
SDL_Rect letterbox(int w, int h) {
    if (w * 3 > h * 4) {
        int pw = (h * 4 + 1) / 3;
        return SDL_Rect{(w - pw) / 2, 0, pw, h};
    }
    int ph = (w * 3 + 2) / 4;
    return SDL_Rect{0, (h - ph) / 2, w, ph};
}

// Marks a stretch of SDL calls. Xlib ends the process from inside one when the display
// goes away; SDL can't be shut down from there (it would wait on the lost connection).
class InSdl {
public:
    explicit InSdl(bool& flag) : flag_(flag) { flag_ = true; }
    ~InSdl() { flag_ = false; }
    InSdl(const InSdl&) = delete;
    InSdl& operator=(const InSdl&) = delete;

private:
    bool& flag_;
};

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
    WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, KeyQueue& keys)
        : window_(window), renderer_(renderer), keys_(keys), start_ns_(monotonic_ns()) {}
    ~WindowFrontEnd() override { close(); }

    bool wants_frames() const override { return true; }
    void show(const Frame& frame) override;
    void pump_events() override;
    std::int64_t sync_to(std::int64_t emulated_ns) override;
    void close() override;

private:
    void present();
    void key_down(const SDL_KeyboardEvent& key);
    void toggle_fullscreen();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    KeyQueue& keys_;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0, texture_height_ = 0;
    Frame shown_;
    bool stale_ = true;  // the window needs repainting even if the frame is the same
    bool in_sdl_ = false;
    Typematic typematic_;
    std::int64_t start_ns_;
};

void WindowFrontEnd::show(const Frame& frame) {
    bool same = frame.width == shown_.width && frame.height == shown_.height &&
                frame.pixels == shown_.pixels && frame.dac == shown_.dac;
    if (same && !stale_) return;
    shown_ = frame;
    present();
}

void WindowFrontEnd::present() {
    InSdl guard(in_sdl_);
    if (shown_.pixels.size() != std::size_t(shown_.width) * std::size_t(shown_.height) ||
        shown_.pixels.empty())
        return;
    if (!texture_ || texture_width_ != shown_.width || texture_height_ != shown_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, shown_.width, shown_.height);
        if (!texture_) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        texture_width_ = shown_.width;
        texture_height_ = shown_.height;
    }
    std::uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* rgb = &shown_.dac[std::size_t(i) * 3];
        colours[i] = 0xFF000000u | std::uint32_t(dac_to_8bit(rgb[0])) << 16 |
                     std::uint32_t(dac_to_8bit(rgb[1])) << 8 | dac_to_8bit(rgb[2]);
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) != 0) return;
    const std::uint8_t* src = shown_.pixels.data();
    for (int y = 0; y < shown_.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                     std::ptrdiff_t(y) * pitch);
        for (int x = 0; x < shown_.width; ++x) row[x] = colours[*src++];
    }
    SDL_UnlockTexture(texture_);

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect picture = letterbox(w, h);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &picture);
    SDL_RenderPresent(renderer_);
    stale_ = false;
}

void WindowFrontEnd::pump_events() {
    if (g_interrupted) pc::exit(0);
    SDL_Event event;
    for (;;) {
        {
            InSdl guard(in_sdl_);
            if (!SDL_PollEvent(&event)) break;
        }
        switch (event.type) {
        case SDL_QUIT:
            pc::exit(0);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) typematic_.stop();
            else stale_ = true;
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
    if (std::optional<KeyCode> repeat = typematic_.due(monotonic_ns())) keys_.type(*repeat);
    if (stale_) present();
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

void WindowFrontEnd::toggle_fullscreen() {
    InSdl guard(in_sdl_);
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    stale_ = true;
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

void WindowFrontEnd::close() {
    if (!window_) return;
    if (!in_sdl_) {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    restore_interrupts();
}

}  // namespace

std::unique_ptr<FrontEnd> make_window_front_end(KeyQueue& keys) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!std::getenv("SDL_VIDEODRIVER") && !wayland_possible())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // Before the window shows: from then on an interrupt must close it properly.
    catch_interrupts();
    auto no_display = [](SDL_Window* window) -> std::unique_ptr<FrontEnd> {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        restore_interrupts();
        return nullptr;
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return no_display(nullptr);
    if (!real_display()) return no_display(nullptr);
    SDL_Window* window =
        SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return no_display(nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return no_display(window);
    SDL_SetWindowMinimumSize(window, 160, 120);
    SDL_StopTextInput();
    return std::make_unique<WindowFrontEnd>(window, renderer, keys);
}

}  // namespace pc

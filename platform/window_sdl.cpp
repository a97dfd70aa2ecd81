// The window front end: the monitor in an SDL window, its keys into the keyboard queue,
// and the emulated clock held to the wall clock.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "platform/exit.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/window_keys.h"

namespace pc {

namespace {

constexpr int kDefaultWidth = 960;
constexpr int kDefaultHeight = 720;

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void on_interrupt(int) { g_interrupted = 1; }

std::int64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The largest 4:3 rectangle centred in a w x h output.
SDL_Rect letterbox(int w, int h) {
    int pw = std::min(w, h * 4 / 3);
    int ph = std::min(h, pw * 3 / 4);
    return SDL_Rect{(w - pw) / 2, (h - ph) / 2, pw, ph};
}

class WindowFrontEnd final : public FrontEnd {
public:
    WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer), start_ns_(monotonic_ns()) {
        struct sigaction action{};
        action.sa_handler = on_interrupt;
        action.sa_flags = SA_RESETHAND;  // a second signal ends a program that stopped listening
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &old_int_);
        sigaction(SIGTERM, &action, &old_term_);
    }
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
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0, texture_height_ = 0;
    Frame shown_;
    bool stale_ = true;  // the window needs repainting even if the frame is the same
    Typematic typematic_;
    std::int64_t start_ns_;
    struct sigaction old_int_{}, old_term_{};
};

void WindowFrontEnd::show(const Frame& frame) {
    bool same = frame.width == shown_.width && frame.height == shown_.height &&
                frame.pixels == shown_.pixels && frame.dac == shown_.dac;
    if (same && !stale_) return;
    shown_ = frame;
    present();
}

void WindowFrontEnd::present() {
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
    while (SDL_PollEvent(&event)) {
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
    if (std::optional<KeyCode> repeat = typematic_.due(monotonic_ns())) type_key(*repeat);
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
        type_key(*code);
        typematic_.press(sym.scancode, *code, monotonic_ns());
    }
}

void WindowFrontEnd::toggle_fullscreen() {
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
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
}

}  // namespace

std::unique_ptr<FrontEnd> make_window_front_end() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_Window* window =
        SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 160, 120);
    SDL_StopTextInput();
    return std::make_unique<WindowFrontEnd>(window, renderer);
}

}  // namespace pc

// The window back end: one maximised, resizable SDL window that shows the
// surface scaled to fill it (keeping its 16:10 shape), reads the keyboard and
// ends the program when it is closed.
//
// The surface is rasterised at twice the logical size and filtered down when
// shown, so thin strokes and small glyphs stay sharp on a large screen.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "backend.h"

namespace lesson {

using namespace platform_detail;

namespace {

constexpr Uint64 pump_interval_ms = 2;      // how often the event check looks at the queue
constexpr Uint64 present_interval_ms = 16;  // at least 60 pictures a second while drawing
constexpr Uint64 cursor_half_period_ms = 333;
constexpr int key_wait_ms = 10;
constexpr int idle_wait_ms = 50;

class WindowBackend : public Backend {
public:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
        : window_(window), renderer_(renderer), texture_(texture) {}

    void event_check() override {
        Uint64 now = SDL_GetTicks64();
        if (now - last_pump_ < pump_interval_ms) return;
        last_pump_ = now;
        pump();
        if ((surface_changed() && now - last_present_ >= present_interval_ms) || repaint_) present();
    }

    int poll_key() override {
        pump();
        if (keys_.empty()) {
            // Nothing waiting: show the page (at most 60 times a second: a
            // blinking cursor redraws on every pass) and sleep briefly on the
            // queue, so that a key loop does not burn a core.
            if ((surface_changed() && SDL_GetTicks64() - last_present_ >= present_interval_ms) ||
                repaint_)
                present();
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, key_wait_ms)) {
                handle(event);
                pump();
            }
            if (repaint_) present();
        }
        if (keys_.empty()) return -1;
        int code = keys_.front();
        keys_.pop_front();
        return code;
    }

    bool cursor_phase() override { return (SDL_GetTicks64() / cursor_half_period_ms) % 2 == 0; }

    std::string time_of_day() override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                      local.tm_sec);
        return buffer;
    }

    void idle() override {
        if (surface_changed() || repaint_) present();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, idle_wait_ms)) {
            handle(event);
            pump();
        }
        keys_.clear();  // after an error no key does anything
        if (repaint_) present();
    }

    void set_title(const std::string& utf8) override { SDL_SetWindowTitle(window_, utf8.c_str()); }
    void maximize() override { SDL_MaximizeWindow(window_); }

    void present() {
        // Only the part drawn since the last picture goes to the texture, and
        // nothing at all when the drawing left the pixels as they were (a
        // blinking cursor is redrawn on every pass of a key loop).
        ChangedArea area = take_changed_area();
        if (shown_.empty()) area = {0, 0, logical_width * surface_scale(), logical_height * surface_scale()};
        bool differs = !area.empty() && copy_changed_rows(area);
        if (!differs && !repaint_) return;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        // The largest 16:10 rectangle that fits, centred; the rest stays black.
        SDL_Rect target{0, 0, width, height};
        if (static_cast<long>(width) * logical_height > static_cast<long>(height) * logical_width) {
            target.w = static_cast<int>(static_cast<long>(height) * logical_width / logical_height);
            target.x = (width - target.w) / 2;
        } else {
            target.h = static_cast<int>(static_cast<long>(width) * logical_height / logical_width);
            target.y = (height - target.h) / 2;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
        repaint_ = false;
        last_present_ = SDL_GetTicks64();
    }

private:
    // Copies the rows of `area` that differ from what the window shows into
    // the texture; returns whether any did.
    bool copy_changed_rows(const ChangedArea& area) {
        int stride = surface_stride();
        int scale = surface_scale();
        std::size_t row_pixels = static_cast<std::size_t>(logical_width * scale);
        const unsigned char* pixels = surface_pixels();
        if (shown_.empty()) {
            // The texture holds nothing yet (or lost its contents): send it all.
            shown_.resize(row_pixels * static_cast<std::size_t>(logical_height * scale));
            for (int y = 0; y < logical_height * scale; ++y)
                std::memcpy(shown_.data() + y * row_pixels, pixels + y * stride, row_pixels * 4);
            SDL_UpdateTexture(texture_, nullptr, pixels, stride);
            return true;
        }
        std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4;
        int first = -1, last = -1;
        for (int y = area.y0; y < area.y1; ++y) {
            const unsigned char* from = pixels + y * stride + area.x0 * 4;
            std::uint32_t* to = shown_.data() + y * row_pixels + area.x0;
            if (std::memcmp(from, to, bytes) == 0) continue;
            std::memcpy(to, from, bytes);
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) return false;
        SDL_Rect rect{area.x0, first, area.x1 - area.x0, last + 1 - first};
        SDL_UpdateTexture(texture_, &rect, pixels + first * stride + area.x0 * 4, stride);
        return true;
    }

    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            throw ProgramEnd{};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                throw ProgramEnd{};
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                repaint_ = true;
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            shown_.clear();
            repaint_ = true;
            break;
        case SDL_TEXTINPUT:
            // Printable keys as typed: digits, signs and letters, the keypad's
            // included. Characters beyond ASCII are not keys of the lessons.
            for (const char* c = event.text.text; *c; ++c) {
                unsigned char byte = static_cast<unsigned char>(*c);
                if (byte >= 0x20 && byte < 0x7F) keys_.push_back(byte);
            }
            break;
        case SDL_KEYDOWN:
            if (int code = special_key(event.key.keysym); code >= 0) keys_.push_back(code);
            break;
        default:
            break;
        }
    }

    static int special_key(const SDL_Keysym& key) {
        switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
        case SDLK_KP_BACKSPACE:
            return 8;
        case SDLK_DELETE:
        case SDLK_CLEAR:
        case SDLK_KP_CLEAR:
            return 12;
        case SDLK_RIGHT:
            return 28;
        case SDLK_LEFT:
            return 29;
        case SDLK_UP:
            return 30;
        case SDLK_DOWN:
            return 31;
        default:
            break;
        }
        // The keypad without Num Lock: its arrows, its clearing key (5) and
        // its Del.
        if (!(key.mod & KMOD_NUM)) {
            switch (key.sym) {
            case SDLK_KP_6:
                return 28;
            case SDLK_KP_4:
                return 29;
            case SDLK_KP_8:
                return 30;
            case SDLK_KP_2:
                return 31;
            case SDLK_KP_5:
            case SDLK_KP_PERIOD:
                return 12;
            default:
                break;
            }
        }
        return -1;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::deque<int> keys_;
    std::vector<std::uint32_t> shown_;  // the pixels the texture holds
    Uint64 last_pump_ = 0;
    Uint64 last_present_ = 0;
    bool repaint_ = true;
};

}  // namespace

int run_in_window(void (*entry)(), const char* window_title) {
    reset_run_state();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    // The window opens maximised; should no window manager maximise it, it
    // still takes the largest 16:10 part of nine tenths of the screen.
    int width = logical_width, height = logical_height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = usable.w * 9 / 10;
        height = width * logical_height / logical_width;
        if (height > usable.h * 9 / 10) {
            height = usable.h * 9 / 10;
            width = height * logical_width / logical_height;
        }
    }
    SDL_Window* window = SDL_CreateWindow(
        window_title ? window_title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // Twice the logical size where the renderer allows a texture that large.
    int scale = 2;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        (info.max_texture_width < logical_width * 2 || info.max_texture_height < logical_height * 2))
        scale = 1;
    create_surface(scale);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, logical_width * scale,
                                             logical_height * scale);
    if (!texture) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_StartTextInput();

    auto owned = std::make_unique<WindowBackend>(window, renderer, texture);
    WindowBackend* shown = owned.get();
    run_state().backend = std::move(owned);
    shown->present();
    run_entry(entry);

    run_state().backend.reset();
    destroy_surface();
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace lesson

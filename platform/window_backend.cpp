// The window back end: one maximised, resizable SDL window that shows the
// surface scaled to fill it (keeping its 16:10 shape), reads the keyboard and
// ends the program when it is closed.
//
// The surface is rasterised at twice the logical size and filtered down when
// shown, so thin strokes and small glyphs stay sharp on a large screen. The
// window's own pixel buffer is updated only where the picture changed, so a
// program waiting with a blinking cursor costs next to nothing.
#include <SDL.h>

#include <cstdint>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "backend.h"
#include "picture_scaler.h"
#include "window_keys.h"

namespace lesson {

using namespace platform_detail;

namespace {

constexpr Uint64 pump_interval_ms = 2;      // how often the event check looks at the queue
constexpr Uint64 present_interval_ms = 16;  // at least 60 pictures a second while drawing
// The number field's cursor is on for a quarter second and off for one:
// two blinks a second, whatever the polling rate.
constexpr Uint64 cursor_half_period_ms = 250;
// A key wait sleeps on the event queue (a key wakes it at once): briefly
// while the learner types, longer once no key has come for a while.
constexpr int key_wait_ms = 10;
constexpr Uint64 quiet_key_wait_ms = 100;  // a quiet wait still wakes for the next cursor blink
constexpr Uint64 quiet_after_ms = 1000;
constexpr int idle_wait_ms = 50;

class WindowBackend : public Backend {
public:
    explicit WindowBackend(SDL_Window* window) : window_(window) {}
    ~WindowBackend() override {
        if (frame_) SDL_FreeSurface(frame_);
    }

    void event_check() override {
        Uint64 now = SDL_GetTicks64();
        if (now - last_pump_ < pump_interval_ms) return;
        last_pump_ = now;
        pump();
        if ((surface_changed() && now - last_present_ >= present_interval_ms) || repaint_ || relayout_)
            present();
    }

    int poll_key() override {
        // This is RT_KEY's event check too: the wait below looks at the
        // window's events, so a key loop asks the display once per pass.
        if (keys_.empty()) {
            // Nothing waiting: show what was drawn (at most 60 times a
            // second) and sleep briefly on the queue, so that a key loop does
            // not burn a core.
            if ((surface_changed() && SDL_GetTicks64() - last_present_ >= present_interval_ms) ||
                repaint_ || relayout_)
                present();
            SDL_Event event;
            const Uint64 now = SDL_GetTicks64();
            const bool quiet = now - last_activity_ >= quiet_after_ms;
            const Uint64 next_blink = cursor_half_period_ms - now % cursor_half_period_ms + 1;
            const int wait = quiet ? static_cast<int>(std::min(quiet_key_wait_ms, next_blink)) : key_wait_ms;
            if (SDL_WaitEventTimeout(&event, wait)) {
                handle(event);
                take_queued();
            }
            last_pump_ = SDL_GetTicks64();
            if (repaint_ || relayout_) present();
        }
        if (keys_.empty()) return -1;
        last_activity_ = SDL_GetTicks64();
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
        if (surface_changed() || repaint_ || relayout_) present();
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, idle_wait_ms)) {
            handle(event);
            take_queued();
        }
        last_pump_ = SDL_GetTicks64();
        keys_.clear();  // after an error no key does anything
        if (repaint_ || relayout_) present();
    }

    void set_title(const std::string& utf8) override { SDL_SetWindowTitle(window_, utf8.c_str()); }
    void maximize() override { SDL_MaximizeWindow(window_); }

    void present() {
        last_present_ = SDL_GetTicks64();
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        if (!shown) return;
        if (relayout_ || !frame_ || frame_->w != shown->w || frame_->h != shown->h) {
            // A new window size: the whole picture is computed again.
            relayout_ = false;
            repaint_ = false;
            take_changed_area();
            if (frame_) SDL_FreeSurface(frame_);
            frame_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888);
            if (!frame_) return;
            SDL_FillRect(frame_, nullptr, SDL_MapRGB(frame_->format, 0, 0, 0));
            int width = logical_width * surface_scale(), height = logical_height * surface_scale();
            scaler_.layout(width, height, frame_->w, frame_->h);
            remember_shown(ChangedArea{0, 0, width, height});
            if (!scaler_.target().empty())
                scaler_.render(surface_pixels(), surface_stride(),
                               static_cast<unsigned char*>(frame_->pixels), frame_->pitch,
                               scaler_.target());
            SDL_BlitSurface(frame_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
            return;
        }
        // Only what was drawn since the last picture, and nothing at all when
        // the drawing left the pixels as they were (a blinking cursor is
        // redrawn on every pass of a key loop).
        ChangedArea area = remember_shown(take_changed_area());
        if (!area.empty()) {
            PixelRect r = scaler_.affected(area.x0, area.y0, area.x1, area.y1);
            if (!r.empty()) {
                scaler_.render(surface_pixels(), surface_stride(),
                               static_cast<unsigned char*>(frame_->pixels), frame_->pitch, r);
                SDL_Rect rect{r.x, r.y, r.w, r.h};
                SDL_Rect to = rect;
                SDL_BlitSurface(frame_, &rect, shown, &to);
                if (!repaint_) SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
            }
        }
        if (repaint_) {
            repaint_ = false;
            SDL_BlitSurface(frame_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
    }

private:
    // Keeps the rows of `area` that differ from what the window shows as
    // shown and returns the part of `area` they cover (empty: no change).
    ChangedArea remember_shown(const ChangedArea& area) {
        if (area.empty()) return area;
        int stride = surface_stride();
        std::size_t row_pixels = static_cast<std::size_t>(logical_width * surface_scale());
        std::size_t rows = static_cast<std::size_t>(logical_height * surface_scale());
        const unsigned char* pixels = surface_pixels();
        if (shown_.size() != row_pixels * rows) shown_.assign(row_pixels * rows, 0);
        std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4;
        int first = -1, last = -1;
        for (int y = area.y0; y < area.y1; ++y) {
            const unsigned char* from = pixels + static_cast<std::size_t>(y) * stride + area.x0 * 4;
            std::uint32_t* to = shown_.data() + static_cast<std::size_t>(y) * row_pixels + area.x0;
            if (std::memcmp(from, to, bytes) == 0) continue;
            std::memcpy(to, from, bytes);
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) return ChangedArea{0, 0, 0, 0};
        return ChangedArea{area.x0, first, area.x1, last + 1};
    }

    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

    // The events already in SDL's queue, without asking the display again.
    void take_queued() {
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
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
                repaint_ = true;
                break;
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
                relayout_ = true;
                break;
            default:
                break;
            }
            break;
        case SDL_TEXTINPUT:
        case SDL_KEYDOWN:
            for (int code : key_codes_of(event)) keys_.push_back(code);
            break;
        default:
            break;
        }
    }

    SDL_Window* window_;
    SDL_Surface* frame_ = nullptr;  // the window's picture, computed from the surface
    PictureScaler scaler_;
    std::deque<int> keys_;
    std::vector<std::uint32_t> shown_;  // the surface pixels the window shows
    Uint64 last_pump_ = 0;
    Uint64 last_present_ = 0;
    Uint64 last_activity_ = 0;  // when the last key arrived
    bool repaint_ = true;    // show the whole picture again (exposed)
    bool relayout_ = true;  // compute the whole picture again (new size)
};

}  // namespace

namespace {

// SDL's video drivers that show no window to anybody. SDL falls back on them
// when no display answers, and a program would then wait for ever for keys
// nobody can type; a user who names one in SDL_VIDEODRIVER gets it.
bool shows_no_window(const char* driver) {
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, name) == 0) return true;
    return false;
}

// The drivers SDL may try, in its own order, when the user named none: those
// that show a window, without Wayland when nothing tells where its display
// is (libwayland would only print its own complaint).
std::string drivers_for_a_screen() {
    const bool wayland_possible =
        std::getenv("WAYLAND_DISPLAY") || std::getenv("WAYLAND_SOCKET") || std::getenv("XDG_RUNTIME_DIR");
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || shows_no_window(name)) continue;
        if (!wayland_possible && SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!list.empty()) list += ',';
        list += name;
    }
    return list;
}

int no_display() {
    std::fprintf(stderr,
                 "%s: no display to open a window on (start it from a desktop session, or set "
                 "DISPLAY); lesson-headless draws pages without one\n",
                 program_invocation_short_name);
    return 1;
}

}  // namespace

int run_in_window(void (*entry)(), const char* window_title) {
    reset_run_state();
    // The window's own pixel buffer (shared memory on X11): updating a small
    // rectangle of it sends only that rectangle to the screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driver_asked = asked && *asked;
    if (!driver_asked) {
        std::string drivers = drivers_for_a_screen();
        if (drivers.empty()) return no_display();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (!driver_asked) return no_display();
        std::fprintf(stderr, "%s: cannot open a window with SDL_VIDEODRIVER=%s: %s\n",
                     program_invocation_short_name, asked, SDL_GetError());
        return 1;
    }
    if (!driver_asked && shows_no_window(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return no_display();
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
    create_surface(2);
    SDL_StartTextInput();

    auto owned = std::make_unique<WindowBackend>(window);
    WindowBackend* shown = owned.get();
    run_state().backend = std::move(owned);
    shown->present();
    run_entry(entry);

    run_state().backend.reset();
    destroy_surface();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace lesson

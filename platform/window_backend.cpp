// The window back end: one maximised, resizable SDL window that shows the
// surface scaled to fill it (keeping its 16:10 shape), reads the keyboard and
// ends the program when it is closed.
//
// The surface is rasterised, without smoothing, at twice the size the
// picture takes in the window, and each window pixel is the average of its
// 2 x 2 surface pixels: an edge pixel shows how much of it the drawing
// covers, so slanted lines, circles and letters have smooth edges while the
// drawing itself stays exact (an erase drawn over in the page's colour
// leaves no trace). A step reduces and copies only the places it drew, once
// it waits for its next key (a long one shows its progress every frame). On a
// screen of more than two window pixels per page pixel the surface has the
// picture's own size and is copied. A resized window takes a new surface at
// once, on which the page is drawn again. The window's own pixel buffer is
// updated only where the picture changed, so a program waiting with a
// blinking cursor costs next to nothing.
#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <memory>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "backend.h"
#include "picture_scaler.h"
#include "window_keys.h"
#include "window_taken_away.h"

namespace lesson {

using namespace platform_detail;

namespace {

constexpr Uint64 pump_interval_ms = 2;      // how often the event check looks at the queue
constexpr Uint64 present_interval_ms = 16;  // at least 60 pictures a second while drawing
// The number field's cursor is on for a quarter second and off for one:
// two blinks a second, whatever the polling rate.
constexpr Uint64 cursor_half_period_ms = 250;
// A key wait sleeps on the event queue: a key, or anything else the display
// sends, wakes it at once, so it sleeps until the next cursor blink, and at
// most this long. Each wake-up costs the process a pass through the display
// and the system, time a moving figure's next move would wait for.
constexpr Uint64 key_wait_ms = 100;
constexpr int idle_wait_ms = 50;

// Where the picture lies in a window of `width` x `height` pixels (the
// largest rectangle of the page's shape that fits, centred) and how many
// surface pixels across and down make one window pixel: 2, so that edges
// show in quarters of a pixel; 1 on a screen of more than two window pixels
// per page pixel, where the steps are too fine to see; more in a window
// smaller than half the page, where two would draw under one pixel per
// logical pixel and thin lines would break up.
struct PictureLayout {
    PixelRect picture;
    int samples = 1;
    int surface_width() const { return picture.w * samples; }
    int surface_height() const { return picture.h * samples; }
};

PictureLayout layout_for(int width, int height) {
    PictureLayout l;
    PixelRect& p = l.picture;
    if (static_cast<long>(width) * logical_height > static_cast<long>(height) * logical_width) {
        p.w = static_cast<int>(static_cast<long>(height) * logical_width / logical_height);
        p.h = height;
    } else {
        p.w = width;
        p.h = static_cast<int>(static_cast<long>(width) * logical_height / logical_width);
    }
    p.x = (width - p.w) / 2;
    p.y = (height - p.h) / 2;
    if (p.empty()) return l;
    if (p.w > 2 * logical_width && p.h > 2 * logical_height) return l;
    l.samples = 2;
    while (l.surface_width() < logical_width || l.surface_height() < logical_height) ++l.samples;
    return l;
}

// Asks the kernel for all the pages of a pixel buffer at once. The window's
// buffer is fresh shared memory the size of the window (7.5 MB for a window
// of 1728 x 1080); filling it page by page costs a fault per page on its first
// picture, several times what one request for them all costs. A kernel
// without the request leaves the pages to come one by one.
void take_pages_at_once(SDL_Surface* buffer) {
    if (!buffer || !buffer->pixels) return;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer->pixels);
    const auto end = start + static_cast<std::uintptr_t>(buffer->pitch) * static_cast<std::uintptr_t>(buffer->h);
    const std::uintptr_t first = start / static_cast<std::uintptr_t>(page) * static_cast<std::uintptr_t>(page);
#ifdef MADV_POPULATE_WRITE
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
}

// The window taken away: hidden first, which asks the display whether it is
// shown and waits until it is taken off the screen, so that whatever SDL sent
// to the window before reaches it while it still exists. SDL wakes its own
// wait with an event sent to the window over a second connection, as the
// close request arrives; destroyed at once, a busy display could take the
// destroy first, and the run would end with an X error (status 1) instead of
// quietly.
void hide_then_destroy(SDL_Window* window) {
    SDL_HideWindow(window);
    SDL_DestroyWindow(window);
}

// The window's new buffer made ready on a thread of its own while the surface
// is made: its pages taken and its pixels cleared, the two costs of fresh
// memory the size of the window. Joined before the window's first picture.
std::jthread prepare_buffer(SDL_Surface* buffer) {
    if (!buffer || !buffer->pixels || buffer->format->BytesPerPixel != 4) return {};
    unsigned char* pixels = static_cast<unsigned char*>(buffer->pixels);
    const int width = buffer->w, height = buffer->h, pitch = buffer->pitch;
    return std::jthread([buffer, pixels, width, height, pitch] {
        take_pages_at_once(buffer);
        for (int y = 0; y < height; ++y)
            std::memset(pixels + static_cast<std::ptrdiff_t>(y) * pitch, 0, static_cast<std::size_t>(width) * 4);
    });
}

// A surface for a window of that size.
void create_surface_for(int width, int height) {
    const PictureLayout l = layout_for(width, height);
    if (l.picture.empty())
        create_surface(logical_width, logical_height);
    else
        create_surface(l.surface_width(), l.surface_height());
}

class WindowBackend : public Backend {
public:
    explicit WindowBackend(SDL_Window* window) : window_(window) {}
    ~WindowBackend() override {
        if (frame_) SDL_FreeSurface(frame_);
    }

    void event_check() override {
        if (redrawing_) return;  // the page drawn again on a new surface, inside present()
        Uint64 now = SDL_GetTicks64();
        if (now - last_pump_ < pump_interval_ms) return;
        last_pump_ = now;
        pump();
        // A step that takes long shows how far it has come 60 times a
        // second; a quick one (most are) is shown once, when it waits.
        if ((surface_changed() && now - std::max(last_present_, step_began_) >= present_interval_ms) || repaint_ ||
            relayout_)
            present();
    }

    int poll_key() override {
        // This is RT_KEY's event check too: the wait below looks at the
        // window's events, so a key loop asks the display once per pass.
        if (keys_.empty()) {
            // Nothing waiting: the step has ended, so what it drew is shown
            // now, however soon after the last picture (a cursor blink's,
            // say), not at the next frame after the sleep below. Then sleep
            // on the queue, so that a key loop does not burn a core.
            if (pending()) present();
            SDL_Event event;
            const Uint64 now = SDL_GetTicks64();
            const Uint64 next_blink = cursor_half_period_ms - now % cursor_half_period_ms + 1;
            const int wait = static_cast<int>(std::min(key_wait_ms, next_blink));
            if (SDL_WaitEventTimeout(&event, wait)) {
                handle(event);
                take_queued();
            }
            last_pump_ = SDL_GetTicks64();
            if (repaint_ || relayout_) present();
        }
        if (keys_.empty()) return -1;
        step_began_ = SDL_GetTicks64();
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
        if (relayout_ || shown != laid_out_ || shown->w != laid_out_w_ || shown->h != laid_out_h_ ||
            surface_generation() != laid_out_surface_) {
            // A new window size or a new surface: the whole picture is
            // computed again.
            relayout_ = false;
            repaint_ = false;
            laid_out_ = shown;
            laid_out_w_ = shown->w;
            laid_out_h_ = shown->h;
            laid_out_surface_ = surface_generation();
            if (frame_) SDL_FreeSurface(frame_);
            frame_ = nullptr;
            // The window's own buffer takes the picture directly when it has
            // our pixel layout (it does on X11), else a frame of ours is
            // computed and copied over.
            if (shown->format->format != SDL_PIXELFORMAT_RGB888 &&
                shown->format->format != SDL_PIXELFORMAT_ARGB8888) {
                frame_ = SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888);
                if (!frame_) return;
            }
            take_pages_at_once(shown);
            SDL_Surface* picture = frame_ ? frame_ : shown;
            SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 0, 0));
            // A new size takes a new surface now, with the page drawn on it
            // again.
            const PictureLayout l = layout_for(picture->w, picture->h);
            if (!l.picture.empty()) {
                redrawing_ = true;
                resize_surface(l.surface_width(), l.surface_height());
                redrawing_ = false;
                laid_out_surface_ = surface_generation();
            }
            target_ = l.picture;
            copied_ = l.samples == 1;
            scaler_.layout(l.samples, l.picture);
            shown_ok_ = !l.picture.empty() && surface_width() == l.surface_width() &&
                        surface_height() == l.surface_height();
            show(picture, take_whole_surface());
            if (frame_) SDL_BlitSurface(frame_, nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window_);
            picture_shown();
            return;
        }
        // Only the places drawn since the last picture, and of them only
        // those whose window pixels came out different: a blinking cursor is
        // redrawn on every pass of a key loop, mostly as it already was.
        SDL_Surface* picture = frame_ ? frame_ : shown;
        std::vector<SDL_Rect> sent = show(picture, take_surface_changes());
        if (frame_)
            for (SDL_Rect rect : sent) {
                SDL_Rect to = rect;
                SDL_BlitSurface(frame_, &rect, shown, &to);
            }
        if (repaint_) {
            repaint_ = false;
            SDL_UpdateWindowSurface(window_);
        } else if (!sent.empty()) {
            SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
        }
        picture_shown();
    }

protected:
    // Called after every picture the window was given.
    virtual void picture_shown() {}

    SDL_Window* window() const { return window_; }
    bool pending() const { return surface_changed() || repaint_ || relayout_; }
    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

private:
    // Brings `picture` up to date with `changes`; returns the rectangles
    // whose pixels changed. Flat areas (the cleared page, boxes that erase)
    // are set to their colour where their window pixels read nothing else;
    // their edges and everything drawn are reduced from the surface as it
    // is now.
    std::vector<SDL_Rect> show(SDL_Surface* picture, const SurfaceChanges& changes) {
        std::vector<SDL_Rect> sent;
        if (!shown_ok_) return sent;  // a window too small to show anything
        if (copied_) {
            // Surface pixels are window pixels: flat places are set, the
            // rest copied.
            auto in_window = [&](const ChangedArea& a) {
                return PixelRect{target_.x + a.x0, target_.y + a.y0, a.x1 - a.x0, a.y1 - a.y0};
            };
            for (const FlatArea& flat : changes.flats)
                for (const ChangedArea& part : flat.parts) {
                    PixelRect r = in_window(part);
                    if (!r.empty() && fill(picture, r, flat.pixel)) sent.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
                }
            for (const ChangedArea& area : changes.areas) {
                PixelRect r = in_window(area);
                if (!r.empty() && copy(picture, r)) sent.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
            }
            return sent;
        }
        // A figure erased and drawn again: most of the erased places are
        // drawn on again, and their window pixels are computed afresh below.
        // Those are not set to the page's colour first (they would be read,
        // written and sent twice): a flat part is set only in the tiles of
        // 8 x 8 window pixels that no drawn place covers whole.
        const int columns = (target_.w + tile - 1) / tile, rows = (target_.h + tile - 1) / tile;
        covered_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
        for (const ChangedArea& area : changes.areas) {
            const PixelRect r = scaler_.affected(area.x0, area.y0, area.x1, area.y1);
            if (r.empty()) continue;
            const int c0 = (r.x - target_.x + tile - 1) / tile, c1 = (r.x + r.w - target_.x) / tile;
            const int r0 = (r.y - target_.y + tile - 1) / tile, r1 = (r.y + r.h - target_.y) / tile;
            for (int row = r0; row < r1; ++row)
                for (int c = c0; c < c1; ++c) covered_[static_cast<std::size_t>(row) * columns + c] = 1;
        }
        for (const FlatArea& flat : changes.flats) {
            PixelRect inner = scaler_.within(flat.area.x0, flat.area.y0, flat.area.x1, flat.area.y1);
            for (const ChangedArea& part : flat.parts) {
                const PixelRect r = overlap(inner, scaler_.affected(part.x0, part.y0, part.x1, part.y1));
                if (r.empty()) continue;
                // The part row of tiles by row of tiles, in runs of tiles left uncovered.
                for (int row = (r.y - target_.y) / tile; row * tile + target_.y < r.y + r.h; ++row) {
                    const int y0 = std::max(r.y, target_.y + row * tile);
                    const int y1 = std::min(r.y + r.h, target_.y + (row + 1) * tile);
                    const unsigned char* cover = covered_.data() + static_cast<std::size_t>(row) * columns;
                    for (int c = (r.x - target_.x) / tile; c * tile + target_.x < r.x + r.w;) {
                        if (cover[c]) {
                            ++c;
                            continue;
                        }
                        const int first = c;
                        while (c * tile + target_.x < r.x + r.w && !cover[c]) ++c;
                        const int x0 = std::max(r.x, target_.x + first * tile);
                        const int x1 = std::min(r.x + r.w, target_.x + c * tile);
                        const PixelRect bare{x0, y0, x1 - x0, y1 - y0};
                        if (!bare.empty() && fill(picture, bare, flat.pixel))
                            sent.push_back(SDL_Rect{bare.x, bare.y, bare.w, bare.h});
                    }
                }
            }
        }
        for (const ChangedArea& area : changes.areas) {
            PixelRect r = scaler_.affected(area.x0, area.y0, area.x1, area.y1);
            if (!r.empty() && update(picture, r)) sent.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        }
        return sent;
    }

    static constexpr int tile = 8;  // window pixels a side of the tiles a flat part is set by

    static unsigned char* pixel_at(SDL_Surface* picture, int x, int y) {
        return static_cast<unsigned char*>(picture->pixels) + static_cast<std::size_t>(y) * picture->pitch +
               static_cast<std::size_t>(x) * 4;
    }

    // Computes the window pixels of `r` afresh and writes the rows that
    // differ from what `picture` holds; true when any did.
    static PixelRect overlap(PixelRect a, PixelRect b) {
        int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Sets the window pixels of `r` to the colour of a surface pixel; true
    // when any of them changed.
    // Rows are compared and copied whole from one row of the colour, which
    // the library does many pixels at a time (a new page sets most of the
    // window this way).
    bool fill(SDL_Surface* picture, PixelRect r, std::uint32_t surface_pixel) {
        const std::uint32_t value = 0xFF000000u | (surface_pixel & 0xFFFFFF);
        if (flat_row_.size() < static_cast<std::size_t>(r.w) || flat_row_value_ != value) {
            flat_row_.assign(std::max(flat_row_.size(), static_cast<std::size_t>(r.w)), value);
            flat_row_value_ = value;
        }
        const std::size_t row_bytes = static_cast<std::size_t>(r.w) * 4;
        bool changed = false;
        for (int y = r.y; y < r.y + r.h; ++y) {
            unsigned char* row = pixel_at(picture, r.x, y);
            if (!changed && std::memcmp(row, flat_row_.data(), row_bytes) == 0) continue;
            std::memcpy(row, flat_row_.data(), row_bytes);
            changed = true;
        }
        return changed;
    }

    // Copies the surface pixels under the window pixels `r` (the picture is
    // the surface, pixel for pixel) where they differ; true when any did.
    bool copy(SDL_Surface* picture, PixelRect r) {
        const std::size_t row_bytes = static_cast<std::size_t>(r.w) * 4;
        const unsigned char* source = surface_pixels();
        const int source_stride = surface_stride();
        bool changed = false;
        for (int y = r.y; y < r.y + r.h; ++y) {
            unsigned char* to = pixel_at(picture, r.x, y);
            const unsigned char* from = source + static_cast<std::size_t>(y - target_.y) * source_stride +
                                        static_cast<std::size_t>(r.x - target_.x) * 4;
            if (std::memcmp(to, from, row_bytes) == 0) continue;
            std::memcpy(to, from, row_bytes);
            changed = true;
        }
        return changed;
    }

    // A band of rows at a time (some 64 K pixels), so that the fresh pixels
    // stay small.
    bool update(SDL_Surface* picture, PixelRect r) {
        const int band = std::max(16, 65536 / r.w);
        std::size_t row_bytes = static_cast<std::size_t>(r.w) * 4;
        scratch_.resize(static_cast<std::size_t>(r.w) * band);
        auto* fresh = reinterpret_cast<unsigned char*>(scratch_.data());
        const unsigned char* source = surface_pixels();
        int source_stride = surface_stride();
        bool changed = false;
        for (int top = r.y; top < r.y + r.h; top += band) {
            PixelRect rows{r.x, top, r.w, std::min(band, r.y + r.h - top)};
            scaler_.render(source, source_stride, fresh, static_cast<int>(row_bytes), rows);
            for (int y = 0; y < rows.h; ++y) {
                unsigned char* to = pixel_at(picture, r.x, top + y);
                const unsigned char* from = fresh + static_cast<std::size_t>(y) * row_bytes;
                if (std::memcmp(to, from, row_bytes) == 0) continue;
                std::memcpy(to, from, row_bytes);
                changed = true;
            }
        }
        return changed;
    }

    // The events already in SDL's queue, without asking the display again.
    void take_queued() {
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
    }

    void handle(const SDL_Event& event) {
        // Destroyed by another client: the program ends as when the window is
        // closed.
        if (window_taken_away(event)) throw ProgramEnd{};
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
        case SDL_KEYDOWN:
            // Text input is off (see stop_text_input): every key, printable
            // or not, comes from its key press.
            for (int code : key_codes_of(event)) keys_.push_back(code);
            break;
        default:
            break;
        }
    }

    SDL_Window* window_;
    // The window's picture, when the window's own buffer has another pixel
    // layout; nullptr: the picture is computed straight into that buffer.
    SDL_Surface* frame_ = nullptr;
    const SDL_Surface* laid_out_ = nullptr;  // the window buffer the layout was made for
    int laid_out_w_ = 0, laid_out_h_ = 0;
    int laid_out_surface_ = -1;  // and the surface
    bool copied_ = false;        // the surface is shown pixel for pixel, else reduced
    bool shown_ok_ = false;      // the surface has the size the picture needs
    bool redrawing_ = false;     // the surface is taking a new size
    PixelRect target_;           // where the picture lies in the window
    PictureScaler scaler_;
    std::deque<int> keys_;
    std::vector<std::uint32_t> scratch_;  // window pixels computed afresh, before comparing
    std::vector<unsigned char> covered_;  // the tiles a step's drawn places cover whole (show)
    std::vector<std::uint32_t> flat_row_;  // a row of one colour, for flat places
    std::uint32_t flat_row_value_ = 0;
    Uint64 last_pump_ = 0;
    Uint64 last_present_ = 0;
protected:
    Uint64 step_began_ = 0;     // when the program last took a key: the step it draws began
private:
    bool repaint_ = true;    // show the whole picture again (exposed)
    bool relayout_ = true;  // compute the whole picture again (new size)
};

// The window typing scripted keys (lesson-window): every key comes once the
// program waits and the window shows the step's picture, as when a learner
// reads a page before the next key. The clock is the script's, so that the
// lesson's random examples are those of the headless runner.
class ScriptedWindowBackend : public WindowBackend {
public:
    ScriptedWindowBackend(SDL_Window* window, const WindowScript& script, WindowScriptResult& result)
        : WindowBackend(window), script_(script), result_(result) {}

    // Starts a run of the program from the script's first key.
    void restart() {
        next_ = 0;
        found_empty_ = false;
        linger_until_ = 0;
        gap_until_ = 0;
        result_.key_cpu_ms.emplace_back();
    }

    int poll_key() override {
        if (!found_empty_) {
            found_empty_ = true;
            pump();
            if (script_.resize_after_keys >= 0 && next_ == static_cast<std::size_t>(script_.resize_after_keys) &&
                !resized_) {
                resized_ = true;
                resize_window();
            }
            if (pending()) present();
            if (result_.first_picture_clock_ms < 0) {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                result_.first_picture_clock_ms = static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
                result_.first_picture_cpu_ms = cpu_ms();
            }
            return -1;
        }
        if (next_ > 0 && next_ < script_.keys.size() && script_.key_gap_ms > 0) {
            // The learner's pace: the window waits for the key as it waits
            // for a real one.
            const Uint64 now = SDL_GetTicks64();
            if (gap_until_ == 0) gap_until_ = now + static_cast<Uint64>(script_.key_gap_ms);
            if (now < gap_until_) {
                WindowBackend::poll_key();
                return -1;
            }
            gap_until_ = 0;
        }
        if (next_ >= script_.keys.size()) {
            if (script_.linger_ms > 0) {
                Uint64 now = SDL_GetTicks64();
                if (linger_until_ == 0) linger_until_ = now + static_cast<Uint64>(script_.linger_ms);
                if (now < linger_until_) {
                    WindowBackend::poll_key();  // as the window waits: blinking, sleeping
                    return -1;
                }
            }
            result_.key_cpu_ms.back().push_back(cpu_ms());
            throw ProgramEnd{};
        }
        result_.key_cpu_ms.back().push_back(cpu_ms());
        found_empty_ = false;
        step_began_ = SDL_GetTicks64();
        return script_.keys[next_++];
    }

    std::string time_of_day() override { return script_.clock; }

    // The window's picture as it was last shown, as a binary PPM, written
    // to `out` and closed: 0 when every byte reached the file, else why not
    // (an errno value; nullptr: `errno` says why it could not be opened).
    int write_picture(std::FILE* out) {
        if (!out) return errno;
        SDL_Surface* shown = SDL_GetWindowSurface(window());
        if (!shown) {
            std::fclose(out);
            return EIO;
        }
        int why = std::fprintf(out, "P6\n%d %d\n255\n", shown->w, shown->h) < 0 ? errno : 0;
        std::vector<unsigned char> row(static_cast<std::size_t>(shown->w) * 3);
        SDL_LockSurface(shown);
        for (int y = 0; y < shown->h && !why; ++y) {
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(shown->pixels) + static_cast<std::size_t>(y) * shown->pitch);
            for (int x = 0; x < shown->w; ++x)
                SDL_GetRGB(pixels[x], shown->format, &row[3 * x], &row[3 * x + 1], &row[3 * x + 2]);
            if (std::fwrite(row.data(), 1, row.size(), out) != row.size()) why = errno ? errno : EIO;
        }
        SDL_UnlockSurface(shown);
        if (!why && std::ferror(out)) why = EIO;
        if (std::fclose(out) != 0 && !why) why = errno;
        return why;
    }

    // The error trap shows its message; the run ends there.
    void idle() override {
        if (pending()) present();
        throw ProgramEnd{};
    }

protected:
    void picture_shown() override {
        if (!script_.check_frames) return;
        SDL_Surface* shown = SDL_GetWindowSurface(window());
        if (!shown || shown->format->BytesPerPixel != 4) return;
        // The whole surface reduced (or copied) afresh into a window of the
        // same size, from a surface of the size that window asks for.
        std::size_t pitch = static_cast<std::size_t>(shown->w) * 4;
        std::vector<unsigned char> expected(pitch * static_cast<std::size_t>(shown->h), 0);
        const PictureLayout l = layout_for(shown->w, shown->h);
        bool same = surface_width() == l.surface_width() && surface_height() == l.surface_height();
        if (same && !l.picture.empty()) {
            PictureScaler fresh;
            fresh.layout(l.samples, l.picture);
            fresh.render(surface_pixels(), surface_stride(),
                         expected.data() + static_cast<std::size_t>(l.picture.y) * pitch +
                             static_cast<std::size_t>(l.picture.x) * 4,
                         static_cast<int>(pitch), l.picture);
        }
        ++(l.samples == 1 ? result_.frames_copied : result_.frames_reduced);
        for (int y = 0; y < shown->h && same; ++y) {
            const auto* want = reinterpret_cast<const std::uint32_t*>(expected.data() + y * pitch);
            const auto* got = reinterpret_cast<const std::uint32_t*>(
                static_cast<const unsigned char*>(shown->pixels) + static_cast<std::size_t>(y) * shown->pitch);
            for (int x = 0; x < shown->w; ++x)
                if ((want[x] & 0xFFFFFF) != (got[x] & 0xFFFFFF)) {
                    same = false;
                    break;
                }
        }
        ++result_.frames_checked;
        if (!same) ++result_.frames_differing;
    }

private:
    // The window takes the script's new size, as when a learner resizes it;
    // the next picture is at that size.
    void resize_window() {
        SDL_SetWindowSize(window(), script_.resize_width, script_.resize_height);
        const Uint64 give_up = SDL_GetTicks64() + 2000;
        while (SDL_GetTicks64() < give_up) {
            pump();
            SDL_Surface* shown = SDL_GetWindowSurface(window());
            if (shown && shown->w == script_.resize_width && shown->h == script_.resize_height) break;
            SDL_Delay(1);
        }
    }

    static double cpu_ms() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    const WindowScript& script_;
    WindowScriptResult& result_;
    std::size_t next_ = 0;
    bool found_empty_ = false;
    bool resized_ = false;
    Uint64 linger_until_ = 0;
    Uint64 gap_until_ = 0;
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

// SDL starts with text input on, and while it is on SDL hands every key to
// the desktop's input method first (IBus or Fcitx, through D-Bus or XIM). The
// lessons read single keys and never composed text, and an input method in
// kana mode would hold each digit back in a composition until Enter, or take
// the arrow keys for its candidate window; nor does every input method say
// that it is there before the first key (Fcitx 5.1 opens no composition on
// taking the window's focus). So text input is off from the start: the input
// method may take the window's focus but is given no key, and printable keys,
// full-width ones included, come from their key presses.
void stop_text_input() { SDL_StopTextInput(); }

// The surface, the window and SDL ended, each in turn; a window another
// client took away is left as it is, with SDL (the process is about to end).
void close_window(SDL_Window* window) {
    keep_page_drawing(false);
    destroy_surface();
    if (window_found_gone()) return;
    hide_then_destroy(window);
    SDL_Quit();
}

// How every run in a window starts, a program's and lesson-window's alike:
// the fonts read, and whether the lessons' fonts are there at all, on a
// thread of their own while SDL connects to the display and opens its input
// method and the window, which is mostly waiting on the X server; then the
// window ready to draw in.
class WindowStart {
public:
    // The fonts are read on a thread whose answer comes with it (a future):
    // nothing hangs on the order the members are declared in, and a start
    // that ends before the window opens waits for the thread as the future
    // goes.
    WindowStart()
        : missing_fonts_(std::async(std::launch::async, [] {
              load_first_faces();
              return missing_fonts();
          })) {}

    // SDL started on a driver that shows a window: false, with one line
    // saying why, where none answers (`advice` closes the line: where to
    // start the program instead) or the driver the user named fails.
    bool start_sdl(const char* advice) {
        auto no_display = [advice] {
            std::fprintf(stderr, "%s: no display to open a window on %s\n", program_invocation_short_name, advice);
            return false;
        };
        // The window's own pixel buffer (shared memory on X11): updating a
        // small rectangle of it sends only that rectangle to the screen.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool driver_asked = asked && *asked;
        if (!driver_asked) {
            const std::string drivers = drivers_for_a_screen();
            if (drivers.empty()) return no_display();
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (!driver_asked) return no_display();
            std::fprintf(stderr, "%s: cannot open a window with SDL_VIDEODRIVER=%s: %s\n",
                         program_invocation_short_name, asked, SDL_GetError());
            return false;
        }
        if (!driver_asked && shows_no_window(SDL_GetCurrentVideoDriver())) {
            SDL_Quit();
            return no_display();
        }
        return true;
    }

    // The window opened with text input off, watched for another client
    // taking it away (`lost`: how the process ends if the display closes
    // its connection), a surface made for the size it has (a window manager
    // may have maximised it already) and the fonts read: nullptr, with SDL
    // ended and one line saying why, where it cannot be opened or the
    // lessons' fonts are not installed.
    SDL_Window* open_window(const char* title, int width, int height, Uint32 flags, LostConnection lost) {
        SDL_Window* window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              width, height, flags);
        if (!window) {
            std::fprintf(stderr, "%s: cannot open a window: %s\n", program_invocation_short_name, SDL_GetError());
            SDL_Quit();
            return nullptr;
        }
        watch_for_window_taken_away(window, lost);
        stop_text_input();
        SDL_PumpEvents();
        if (SDL_Surface* buffer = SDL_GetWindowSurface(window)) {
            std::jthread pages = prepare_buffer(buffer);
            create_surface_for(buffer->w, buffer->h);
        } else {
            create_surface_for(width, height);
        }
        keep_page_drawing(true);
        if (const std::string missing = missing_fonts_.get(); !missing.empty()) {
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, missing.c_str());
            close_window(window);
            return nullptr;
        }
        return window;
    }

    // A program that cannot start ends with status 1 (the line saying why
    // is written), once the fonts' thread has ended: the process's exit
    // takes down what that thread reads.
    [[noreturn]] void give_up() {
        if (missing_fonts_.valid()) missing_fonts_.wait();
        std::exit(1);
    }

private:
    std::future<std::string> missing_fonts_;  // what missing_fonts() says, once the faces are read
};

}  // namespace

void run_in_window(void (*entry)(), const char* window_title) {
    reset_run_state();
    WindowStart start;
    if (!start.start_sdl("(start it from a desktop session, or set DISPLAY); lesson-headless draws pages without one"))
        start.give_up();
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
    SDL_Window* window =
        start.open_window(window_title, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI,
                          LostConnection::ends_as_a_close);
    if (!window) start.give_up();

    auto owned = std::make_unique<WindowBackend>(window);
    WindowBackend* shown = owned.get();
    run_state().backend = std::move(owned);
    shown->present();
    run_entry(entry);
    // The program has ended, or its window was closed or destroyed: the
    // process ends here. Nothing it holds outlives it (the X server takes
    // the window, its pixel buffer and every connection away with the
    // process), and taking them down one by one waits on the display at each
    // step (the window hidden, then destroyed, SDL's connections closed),
    // which a busy machine makes long. Only what the program wrote is handed
    // on first.
    std::fflush(nullptr);
    std::_Exit(0);
}

WindowScriptResult run_in_window_scripted(void (*entry)(), const char* window_title,
                                          const WindowScript& script) {
    WindowScriptResult result;
    reset_run_state();
    WindowStart start;
    // As the programs do, it refuses to run where nobody would see the
    // window: its pictures and times would be SDL's off-screen driver's,
    // not a display's. A driver the user names is taken as asked.
    if (!start.start_sdl("(set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without showing the window)"))
        return result;
    SDL_Window* window = start.open_window(window_title, script.width, script.height,
                                           script.resize_after_keys >= 0 ? SDL_WINDOW_RESIZABLE : 0,
                                           LostConnection::ends_the_run_unfinished);
    if (!window) return result;
    if (script.on_drawing_start && !script.on_drawing_start()) {
        close_window(window);
        return result;
    }
    result.opened = true;
    // One back end for every run, so that later runs find the window's
    // picture as the earlier one left it, as on a learner's second visit.
    auto scripted = std::make_unique<ScriptedWindowBackend>(window, script, result);
    scripted->present();
    for (int run = 0; run < std::max(1, script.runs); ++run) {
        reset_run_state();
        scripted->restart();
        run_state().backend = std::move(scripted);
        run_entry(entry);
        scripted.reset(static_cast<ScriptedWindowBackend*>(run_state().backend.release()));
    }
    reset_run_state();
    // A file not written whole is a failed run, said in one line.
    if (script.picture_file || !script.picture_path.empty())
        if (const int why = scripted->write_picture(
                script.picture_file ? script.picture_file : std::fopen(script.picture_path.c_str(), "wb"))) {
            std::fprintf(stderr, "%s: cannot write %s: %s\n", program_invocation_short_name,
                         script.picture_path.c_str(), std::strerror(why));
            result.files_written = false;
        }
    if ((script.surface_png_file || !script.surface_png_path.empty()) &&
        !write_surface_png(script.surface_png_file ? script.surface_png_file
                                                   : std::fopen(script.surface_png_path.c_str(), "wb"))) {
        std::fprintf(stderr, "%s: cannot write the picture to %s\n", program_invocation_short_name,
                     script.surface_png_path.c_str());
        result.files_written = false;
    }
    scripted.reset();
    close_window(window);
    return result;
}

}  // namespace lesson

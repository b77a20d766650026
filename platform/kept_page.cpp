// The page kept for drawing again after a resize: the list of kept calls, and
// the new surface drawn from them (or scaled from the old pixels when the
// page drew too much to keep).
#include "kept_page.h"

#include "drawn_places.h"

namespace lesson::platform_detail {

namespace {

constexpr std::size_t most_kept = 50000;

}  // namespace

std::vector<KeptCall> page_calls;
bool keeping_page = false;
bool page_complete = true;
bool redrawing = false;

void keep_call(KeptCall kept) {
    if (!keeping_page || redrawing || !page_complete) return;
    kept.state = draw;
    // The same shapes as the last call, in any colours, set exactly the
    // pixels it set (nothing is smoothed): the last call no longer shows. A
    // blinking cursor, drawn on every pass of a key loop, keeps one call.
    if (!page_calls.empty()) {
        const KeptCall& last = page_calls.back();
        if (last.shape == kept.shape && last.text == kept.text && last.state == kept.state) page_calls.pop_back();
    }
    if (page_calls.size() >= most_kept) {
        page_complete = false;
        std::vector<KeptCall>().swap(page_calls);
        return;
    }
    page_calls.push_back(std::move(kept));
}

void keep_page_drawing(bool on) {
    keeping_page = on;
    page_complete = true;
    page_calls.clear();
}

void resize_surface(int width, int height) {
    if (width == width_px && height == height_px) return;
    // Without the page's calls the old pixels are scaled into the new size.
    cairo_surface_t* old = surface && !page_complete ? cairo_surface_reference(surface) : nullptr;
    const int old_width = width_px, old_height = height_px;
    const DrawState now = draw;
    redrawing = true;
    create_surface(width, height);
    if (old) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_scale(cr, static_cast<double>(width_px) / old_width, static_cast<double>(height_px) / old_height);
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(old);
        drawn_tiles.add({0, 0, width_px, height_px});
    } else {
        // The kept calls make the page's halos again, each when it came, so
        // that the lines drawn before one are drawn whole as they were.
        forget_all_halos();
        for (const KeptCall& kept : page_calls) {
            draw = kept.state;
            kept.call();
        }
    }
    redrawing = false;
    draw = now;
}

}  // namespace lesson::platform_detail

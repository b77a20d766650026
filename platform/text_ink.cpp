// Where the glyphs of printed texts stand on the page, for marks that make
// room for a text: a dotted length arc leaves out its dots beside a label, as
// a dimension line breaks for its text. Each glyph counts as the box around
// its ink. A text counts from its printing until a filled box covers it, the
// same text is printed over it in the page's colour, or the surface is
// cleared; a preview counts the glyphs a text would have, printed in a
// measuring pass, until it is forgotten.
#include <algorithm>
#include <vector>

#include "kept_page.h"
#include "surface_state.h"
#include "text_ink.h"

namespace lesson {

namespace platform_detail {

namespace {

struct InkBox {
    double x0, y0, x1, y1;
};

// Glyph ink printed on the page; past `most_standing` boxes (a figure moved
// for a very long time, its names printed again at every move) the older half
// goes, as those texts were long since erased.
std::vector<InkBox> standing;
constexpr std::size_t most_standing = 4096;
std::vector<InkBox> previewed;
int preview_depth = 0;  // the measuring pass whose texts are previewed (0: none)

bool within(const InkBox& box, double x, double y, double reach) {
    return x > box.x0 - reach && x < box.x1 + reach && y > box.y0 - reach && y < box.y1 + reach;
}

}  // namespace

bool noting_text_ink() {
    if (drawing()) return !redrawing;
    return preview_depth > 0 && draw.measuring == preview_depth;
}

void note_text_ink(double x0, double y0, double x1, double y1, int colour) {
    if (!noting_text_ink()) return;
    if (!drawing()) {
        previewed.push_back({x0, y0, x1, y1});
        return;
    }
    // A glyph printed in the page's colour erases the glyph it retraces.
    if (colour == 15) {
        forget_text_ink_inside(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
        return;
    }
    if (standing.size() >= most_standing) standing.erase(standing.begin(), standing.begin() + most_standing / 2);
    standing.push_back({x0, y0, x1, y1});
}

void forget_text_ink_inside(double left, double top, double right, double bottom) {
    if (redrawing) return;
    std::erase_if(standing, [&](const InkBox& b) {
        return b.x0 >= left && b.y0 >= top && b.x1 <= right && b.y1 <= bottom;
    });
}

void forget_all_text_ink() { standing.clear(); }

void end_text_ink_preview() {
    previewed.clear();
    preview_depth = 0;
}

}  // namespace platform_detail

using namespace platform_detail;

bool text_ink_near(float x, float y, float reach) {
    for (const InkBox& box : standing)
        if (within(box, x, y, reach)) return true;
    for (const InkBox& box : previewed)
        if (within(box, x, y, reach)) return true;
    return false;
}

void begin_text_preview() {
    RT_BEGIN_MEASURE();
    previewed.clear();
    preview_depth = draw.measuring;
}

void end_text_preview() {
    preview_depth = 0;
    RT_END_MEASURE();
}

void forget_text_preview() { end_text_ink_preview(); }

}  // namespace lesson

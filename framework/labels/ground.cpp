// What a label keeps clear of (ground.h).
#include "ground.h"

#include "platform/line_through.h"
#include "rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace lesson::labels {

namespace {

bool inside_polygon(Spot p, const std::vector<Spot>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Spot a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

namespace {

constexpr std::size_t page_words = static_cast<std::size_t>((Ground::width + word_bits - 1) / word_bits) * Ground::height;

// Layers no ground holds any more, ready for the next. Never destroyed: a
// ground kept by a figure's memory goes at the program's end, after any
// static store would have.
std::vector<std::vector<std::uint64_t>>& spare_words() {
    static auto* spare = new std::vector<std::vector<std::uint64_t>>();
    return *spare;
}

// A blank page's worth of words.
std::vector<std::uint64_t> take_words() {
    std::vector<std::vector<std::uint64_t>>& spare = spare_words();
    if (spare.empty()) return std::vector<std::uint64_t>(page_words, 0);
    std::vector<std::uint64_t> words = std::move(spare.back());
    spare.pop_back();
    return words;
}

}  // namespace

PageWords::Box PageWords::set_box(int row_words) const {
    for (; boxed_ < set_.size(); ++boxed_) {
        const int i = static_cast<int>(set_[boxed_]), y = i / row_words, w = i % row_words;
        box_ = {std::min(box_.w0, w), std::min(box_.y0, y), std::max(box_.w1, w), std::max(box_.y1, y)};
    }
    return box_;
}

void PageWords::hand_on() {
    constexpr std::size_t most_kept = 16;
    if (words_.size() != page_words) return;
    if (spare_words().size() < most_kept) {
        for (const std::uint32_t i : set_) words_[i] = 0;
        spare_words().push_back(std::move(words_));
    }
    words_.clear();
    set_.clear();
    box_ = {}, boxed_ = 0;
}

PageWords::PageWords() : words_(take_words()) {}
void PageWords::clear() {
    for (const std::uint32_t i : set_) words_[i] = 0;
    set_.clear();
    box_ = {}, boxed_ = 0;
}
PageWords::PageWords(const PageWords& other) : words_(take_words()), set_(other.set_) {
    for (const std::uint32_t i : set_) words_[i] = other.words_[i];
}
PageWords::PageWords(PageWords&& other) noexcept : words_(std::move(other.words_)), set_(std::move(other.set_)) {
    other.words_.clear(), other.set_.clear();
    other.box_ = {}, other.boxed_ = 0;
}
PageWords& PageWords::operator=(const PageWords& other) {
    if (this != &other) {
        if (words_.size() != page_words) words_ = take_words();
        for (const std::uint32_t i : set_) words_[i] = 0;
        set_ = other.set_;
        box_ = {}, boxed_ = 0;
        for (const std::uint32_t i : set_) words_[i] = other.words_[i];
    }
    return *this;
}
PageWords& PageWords::operator=(PageWords&& other) noexcept {
    if (this != &other) {
        hand_on();
        words_ = std::move(other.words_), set_ = std::move(other.set_);
        other.words_.clear(), other.set_.clear();
        other.box_ = {}, other.boxed_ = 0;
    }
    return *this;
}
PageWords::~PageWords() { hand_on(); }

Ground::Ground() : row_words_((width + word_bits - 1) / word_bits) {}

void Ground::clear() {
    for (PageWords& layer : bits_) layer.clear();
    lines_.clear(), pieces_.clear(), faces_.clear(), face_boxes_.clear(), texts.clear();
    strokes_laid_ = 0;
    journaling_ = false, journal_.clear();
    left_ = 0, top_ = 0, right_ = width - 1, bottom_ = height - 1;
    beside_on_every_row = false;
}

void Ground::add_words(Layer layer, int y, int w, std::uint64_t bits) {
    if (y < 0 || y >= height || w < 0 || w >= row_words_ || bits == 0) return;
    const std::size_t l = static_cast<std::size_t>(layer);
    const std::size_t at = static_cast<std::size_t>(y) * row_words_ + static_cast<std::size_t>(w);
    const std::uint64_t was = bits_[l][at];
    if ((was | bits) == was) return;
    if (journaling_) journal_.push_back({l, at, was});
    bits_[l].put(at, was | bits);
}

void Ground::set(Layer layer, const InkRuns& runs) {
    const std::size_t l = static_cast<std::size_t>(layer);
    PageWords& bits = bits_[l];
    for (const InkRun& r : runs) {
        if (r.y < 0 || r.y >= height) continue;
        const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, width);
        if (x0 >= x1) continue;
        const std::size_t row = static_cast<std::size_t>(r.y) * row_words_;
        // Word by word, from the run's first pixel to its last.
        const int first = x0 / word_bits, last = (x1 - 1) / word_bits;
        for (int w = first; w <= last; ++w) {
            const int from = w == first ? x0 % word_bits : 0, to = w == last ? (x1 - 1) % word_bits : word_bits - 1;
            const std::uint64_t mask = (~std::uint64_t{0} >> (word_bits - 1 - to)) & (~std::uint64_t{0} << from);
            const std::size_t at = row + static_cast<std::size_t>(w);
            const std::uint64_t was = bits[at];
            if ((was | mask) != was) {
                if (journaling_) journal_.push_back({l, at, was});
                bits.put(at, was | mask);
            }
        }
    }
}

Ground::Mark Ground::mark() {
    journaling_ = true;
    return {texts.size(), faces_.size(), lines_.size(), pieces_.size(), journal_.size(), left_, top_, right_, bottom_,
            beside_on_every_row};
}

void Ground::back_to(const Mark& m) {
    while (journal_.size() > m.journal) {
        const Change& c = journal_.back();
        bits_[c.layer].put(c.at, c.was);
        journal_.pop_back();
    }
    texts.resize(std::min(texts.size(), m.texts));
    faces_.resize(std::min(faces_.size(), m.faces));
    face_boxes_.resize(faces_.size());
    left_ = m.left, top_ = m.top, right_ = m.right, bottom_ = m.bottom;
    beside_on_every_row = m.beside_on_every_row;
    lines_.resize(std::min(lines_.size(), m.lines));
    pieces_.resize(std::min(pieces_.size(), m.pieces));
}

Ground Ground::laid_since(const Mark& m) const {
    Ground laid;
    // The journal holds each word changed since the first mark with what it
    // was: the pixels set since the mark are those a word has now and had
    // not at one of its changes since.
    for (std::size_t i = m.journal; i < journal_.size(); ++i) {
        const Change& c = journal_[i];
        laid.bits_[c.layer].put(c.at, laid.bits_[c.layer][c.at] | (bits_[c.layer][c.at] & ~c.was));
    }
    // A stroke that is not a line laid where a line stood before is still a
    // stroke: every pixel of the marks layer is one of the strokes layer, as
    // on the whole ground.
    const std::size_t strokes = static_cast<std::size_t>(Layer::strokes), marks = static_cast<std::size_t>(Layer::marks);
    for (std::size_t i = m.journal; i < journal_.size(); ++i)
        if (journal_[i].layer == marks) {
            laid.bits_[strokes].put(journal_[i].at, laid.bits_[strokes][journal_[i].at] | laid.bits_[marks][journal_[i].at]);
        }
    laid.lines_.assign(lines_.begin() + static_cast<std::ptrdiff_t>(std::min(m.lines, lines_.size())), lines_.end());
    return laid;
}

bool Ground::lines_in(int x0, int y0, int x1, int y1) const {
    for (const Line& line : lines_) {
        const float pad = line.half_pen + 2;
        if (std::min(line.a.x, line.b.x) - pad <= static_cast<float>(x1) && std::max(line.a.x, line.b.x) + pad >= static_cast<float>(x0) &&
            std::min(line.a.y, line.b.y) - pad <= static_cast<float>(y1) && std::max(line.a.y, line.b.y) + pad >= static_cast<float>(y0))
            return true;
    }
    return false;
}

bool Ground::laid_since_in(const Mark& m, int x0, int y0, int x1, int y1) const {
    // The pixels a change set are the word's pixels now less what it was
    // then; the first change of each word since the mark holds all of them.
    for (std::size_t i = m.journal; i < journal_.size(); ++i) {
        const Change& c = journal_[i];
        const int y = static_cast<int>(c.at) / row_words_, word = static_cast<int>(c.at) % row_words_;
        if (y < y0 || y > y1 || 64 * word + 63 < x0 || 64 * word > x1) continue;
        std::uint64_t set = bits_[c.layer][c.at] & ~c.was;
        if (x0 > 64 * word) set &= ~std::uint64_t{0} << (x0 - 64 * word);
        if (x1 < 64 * word + 63) set &= (std::uint64_t{1} << (x1 - 64 * word + 1)) - 1;
        if (set) return true;
    }
    return false;
}

Ground::View Ground::view(int x0, int y0, int x1, int y1) const {
    View v;
    // A line counts where its pen, or a point it runs through, may come
    // into the box; a face where its box meets it.
    const float bx0 = static_cast<float>(x0), by0 = static_cast<float>(y0), bx1 = static_cast<float>(x1),
                by1 = static_cast<float>(y1);
    auto near_box = [&](float ax0, float ay0, float ax1, float ay1, float pad) {
        return ax0 - pad <= bx1 && ax1 + pad >= bx0 && ay0 - pad <= by1 && ay1 + pad >= by0;
    };
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, width - 1), y1 = std::min(y1, height - 1);
    if (x0 <= x1 && y0 <= y1) {
        const int w0 = x0 / word_bits, w1 = x1 / word_bits;
        v.bits.reserve(3 * static_cast<std::size_t>((w1 - w0 + 1) * (y1 - y0 + 1)));
        for (const auto& layer : bits_)
            for (int y = y0; y <= y1; ++y) {
                const std::uint64_t* row = layer.data() + static_cast<std::size_t>(y) * row_words_;
                v.bits.insert(v.bits.end(), row + w0, row + w1 + 1);
            }
    }
    for (const Line& line : lines_)
        if (near_box(std::min(line.a.x, line.b.x), std::min(line.a.y, line.b.y), std::max(line.a.x, line.b.x),
                     std::max(line.a.y, line.b.y), line.half_pen + 2 + static_cast<float>(runs_by_within)))
            v.shapes.insert(v.shapes.end(), {line.a.x, line.a.y, line.b.x, line.b.y, line.half_pen});
    for (const Piece& p : pieces_)
        if (std::max(p.a.x, p.b.x) >= static_cast<float>(x0) && std::min(p.a.x, p.b.x) <= static_cast<float>(x1) &&
            std::max(p.a.y, p.b.y) >= static_cast<float>(y0) && std::min(p.a.y, p.b.y) <= static_cast<float>(y1))
            v.shapes.insert(v.shapes.end(), {p.a.x, p.a.y, p.b.x, p.b.y});
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const FaceBox& box = face_boxes_[i];
        if (!near_box(box.x0, box.y0, box.x1, box.y1, 0)) continue;
        v.shapes.push_back(static_cast<float>(faces_[i].size()));
        for (Spot c : faces_[i]) v.shapes.insert(v.shapes.end(), {c.x, c.y});
    }
    v.shapes.insert(v.shapes.end(), {static_cast<float>(left_), static_cast<float>(top_), static_cast<float>(right_),
                                     static_cast<float>(bottom_), beside_on_every_row ? 1.0f : 0.0f});
    return v;
}

bool Ground::any(Layer layer, int x0, int y0, int x1, int y1) const {
    const PageWords::Box set = bits_[static_cast<std::size_t>(layer)].set_box(row_words_);
    // A layer with no pixel set holds none in the box.
    if (set.empty()) return false;
    x0 = std::max({x0, 0, set.w0 * word_bits}), y0 = std::max({y0, 0, set.y0});
    x1 = std::min({x1, width - 1, set.w1 * word_bits + word_bits - 1}), y1 = std::min({y1, height - 1, set.y1});
    if (x0 > x1 || y0 > y1) return false;
    const PageWords& bits = bits_[static_cast<std::size_t>(layer)];
    const int w0 = x0 / word_bits, w1 = x1 / word_bits;
    const std::uint64_t first = ~std::uint64_t{0} << (x0 % word_bits);
    const std::uint64_t last =
        x1 % word_bits == word_bits - 1 ? ~std::uint64_t{0} : (std::uint64_t{1} << (x1 % word_bits + 1)) - 1;
    for (int y = y0; y <= y1; ++y) {
        const std::uint64_t* row = bits.data() + static_cast<std::size_t>(y) * row_words_;
        for (int w = w0; w <= w1; ++w) {
            std::uint64_t m = row[w];
            if (w == w0) m &= first;
            if (w == w1) m &= last;
            if (m) return true;
        }
    }
    return false;
}

const std::uint64_t* Ground::row(Layer layer, int y) const {
    return bits_[static_cast<std::size_t>(layer)].data() + static_cast<std::size_t>(y) * row_words_;
}

bool Ground::in_face(Spot p) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const FaceBox& box = face_boxes_[i];
        if (p.x < box.x0 || p.x > box.x1 || p.y < box.y0 || p.y > box.y1) continue;
        if (inside_polygon(p, faces_[i])) return true;
    }
    return false;
}

bool Ground::inside(const Ink& ink) const {
    return ink.x0 >= left_ && ink.y0 >= top_ && ink.x1 <= right_ && ink.y1 <= bottom_;
}

void Ground::add_stroke(const InkRuns& runs) {
    set(Layer::strokes, runs);
    set(Layer::marks, runs);
}
void Ground::add_dot(const InkRuns& runs) { set(Layer::dots, runs); }
void Ground::add_curve(const std::vector<Spot>& points) {
    const int stroke = ++strokes_laid_;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) pieces_.push_back({points[i], points[i + 1], stroke});
}

void Ground::add_line(Spot a, Spot b, float pen) {
    set(Layer::strokes, line_ink(a.x, a.y, b.x, b.y, pen));
    add_curve({a, b});
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // The pen as the page takes it: whole pixels, at least one.
    const float whole = std::isfinite(pen) ? std::clamp(std::nearbyint(pen), 1.0f, 1000.0f) : 1.0f;
    lines_.push_back({a, b, whole / 2, length,
                      length > 0 ? (b.x - a.x) / length : 1, length > 0 ? (b.y - a.y) / length : 0});
}
namespace {

// Points along an arc, as RT_CIRCLE turns the fractions of a turn into
// angles on the screen (y down), in chords of a few degrees.
std::vector<Spot> arc_points(Spot centre, float radius, float start, float end) {
    const double turn = 2 * 3.141592653589793;
    const double a0 = turn * std::fmod(static_cast<double>(start), 1.0);
    double a1 = turn * std::fmod(static_cast<double>(end), 1.0);
    while (a1 <= a0) a1 += turn;
    const int chords = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (turn / 72))));
    std::vector<Spot> points;
    for (int i = 0; i <= chords; ++i) {
        const double a = a0 + (a1 - a0) * i / chords;
        points.push_back({centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))});
    }
    return points;
}

}  // namespace


void Ground::add_mark_sides(const std::vector<Spot>& points, float pen) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const InkRuns side = line_ink(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, pen);
        add_stroke(side);
    }
    add_curve(points);
}

// The arc's dots as the platform lays them out: x, y, x, y ...
static std::vector<float> xy_of(const std::vector<Spot>& dots) {
    std::vector<float> xy;
    xy.reserve(2 * dots.size());
    for (const Spot& d : dots) xy.insert(xy.end(), {d.x, d.y});
    return xy;
}

Ground::DottedArc Ground::dotted_arc(const std::vector<Spot>& dots, float pen) {
    ArcDotsInk ink = arc_dots_ink(xy_of(dots), pen);
    return {dots, std::move(ink.dots), std::move(ink.touching)};
}

void Ground::add_dotted_arc(const DottedArc& arc, bool all_drawn) {
    add_curve(arc.spots);
    const std::size_t n = arc.dots.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (arc.touching[i])
            add_stroke(arc.dots[i]);
        else if (all_drawn || i == 0 || i + 1 == n)
            add_dot(arc.dots[i]);
    }
}

void Ground::add_dotted_arc(const std::vector<Spot>& dots, float pen, bool all_drawn) {
    add_dotted_arc(dotted_arc(dots, pen), all_drawn);
}

void Ground::add_dotted_arc_breaking(const std::vector<Spot>& dots, float pen) {
    add_curve(dots);
    // The dots the platform keeps beside the ground's texts, as it draws the
    // arc beside the page's: its ends, its runs of touching dots and the
    // dots that keep their room from every text, as what each text is.
    const std::vector<float> xy = xy_of(dots);
    std::vector<TextBesideDots> beside;
    beside.reserve(texts.size());
    for (const Ink& text : texts) beside.push_back({&text.runs, text.signs});
    const std::vector<char> kept = dots_kept_beside(xy, beside, pen);
    const ArcDotsInk ink = arc_dots_ink(xy, pen);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!kept[i]) continue;
        if (ink.touching[i])
            add_stroke(ink.dots[i]);
        else
            add_dot(ink.dots[i]);
    }
}

void Ground::add_face(const std::vector<Spot>& corners) {
    if (corners.size() < 3) return;
    faces_.push_back(corners);
    FaceBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Spot c : corners) box = {std::min(box.x0, c.x), std::min(box.y0, c.y), std::max(box.x1, c.x), std::max(box.y1, c.y)};
    face_boxes_.push_back(box);
}

namespace {

// The pixels of an arc as the platform strokes it with the pen `pen`,
// asked once for each arc and pen: a figure's tries lay the same marks
// again. Forgotten all at once past so many.
const InkRuns& arc_pixels(Spot centre, float radius, float start, float end, float pen) {
    static auto* kept = new std::map<std::array<float, 6>, InkRuns>();
    const std::array<float, 6> key{centre.x, centre.y, radius, start, end, pen};
    if (const auto found = kept->find(key); found != kept->end()) return found->second;
    if (kept->size() >= 64) kept->clear();
    return kept->emplace(key, arc_ink(centre.x, centre.y, radius, start, end, pen)).first->second;
}

}  // namespace

void Ground::add_sector(Spot centre, float radius, float start, float end, float pen) {
    add_stroke(arc_pixels(centre, radius, start, end, pen));
    // As RT_CIRCLE turns the fractions into angles on the screen (y down).
    const double turn = 2 * 3.141592653589793;
    const double a0 = turn * std::fmod(static_cast<double>(start), 1.0);
    double a1 = turn * std::fmod(static_cast<double>(end), 1.0);
    while (a1 <= a0) a1 += turn;
    auto on_arc = [&](double a) {
        return Spot{centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a))};
    };
    const Spot from = on_arc(a0), to = on_arc(a1);
    add_stroke(line_ink(centre.x, centre.y, from.x, from.y, pen));
    add_stroke(line_ink(centre.x, centre.y, to.x, to.y, pen));
    // Its outline is one stroke, the mark of the angle at its vertex: round
    // from the vertex along the arc and back.
    std::vector<Spot> outline{centre};
    for (Spot p : arc_points(centre, radius, start, end)) outline.push_back(p);
    outline.push_back(centre);
    add_curve(outline);
    std::vector<Spot> face{centre};
    const int chords = 12;
    for (int i = 0; i <= chords; ++i) face.push_back(on_arc(a0 + (a1 - a0) * i / chords));
    add_face(face);
}

std::optional<std::size_t> Ground::add_text(const Ink& ink) {
    if (ink.empty()) return std::nullopt;
    texts.push_back(ink);
    return texts.size() - 1;
}

void Ground::add_page_texts(float left, float top, float right, float bottom) {
    for (InkRuns& glyph : standing_text_ink(left, top, right, bottom)) add_text(ink_from(std::move(glyph)));
}

void Ground::keep_inside(float left, float top, float right, float bottom) {
    left_ = static_cast<int>(std::ceil(left)), top_ = static_cast<int>(std::ceil(top));
    right_ = static_cast<int>(std::floor(right)), bottom_ = static_cast<int>(std::floor(bottom));
}

}  // namespace lesson::labels

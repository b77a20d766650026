// The pieces of line a halo leaves, and the figure's points it must leave
// whole (pieces.h).
#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/line_through.h"
#include "rules.h"

namespace lesson::labels {

namespace {

// How far past a halo a piece is followed, px: one that runs on further is
// long enough to stand (the shortest that stands, with its round end and
// the joint it makes with the other lines at its point).
constexpr int followed_past_a_halo = static_cast<int>(shortest_piece_of_a_line) + 12;

// A pixel of a line whose middle stands this near a point (px, both as the
// page strokes them) is the line at that point: a piece holding such a
// pixel holds or meets the point.
constexpr float at_a_point = 2;

// A stub of a name's own line at its point, shorter than this along the
// line past the joint of the lines there (px), shows as a speck of that
// joint, not as a mark of its own.
constexpr float stub_that_reads_as_a_mark = 3;

// A box of pixels, inclusive.
struct Window {
    int x0, y0, x1, y1;
};

Window box_of(const InkRuns& runs) {
    Window w{Ground::width, Ground::height, -1, -1};
    for (const InkRun& r : runs) w.x0 = std::min(w.x0, r.x0), w.x1 = std::max(w.x1, r.x1 - 1), w.y0 = std::min(w.y0, r.y), w.y1 = std::max(w.y1, r.y);
    return w;
}

Window grown(Window w, int by) { return {w.x0 - by, w.y0 - by, w.x1 + by, w.y1 + by}; }

// The distance between a pixel's middle and a point, both as the page
// strokes them.
float pixel_to_point(int x, int y, Spot p) {
    return std::sqrt(squared(static_cast<float>(x) - p.x) + squared(static_cast<float>(y) - p.y));
}

// One line of the ground over a window of the page, pixel by pixel, as the
// halos breaking it leave it: which pixels it sets, which a break of it
// clears, and what else sets them. Its pieces are followed from here. Beside
// the halos, a piece's own pixels are those no other line sets; at a point,
// those no other line through the point sets: there the lines make one
// joint, and a line crossing the piece nearby does not hide it (drawn in
// another colour, the piece may show over it).
class LineWindow {
public:
    // The window about the pieces the halos `breaks` leave of the line,
    // with what else sets each pixel: another line (one of `also_broken`
    // goes with the same break), a mark or a dot.
    LineWindow(const Ground& ground, const Ground::Line& line, Window w, const std::vector<const InkRuns*>& breaks,
               const std::vector<const Ground::Line*>& also_broken)
        : LineWindow(line, w, breaks, other_line | other_line_broken) {
        for (const Ground::Line& other : ground.lines()) {
            if (&other == &line || !near(other)) continue;
            const bool breaks_too = std::find(also_broken.begin(), also_broken.end(), &other) != also_broken.end();
            mark(line_ink(other.a.x, other.a.y, other.b.x, other.b.y, 2 * other.half_pen),
                 breaks_too ? other_line_broken : other_line);
        }
        const int x0 = std::max(w.x0, 0), x1 = std::min(w.x1, Ground::width - 1);
        if (x0 > x1 || !(ground.any(Ground::Layer::marks, x0, w.y0, x1, w.y1) || ground.any(Ground::Layer::dots, x0, w.y0, x1, w.y1)))
            return;
        for (int y = std::max(w.y0, 0); y <= std::min(w.y1, Ground::height - 1); ++y) {
            const std::uint64_t* marks = ground.row(Ground::Layer::marks, y);
            const std::uint64_t* dots = ground.row(Ground::Layer::dots, y);
            for (int word = x0 / word_bits; word <= x1 / word_bits; ++word)
                for (std::uint64_t bits = marks[word] | dots[word]; bits; bits &= bits - 1) {
                    const int x = word * word_bits + __builtin_ctzll(bits);
                    if (x >= x0 && x <= x1) at(x, y) |= mark_or_dot;
                }
        }
    }
    // The window about a point on the line, as the halo `clear` leaves it,
    // with the other lines through the point (their joint) alone.
    LineWindow(const Ground& ground, const Ground::Line& line, Window w, const InkRuns& clear, Spot point)
        : LineWindow(line, w, {&clear}, joint) {
        for (const Ground::Line& other : ground.lines())
            if (&other != &line && near(other) &&
                line_through_point(other.a.x, other.a.y, other.b.x, other.b.y, 2 * other.half_pen, point.x, point.y))
                mark(line_ink(other.a.x, other.a.y, other.b.x, other.b.y, 2 * other.half_pen), joint);
    }

    // A piece: the line's pixels no break clears, joined across, down or
    // slanting; whether a break stands beside it, whether it runs on past
    // the window (long enough to stand), and how far along the line its own
    // pixels reach (those no other line sets, each a px long).
    struct Piece {
        std::vector<std::pair<int, int>> pixels;
        bool cut = false, runs_on = false;
        float t0 = 1e9f, t1 = -1e9f;
        float own_length() const { return t1 < t0 ? 0 : t1 - t0 + 1; }
        bool short_one() const { return cut && !runs_on && own_length() < shortest_piece_of_a_line; }
        bool holds(Spot point) const {
            return std::any_of(pixels.begin(), pixels.end(),
                               [&](const std::pair<int, int>& p) { return pixel_to_point(p.first, p.second, point) <= at_a_point; });
        }
    };

    bool inside(int x, int y) const { return x >= w_.x0 && y >= w_.y0 && x <= w_.x1 && y <= w_.y1; }
    // Whether the line shows at (x, y), not yet followed into a piece.
    bool unfollowed(int x, int y) const {
        return inside(x, y) && (cell(x, y) & (on_line | cleared | followed)) == on_line;
    }
    bool sets(int x, int y) const { return inside(x, y) && (cell(x, y) & on_line); }
    // Whether the line shows at (x, y): it sets the pixel and no break clears it.
    bool shows(int x, int y) const { return inside(x, y) && (cell(x, y) & (on_line | cleared)) == on_line; }
    // Whether the pixel stays where a piece of the line goes with a break:
    // a mark, a dot or a line not broken with it sets it too.
    bool stays(int x, int y) const { return cell(x, y) & (mark_or_dot | other_line); }

    // The piece standing at (x, y), where the line shows unfollowed;
    // followed only until it is known to be long enough to stand (what a
    // long piece is made of is never asked).
    Piece piece_at(int x, int y) {
        Piece piece;
        piece.pixels.reserve(64);
        at(x, y) |= followed;
        piece.pixels.push_back({x, y});
        for (std::size_t k = 0; k < piece.pixels.size(); ++k) {
            const auto [px, py] = piece.pixels[k];
            piece.runs_on = piece.runs_on || px == w_.x0 || py == w_.y0 || px == w_.x1 || py == w_.y1;
            if (!(cell(px, py) & not_own_)) {
                // Along the line, a pixel's middle against the line's.
                const float t = (static_cast<float>(px) - line_.a.x) * line_.ux + (static_cast<float>(py) - line_.a.y) * line_.uy;
                piece.t0 = std::min(piece.t0, t), piece.t1 = std::max(piece.t1, t);
            }
            if (piece.runs_on || piece.own_length() >= shortest_piece_of_a_line) return piece;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int qx = px + dx, qy = py + dy;
                    if (!sets(qx, qy)) continue;
                    if (cell(qx, qy) & cleared) {
                        piece.cut = true;
                        continue;
                    }
                    if (cell(qx, qy) & followed) continue;
                    at(qx, qy) |= followed;
                    piece.pixels.push_back({qx, qy});
                }
        }
        return piece;
    }

    // Each piece standing beside the pixels of the line that `clear` takes,
    // once: what a break there leaves of the line on either side.
    template <class Each>
    void for_each_piece_beside(const InkRuns& clear, const Each& each) {
        for (const InkRun& r : clear)
            for (int x = r.x0; x < r.x1; ++x) {
                if (!sets(x, r.y)) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (unfollowed(x + dx, r.y + dy)) each(piece_at(x + dx, r.y + dy));
            }
    }

private:
    enum : std::uint8_t {
        on_line = 1,
        cleared = 2,
        other_line = 4,
        other_line_broken = 8,
        mark_or_dot = 16,
        followed = 32,
        joint = 64,
    };
    // The line's pixels and those the halos clear, over the window; a
    // piece's own pixels are those none of `not_own` sets.
    LineWindow(const Ground::Line& line, Window w, const std::vector<const InkRuns*>& breaks, std::uint8_t not_own)
        : line_(line), w_(w), width_(w.x1 - w.x0 + 1), cells_(static_cast<std::size_t>(width_) * (w.y1 - w.y0 + 1), 0),
          not_own_(not_own) {
        mark(line_ink(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen), on_line);
        for (const InkRuns* clears : breaks) mark(*clears, cleared);
    }
    const Ground::Line& line_;
    Window w_;
    int width_;
    std::vector<std::uint8_t> cells_;
    std::uint8_t not_own_;
    std::uint8_t cell(int x, int y) const { return cells_[static_cast<std::size_t>(y - w_.y0) * width_ + (x - w_.x0)]; }
    std::uint8_t& at(int x, int y) { return cells_[static_cast<std::size_t>(y - w_.y0) * width_ + (x - w_.x0)]; }
    // Marks the pixels of runs that come into the window (runs stand row by
    // row, top row first).
    void mark(const InkRuns& runs, std::uint8_t flag) {
        const auto first = std::lower_bound(runs.begin(), runs.end(), w_.y0, [](const InkRun& r, int y) { return r.y < y; });
        for (auto it = first; it != runs.end() && it->y <= w_.y1; ++it) {
            const InkRun& r = *it;
            for (int x = std::max(r.x0, w_.x0); x < std::min(r.x1, w_.x1 + 1); ++x) at(x, r.y) |= flag;
        }
    }
    // Whether a line's pixels may come into the window.
    bool near(const Ground::Line& other) const {
        const float pad = other.half_pen + 1;
        return std::max(other.a.x, other.b.x) + pad >= static_cast<float>(w_.x0) &&
               std::min(other.a.x, other.b.x) - pad <= static_cast<float>(w_.x1) &&
               std::max(other.a.y, other.b.y) + pad >= static_cast<float>(w_.y0) &&
               std::min(other.a.y, other.b.y) - pad <= static_cast<float>(w_.y1);
    }
};

// How near the point the pixels `clear` takes from the line come (px, from
// a pixel's middle to the point, both as the page strokes them), found row
// by row over the band the line's pen may set (a pixel more each side);
// far beyond any piece where they take none of it.
float nearest_cut(const Ground::Line& line, Spot p, const InkRuns& clear) {
    const float pad = line.half_pen + 1;
    const float top = std::min(line.a.y, line.b.y) - pad, bottom = std::max(line.a.y, line.b.y) + pad;
    const float left = std::min(line.a.x, line.b.x) - pad, right = std::max(line.a.x, line.b.x) + pad;
    const float dx = line.b.x - line.a.x, dy = line.b.y - line.a.y;
    float nearest2 = 1e18f;
    for (const InkRun& r : clear) {
        const float y = static_cast<float>(r.y);
        if (y < top || y > bottom) continue;
        // The columns of the band on this row.
        float x0 = left, x1 = right;
        if (std::fabs(dy) > 1e-3f) {
            const float at = line.a.x + (y - line.a.y) * dx / dy, half = pad * line.length / std::fabs(dy);
            x0 = std::max(x0, at - half), x1 = std::min(x1, at + half);
        } else if (std::fabs(y - line.a.y) > pad) {
            continue;
        }
        const float u0 = std::max(x0, static_cast<float>(r.x0)), u1 = std::min(x1, static_cast<float>(r.x1 - 1));
        if (u0 > u1) continue;
        const float nx = std::clamp(p.x, u0, u1);
        nearest2 = std::min(nearest2, squared(nx - p.x) + squared(y - p.y));
    }
    return std::sqrt(nearest2);
}

// The lines of the ground a halo given `drawn` breaks.
std::vector<const Ground::Line*> lines_broken(const Ground& ground, const std::vector<DrawnLine>& drawn) {
    std::vector<const Ground::Line*> lines;
    for (const Ground::Line& line : ground.lines())
        if (std::any_of(drawn.begin(), drawn.end(), [&](const DrawnLine& d) {
                return same_line(d.x1, d.y1, d.x2, d.y2, line.a.x, line.a.y, line.b.x, line.b.y);
            }))
            lines.push_back(&line);
    return lines;
}

// Pixels (y, x) as row runs, each pixel once.
InkRuns runs_of(std::vector<std::pair<int, int>> pixels) {
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    InkRuns runs;
    for (const auto& [y, x] : pixels) {
        if (!runs.empty() && runs.back().y == y && runs.back().x1 == x)
            ++runs.back().x1;
        else
            runs.push_back({y, x, x + 1});
    }
    return runs;
}

bool through(const Ground::Line& line, Spot p) {
    return line_through_point(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen, p.x, p.y);
}

}  // namespace

std::vector<Spot> figure_points(const Ground& ground, const std::vector<const Wish*>& wishes) {
    std::vector<Spot> points;
    auto add = [&](Spot p) {
        if (std::none_of(points.begin(), points.end(), [&](Spot q) { return same_spot(p, q); })) points.push_back(p);
    };
    for (const Ground::Line& line : ground.lines()) add(line.a), add(line.b);
    for (const Wish* wish : wishes) {
        if (wish->belongs.reach < 0) continue;
        add(wish->belongs.near);
        for (Spot p : wish->belongs.others) add(p);
    }
    return points;
}

bool halo_keeps_the_points(const Ground& ground, Spot own, const std::vector<Spot>& points, const Ink& ink,
                           const std::vector<const Ground::Line*>& broken) {
    for (Spot p : points)
        if (!same_spot(p, own) && body_within(ink, p, clear_of_its_point)) return false;
    const InkRuns clear = halo_pixels(ink.runs, halo_blank);
    if (clear.empty()) return true;
    // Its own point keeps the ink of a line through it, where one runs
    // through it: one the halo does not break, or a pixel of one it breaks.
    bool own_inked = std::none_of(broken.begin(), broken.end(), [&](const Ground::Line* line) { return through(*line, own); }) ||
                     std::any_of(ground.lines().begin(), ground.lines().end(), [&](const Ground::Line& line) {
                         return through(line, own) && std::find(broken.begin(), broken.end(), &line) == broken.end();
                     });
    for (const Ground::Line* line : broken)
        for (Spot p : points) {
            if (!through(*line, p)) continue;
            const bool its_own = same_spot(p, own);
            // A line the halo cuts no nearer a point than a piece is
            // followed reaches it with a piece that stands.
            if (nearest_cut(*line, p, clear) > static_cast<float>(followed_past_a_halo)) {
                own_inked = own_inked || its_own;
                continue;
            }
            const int px = static_cast<int>(std::lround(p.x)), py = static_cast<int>(std::lround(p.y));
            LineWindow window(ground, *line, grown({px, py, px, py}, followed_past_a_halo + 2), clear, p);
            // Its pixels at the point that show, and the pieces they stand in.
            bool inked = false;
            for (int y = py - 3; y <= py + 3; ++y)
                for (int x = px - 3; x <= px + 3; ++x) {
                    if (pixel_to_point(x, y, p) > at_a_point || !window.shows(x, y)) continue;
                    inked = true;
                    if (!window.unfollowed(x, y)) continue;
                    const LineWindow::Piece piece = window.piece_at(x, y);
                    // Another point: the line reaches it with a piece that
                    // stands. Its own point: no prime beside its name.
                    if (piece.short_one() && (!its_own || piece.own_length() >= stub_that_reads_as_a_mark)) return false;
                }
            if (its_own)
                own_inked = own_inked || inked;
            else if (!inked)
                return false;
        }
    return own_inked;
}

void take_short_pieces(const Ground& ground, const std::vector<Spot>& points, std::vector<Placed>& placed) {
    // What each halo clears, and the lines of the ground it breaks.
    std::vector<InkRuns> clears(placed.size());
    std::vector<std::vector<const Ground::Line*>> breaking(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].halo_taken.clear();
        if (!placed[i].halo || placed[i].ink.empty()) continue;
        clears[i] = halo_pixels(placed[i].ink.runs, halo_blank);
        breaking[i] = lines_broken(ground, placed[i].halo_lines);
    }
    for (std::size_t h = 0; h < placed.size(); ++h) {
        if (clears[h].empty()) continue;
        const Window about = grown(box_of(clears[h]), followed_past_a_halo + 1);
        std::vector<std::pair<int, int>> taking;  // (y, x)
        for (const Ground::Line* line : breaking[h]) {
            // Every halo that breaks this line clears it.
            std::vector<const InkRuns*> breaks;
            for (std::size_t g = 0; g < placed.size(); ++g)
                if (std::find(breaking[g].begin(), breaking[g].end(), line) != breaking[g].end()) breaks.push_back(&clears[g]);
            LineWindow window(ground, *line, about, breaks, breaking[h]);
            window.for_each_piece_beside(clears[h], [&](const LineWindow::Piece& piece) {
                if (!piece.short_one() || std::any_of(points.begin(), points.end(), [&](Spot p) { return piece.holds(p); }))
                    return;
                for (const auto& [x, y] : piece.pixels)
                    if (!window.stays(x, y)) taking.push_back({y, x});
            });
        }
        placed[h].halo_taken = runs_of(std::move(taking));
    }
}

}  // namespace lesson::labels

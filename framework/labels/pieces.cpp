// The pieces of line a halo would leave beside a name (pieces.h).
#include "pieces.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/line_through.h"
#include "rules.h"

namespace lesson::labels {

namespace {

// How far past a halo a piece is followed, px: one that runs on further is
// long enough to stand (the shortest that stands, with its round end and
// the joint it makes with the other lines at its point).
constexpr int followed_past_a_halo = static_cast<int>(shortest_piece_of_a_line) + 12;

bool set_on(const Ground& ground, Ground::Layer layer, int x, int y) {
    if (x < 0 || y < 0 || x >= Ground::width || y >= Ground::height) return false;
    return (ground.row(layer, y)[x / word_bits] >> (x % word_bits)) & 1;
}

// The pixels about one halo, a cell a pixel: which of the lines near it set
// it (a bit a line), and whether a halo breaking a line clears it there (a
// bit a halo).
class Cells {
public:
    Cells(int x0, int y0, int x1, int y1) : x0_(x0), y0_(y0), w_(x1 - x0 + 1), h_(y1 - y0 + 1) {
        cells_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
    }
    struct Cell {
        std::uint64_t lines = 0, halos = 0;
    };
    bool inside(int x, int y) const { return x >= x0_ && y >= y0_ && x < x0_ + w_ && y < y0_ + h_; }
    bool on_edge(int x, int y) const { return x == x0_ || y == y0_ || x == x0_ + w_ - 1 || y == y0_ + h_ - 1; }
    Cell& at(int x, int y) { return cells_[index(x, y)]; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y - y0_) * w_ + (x - x0_); }
    int x0() const { return x0_; }
    int y0() const { return y0_; }
    int x1() const { return x0_ + w_ - 1; }
    int y1() const { return y0_ + h_ - 1; }
    std::size_t size() const { return cells_.size(); }

private:
    int x0_, y0_, w_, h_;
    std::vector<Cell> cells_;
};

}  // namespace

void take_short_pieces(const Ground& ground, std::vector<Placed>& placed) {
    // The halos (a figure names far fewer than 64 points) and what each
    // clears.
    std::vector<std::size_t> halo_of;
    std::vector<InkRuns> clears;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].halo_taken.clear();
        if (!placed[i].halo || placed[i].ink.empty() || halo_of.size() == 64) continue;
        halo_of.push_back(i);
        clears.push_back(halo_pixels(placed[i].ink.runs, halo_blank));
    }
    const std::vector<Ground::Line>& all = ground.lines();
    // Which halos break each line of the ground.
    std::vector<std::uint64_t> broken_by(all.size(), 0);
    for (std::size_t l = 0; l < all.size(); ++l)
        for (std::size_t h = 0; h < halo_of.size(); ++h)
            for (const DrawnLine& d : placed[halo_of[h]].halo_lines)
                if (same_line(d.x1, d.y1, d.x2, d.y2, all[l].a.x, all[l].a.y, all[l].b.x, all[l].b.y)) {
                    broken_by[l] |= std::uint64_t{1} << h;
                    break;
                }
    for (std::size_t h = 0; h < halo_of.size(); ++h) {
        // The pixels about this halo, as far as a piece is followed past it.
        int x0 = Ground::width, y0 = Ground::height, x1 = -1, y1 = -1;
        for (const InkRun& r : clears[h])
            x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1 - 1), y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
        const int margin = followed_past_a_halo + 1;
        Cells cells(x0 - margin, y0 - margin, x1 + margin, y1 + margin);
        for (std::size_t g = 0; g < clears.size(); ++g)
            for (const InkRun& r : clears[g]) {
                if (r.y < cells.y0() || r.y > cells.y1()) continue;
                for (int x = std::max(r.x0, cells.x0()); x < std::min(r.x1, cells.x1() + 1); ++x)
                    cells.at(x, r.y).halos |= std::uint64_t{1} << g;
            }
        // The lines that come into it (a figure's few), a bit each.
        std::vector<std::size_t> lines;
        for (std::size_t l = 0; l < all.size() && lines.size() < 64; ++l) {
            const Ground::Line& line = all[l];
            const float pad = line.half_pen + 1;
            if (std::max(line.a.x, line.b.x) + pad < static_cast<float>(cells.x0()) ||
                std::min(line.a.x, line.b.x) - pad > static_cast<float>(cells.x1()) ||
                std::max(line.a.y, line.b.y) + pad < static_cast<float>(cells.y0()) ||
                std::min(line.a.y, line.b.y) - pad > static_cast<float>(cells.y1()))
                continue;
            const std::uint64_t bit = std::uint64_t{1} << lines.size();
            for (const InkRun& r : line_ink(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen)) {
                if (r.y < cells.y0() || r.y > cells.y1()) continue;
                for (int x = std::max(r.x0, cells.x0()); x < std::min(r.x1, cells.x1() + 1); ++x)
                    cells.at(x, r.y).lines |= bit;
            }
            lines.push_back(l);
        }
        // The piece of line n (of `lines`) left standing at (x, y): its pixels
        // no halo breaking it clears, touching across, down or slanting. It is
        // short where a halo cut it off, it does not run on past the pixels
        // about this halo, and it runs less than shortest_piece_of_a_line
        // along its line, counted over the pixels it alone sets (each 1 px).
        struct Piece {
            std::vector<std::pair<int, int>> pixels;
            bool short_one = false;
        };
        // Of each line, the piece each cell stands in (-1: none followed yet).
        std::vector<int> piece_at(lines.size() * cells.size(), -1);
        auto piece_at_cell = [&](std::size_t n, int x, int y) -> int& { return piece_at[n * cells.size() + cells.index(x, y)]; };
        std::deque<Piece> pieces;  // (a piece stays where it is while others are followed)
        auto piece_of = [&](std::size_t n, int x, int y) -> const Piece& {
            if (const int found = piece_at_cell(n, x, y); found >= 0) return pieces[static_cast<std::size_t>(found)];
            const Ground::Line& line = all[lines[n]];
            const std::uint64_t bit = std::uint64_t{1} << n, breaking = broken_by[lines[n]];
            const int id = static_cast<int>(pieces.size());
            Piece piece;
            piece.pixels.push_back({x, y});
            piece_at_cell(n, x, y) = id;
            bool cut_off = false, runs_on = false;
            float t0 = 1e9f, t1 = -1e9f;
            for (std::size_t k = 0; k < piece.pixels.size(); ++k) {
                const auto [px, py] = piece.pixels[k];
                runs_on = runs_on || cells.on_edge(px, py);
                if (cells.at(px, py).lines == bit) {
                    // Along the line, a pixel's middle against the line's.
                    const float t = (static_cast<float>(px) - line.a.x) * line.ux + (static_cast<float>(py) - line.a.y) * line.uy;
                    t0 = std::min(t0, t), t1 = std::max(t1, t);
                }
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int qx = px + dx, qy = py + dy;
                        if (!cells.inside(qx, qy)) continue;
                        const Cells::Cell& q = cells.at(qx, qy);
                        if (!(q.lines & bit)) continue;
                        if (q.halos & breaking) {
                            cut_off = true;
                            continue;
                        }
                        int& at = piece_at_cell(n, qx, qy);
                        if (at >= 0) continue;
                        at = id;
                        piece.pixels.push_back({qx, qy});
                    }
            }
            piece.short_one = cut_off && !runs_on && (t1 < t0 || t1 - t0 + 1 < shortest_piece_of_a_line);
            pieces.push_back(std::move(piece));
            return pieces.back();
        };
        // The pieces this halo cuts off the lines it breaks: those beside the
        // pixels it clears. A short one goes with its break: the pixels it
        // alone sets, and those it shares with short pieces of other lines
        // (the joint of two lines cut off at their point) or with lines this
        // halo breaks too (their break reaches a few px further); a pixel of
        // another line, of a mark or of a dot stays.
        const std::uint64_t halo_bit = std::uint64_t{1} << h;
        std::vector<std::pair<int, int>> taking;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (!(broken_by[lines[n]] & halo_bit)) continue;
            const std::uint64_t bit = std::uint64_t{1} << n;
            for (const InkRun& r : clears[h])
                for (int x = r.x0; x < r.x1; ++x) {
                    if (!(cells.at(x, r.y).lines & bit)) continue;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int qx = x + dx, qy = r.y + dy;
                            if (!cells.inside(qx, qy)) continue;
                            const Cells::Cell& q = cells.at(qx, qy);
                            if (!(q.lines & bit) || (q.halos & broken_by[lines[n]])) continue;
                            if (piece_at_cell(n, qx, qy) >= 0) continue;
                            const Piece& piece = piece_of(n, qx, qy);
                            if (!piece.short_one) continue;
                            for (const auto& [px, py] : piece.pixels) {
                                const Cells::Cell& c = cells.at(px, py);
                                if (set_on(ground, Ground::Layer::marks, px, py) || set_on(ground, Ground::Layer::dots, px, py))
                                    continue;
                                bool stays = false;
                                for (std::uint64_t others = c.lines & ~bit; others && !stays; others &= others - 1) {
                                    const std::size_t m = static_cast<std::size_t>(__builtin_ctzll(others));
                                    if (broken_by[lines[m]] & halo_bit) continue;
                                    stays = (c.halos & broken_by[lines[m]]) || !piece_of(m, px, py).short_one;
                                }
                                if (!stays) taking.push_back({py, px});
                            }
                        }
                }
        }
        std::sort(taking.begin(), taking.end());
        taking.erase(std::unique(taking.begin(), taking.end()), taking.end());
        InkRuns& runs = placed[halo_of[h]].halo_taken;
        for (const auto& [y, x] : taking) {
            if (!runs.empty() && runs.back().y == y && runs.back().x1 == x)
                ++runs.back().x1;
            else
                runs.push_back({y, x, x + 1});
        }
    }
}

}  // namespace lesson::labels

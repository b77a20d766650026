// The pieces of line a halo would leave beside a name (pieces.h).
#include "pieces.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/line_through.h"
#include "rules.h"

namespace lesson::labels {

namespace {

using PixelKey = std::int64_t;
PixelKey key_of(int x, int y) { return (static_cast<PixelKey>(y) << 32) | static_cast<std::uint32_t>(x); }
int x_of(PixelKey k) { return static_cast<int>(static_cast<std::uint32_t>(k)); }
int y_of(PixelKey k) { return static_cast<int>(k >> 32); }

void add_runs(std::unordered_set<PixelKey>& into, const InkRuns& runs) {
    for (const InkRun& r : runs)
        for (int x = r.x0; x < r.x1; ++x) into.insert(key_of(x, r.y));
}

bool set_on(const Ground& ground, Ground::Layer layer, int x, int y) {
    if (x < 0 || y < 0 || x >= Ground::width || y >= Ground::height) return false;
    return (ground.row(layer, y)[x / word_bits] >> (x % word_bits)) & 1;
}

// Pixels as row runs, row by row and left to right.
InkRuns runs_of(std::vector<PixelKey> pixels) {
    std::sort(pixels.begin(), pixels.end());
    InkRuns runs;
    for (PixelKey k : pixels) {
        const int x = x_of(k), y = y_of(k);
        if (!runs.empty() && runs.back().y == y && runs.back().x1 == x)
            ++runs.back().x1;
        else
            runs.push_back({y, x, x + 1});
    }
    return runs;
}

}  // namespace

void take_short_pieces(const Ground& ground, std::vector<Placed>& placed) {
    // The pixels each halo clears.
    struct Halo {
        std::size_t label;
        std::unordered_set<PixelKey> clears;
    };
    std::vector<Halo> halos;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        placed[i].halo_taken.clear();
        if (!placed[i].halo || placed[i].ink.empty()) continue;
        Halo h{i, {}};
        add_runs(h.clears, halo_pixels(placed[i].ink.runs, halo_blank));
        halos.push_back(std::move(h));
    }
    if (halos.empty()) return;
    const std::vector<Ground::Line>& lines = ground.lines();
    // Each line's pixels; of the lines a halo breaks, the pieces left
    // standing: its pixels no halo breaking it clears, touching across, down
    // or slanting, each told whether it is short and which halo cut it off.
    struct Piece {
        std::vector<PixelKey> pixels;
        const Halo* beside = nullptr;
        bool short_one = false;
    };
    struct LineOf {
        std::unordered_set<PixelKey> pixels;
        std::vector<const Halo*> breaking;
        std::unordered_map<PixelKey, std::size_t> piece_of;
        std::vector<Piece> pieces;
    };
    std::vector<LineOf> of(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Ground::Line& line = lines[l];
        add_runs(of[l].pixels, line_ink(line.a.x, line.a.y, line.b.x, line.b.y, 2 * line.half_pen));
        for (const Halo& h : halos)
            for (const DrawnLine& d : placed[h.label].halo_lines)
                if (same_line(d.x1, d.y1, d.x2, d.y2, line.a.x, line.a.y, line.b.x, line.b.y)) {
                    of[l].breaking.push_back(&h);
                    break;
                }
    }
    // Whether another line than l sets the pixel.
    auto others_setting = [&](std::size_t l, PixelKey k) {
        std::vector<std::size_t> out;
        for (std::size_t m = 0; m < lines.size(); ++m)
            if (m != l && of[m].pixels.count(k)) out.push_back(m);
        return out;
    };
    for (std::size_t l = 0; l < lines.size(); ++l) {
        LineOf& line_of = of[l];
        if (line_of.breaking.empty()) continue;
        const Ground::Line& line = lines[l];
        auto cleared_by = [&](PixelKey k) -> const Halo* {
            for (const Halo* h : line_of.breaking)
                if (h->clears.count(k)) return h;
            return nullptr;
        };
        for (PixelKey start : line_of.pixels) {
            if (line_of.piece_of.count(start) || cleared_by(start)) continue;
            const std::size_t id = line_of.pieces.size();
            Piece piece;
            piece.pixels.push_back(start);
            line_of.piece_of[start] = id;
            float t0 = 1e9f, t1 = -1e9f;
            for (std::size_t n = 0; n < piece.pixels.size(); ++n) {
                const PixelKey at = piece.pixels[n];
                const int x = x_of(at), y = y_of(at);
                // Its length along the line, over the pixels it alone sets
                // (a pixel's middle against the line's, each pixel 1 px).
                if (others_setting(l, at).empty()) {
                    const float t = (static_cast<float>(x) - line.a.x) * line.ux + (static_cast<float>(y) - line.a.y) * line.uy;
                    t0 = std::min(t0, t), t1 = std::max(t1, t);
                }
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const PixelKey k = key_of(x + dx, y + dy);
                        if (!line_of.pixels.count(k) || line_of.piece_of.count(k)) continue;
                        if (const Halo* h = cleared_by(k)) {
                            if (!piece.beside) piece.beside = h;
                            continue;
                        }
                        line_of.piece_of[k] = id;
                        piece.pixels.push_back(k);
                    }
            }
            piece.short_one = piece.beside && (t1 < t0 || t1 - t0 + 1 < shortest_piece_of_a_line);
            line_of.pieces.push_back(std::move(piece));
        }
    }
    // A short piece goes with the break of the halo that cut it off: the
    // pixels it alone sets, and those it shares with short pieces of other
    // lines (the joint of two lines cut off at their point) or with lines
    // that halo breaks too (their break reaches a few px further); a pixel
    // of another line, of a mark or of a dot stays.
    std::unordered_map<std::size_t, std::vector<PixelKey>> taken;
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (const Piece& piece : of[l].pieces) {
            if (!piece.short_one) continue;
            for (PixelKey k : piece.pixels) {
                const int x = x_of(k), y = y_of(k);
                if (set_on(ground, Ground::Layer::marks, x, y) || set_on(ground, Ground::Layer::dots, x, y)) continue;
                bool stays = false;
                for (std::size_t m : others_setting(l, k)) {
                    const auto found = of[m].piece_of.find(k);
                    const bool short_too = found != of[m].piece_of.end() && of[m].pieces[found->second].short_one;
                    const bool broken_too = std::find(of[m].breaking.begin(), of[m].breaking.end(), piece.beside) != of[m].breaking.end();
                    if (!short_too && !broken_too) stays = true;
                }
                if (!stays) taken[piece.beside->label].push_back(k);
            }
        }
    for (auto& [label, pixels] : taken) {
        std::sort(pixels.begin(), pixels.end());
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        placed[label].halo_taken = runs_of(std::move(pixels));
    }
}

}  // namespace lesson::labels

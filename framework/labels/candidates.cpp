// The places a label may take, in order (candidates.h).
#include "candidates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace lesson::labels {

std::span<const Move> moves_within(int reach) {
    // The moves within a shorter reach are the first of those within a
    // longer one, so one list, made once for the longest reach asked,
    // serves every reach.
    static std::vector<Move> moves;
    static std::vector<std::size_t> within;  // within[r]: how many moves are at most r long
    if (reach < 0) reach = 0;
    if (static_cast<std::size_t>(reach) >= within.size()) {
        const int longest = std::max(reach, 100);
        // By length: the moves of each squared length gathered in turn ...
        const std::size_t lengths = static_cast<std::size_t>(longest * longest) + 1;
        std::vector<std::size_t> first(lengths + 1, 0);
        for (int dy = -longest; dy <= longest; ++dy)
            for (int dx = -longest; dx <= longest; ++dx)
                if (dx * dx + dy * dy <= longest * longest) ++first[static_cast<std::size_t>(dx * dx + dy * dy) + 1];
        for (std::size_t l = 1; l <= lengths; ++l) first[l] += first[l - 1];
        moves.assign(first[lengths], {0, 0, 0});
        std::vector<std::size_t> next(first.begin(), first.end() - 1);
        for (int dy = -longest; dy <= longest; ++dy)
            for (int dx = -longest; dx <= longest; ++dx)
                if (dx * dx + dy * dy <= longest * longest)
                    moves[next[static_cast<std::size_t>(dx * dx + dy * dy)]++] = {
                        dx, dy, std::hypot(static_cast<float>(dx), static_cast<float>(dy))};
        // ... and of moves as long, by their turn from the right, downwards:
        // the half turn each stands in, then which of two in one half comes first.
        auto lower_half = [](const Move& m) { return m.dy < 0 || (m.dy == 0 && m.dx < 0); };
        for (std::size_t l = 0; l < lengths; ++l)
            std::sort(moves.begin() + static_cast<std::ptrdiff_t>(first[l]), moves.begin() + static_cast<std::ptrdiff_t>(first[l + 1]),
                      [&lower_half](const Move& p, const Move& q) {
                          const bool hp = lower_half(p), hq = lower_half(q);
                          if (hp != hq) return !hp;
                          return p.dx * q.dy - p.dy * q.dx > 0;
                      });
        within.assign(static_cast<std::size_t>(longest) + 1, 0);
        std::size_t k = 0;
        for (int r = 0; r <= longest; ++r) {
            while (k < moves.size() && moves[k].dx * moves[k].dx + moves[k].dy * moves[k].dy <= r * r) ++k;
            within[static_cast<std::size_t>(r)] = k;
        }
    }
    return {moves.data(), within[static_cast<std::size_t>(reach)]};
}

const Move& move_at(std::size_t k) { return moves_within(0).data()[k]; }

const std::vector<std::int32_t>& order_of_bits(int reach) {
    static std::map<int, std::vector<std::int32_t>> orders;
    auto found = orders.find(reach);
    if (found != orders.end()) return found->second;
    const int side = 2 * reach + 1, row_words = (side + 63) / 64;
    std::vector<std::int32_t> order(static_cast<std::size_t>(row_words) * 64 * static_cast<std::size_t>(side), -1);
    const std::span<const Move> moves = moves_within(reach);
    for (std::size_t k = 0; k < moves.size(); ++k)
        order[static_cast<std::size_t>((moves[k].dy + reach) * row_words * 64 + moves[k].dx + reach)] =
            static_cast<std::int32_t>(k);
    return orders.emplace(reach, std::move(order)).first->second;
}

const Moves& moves_of_reach(int reach) {
    static std::map<int, Moves> kept;
    auto found = kept.find(reach);
    if (found != kept.end()) return found->second;
    Moves within = no_moves(reach);
    for (const Move& m : moves_within(reach)) {
        const int j = m.dx + reach;
        within.bits[static_cast<std::size_t>((m.dy + reach) * within.row_words + j / 64)] |= std::uint64_t{1} << (j % 64);
    }
    return kept.emplace(reach, std::move(within)).first->second;
}

}  // namespace lesson::labels

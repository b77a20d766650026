// What the placer keeps from one placing to the next (placing.h, recall.h).
#include "candidates.h"
#include "recall.h"

namespace lesson::labels {

void LabelRecall::make(const Ground& ground, const Wish& wish) {
    if (made) return;
    using Layer = Ground::Layer;
    strokes = near_moves(ground, wish.ink, wish.reach, Layer::strokes, room_from_stroke);
    dots = near_moves(ground, wish.ink, wish.reach, Layer::dots, room_from_dot);
    marks = near_moves(ground, wish.ink, wish.reach, Layer::marks, 0)[0];
    const std::span<const Move> moves = moves_within(wish.reach);
    blank_strokes.resize(moves.size());
    blank_dots.resize(moves.size());
    auto blank_at = [](const std::vector<Moves>& within, int dx, int dy) {
        int blank = static_cast<int>(within.size()) - 1;
        while (blank >= 0 && within[static_cast<std::size_t>(blank)].at(dx, dy)) --blank;
        return static_cast<signed char>(blank);
    };
    for (std::size_t k = 0; k < moves.size(); ++k) {
        blank_strokes[k] = blank_at(strokes, moves[k].dx, moves[k].dy);
        blank_dots[k] = blank_at(dots, moves[k].dx, moves[k].dy);
    }
    made = true;
}

const Moves& LabelRecall::blocked_within(const Ground& ground, const Wish& wish, int reach) {
    if (blocked_made && blocked.reach >= reach) return blocked;
    // A label that finds no place within most of its reach is likely hemmed
    // in, and will want the maps above.
    if (reach >= wish.reach && (wish.graze > 0 || wish.further)) make(ground, wish);
    if (made) {
        blocked = strokes.back();
        const Moves& d = dots.back();
        for (std::size_t i = 0; i < blocked.bits.size(); ++i) blocked.bits[i] |= d.bits[i];
    } else {
        blocked = blocked_moves(ground, wish.ink, reach);
    }
    blocked_made = true;
    return blocked;
}

void LabelRecall::forget_ground() {
    strokes.clear(), dots.clear(), marks = {}, made = false;
    blank_strokes.clear(), blank_dots.clear();
    blocked = {}, blocked_made = false;
    sight.clear();
    depth.clear();
    placed_among.clear();
}

Memory::Memory() : kept_(std::make_unique<Kept>()) {}
Memory::~Memory() = default;

Ink Memory::text_ink(Spot pen, const Text& text) {
    const auto key = std::make_tuple(text, RT_GET_FONT_NAME(), RT_GET_FONT_SIZE());
    auto found = kept_->texts.find(key);
    if (found == kept_->texts.end()) found = kept_->texts.emplace(key, labels::text_ink({0, 0}, text)).first;
    return shifted(found->second, static_cast<int>(pen.x), static_cast<int>(pen.y));
}

}  // namespace lesson::labels

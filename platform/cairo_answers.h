// What the platform asks of Cairo and keeps: a glyph's pixels at the
// surface's scale and on a mask, a character's glyph and extents, a dot's
// pixels, a line's pixels. A page asks the same few hundred of them over and
// over (a figure that moves draws its names and its fixed lines again at
// every move), and Cairo's answer to the same question is the same answer.
//
// Each kind of answer is kept in a CairoAnswers of its own, stated once where
// it is used: its key (what was asked) and the most answers it keeps. Past
// that many the whole record is dropped and each answer asked afresh. An
// answer stays where it is until then, so a caller may hold it while it asks
// for more, as long as it makes room for those first (make_room).
//
// A key lists what tells one question from another in `fields()` (a tuple of
// numbers, pointers, texts or other keys); two keys are the same question
// where their fields are equal, 0 and -0 alike. Only platform/*.cpp include
// this header.
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lesson::platform_detail {

namespace answer_keys {

inline std::uint64_t mixed(std::uint64_t h, std::uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// A field as bits to mix; equal fields give equal bits (0 and -0 too).
inline std::uint64_t bits(double v) { return v == 0 ? 0 : std::bit_cast<std::uint64_t>(v); }
inline std::uint64_t bits(float v) { return v == 0 ? 0 : std::bit_cast<std::uint32_t>(v); }
inline std::uint64_t bits(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline std::uint64_t bits(const std::string& s) { return std::hash<std::string>{}(s); }
template <std::integral I>
std::uint64_t bits(I v) {
    return static_cast<std::uint64_t>(v);
}
template <class Key>
    requires requires(const Key& k) { k.fields(); }
std::uint64_t bits(const Key& key) {
    return std::apply(
        [](const auto&... field) {
            std::uint64_t h = 0;
            ((h = mixed(h, bits(field))), ...);
            return h;
        },
        key.fields());
}

}  // namespace answer_keys

template <class Key, class Answer>
class CairoAnswers {
public:
    explicit CairoAnswers(std::size_t most) : most_(most) {}
    CairoAnswers(const CairoAnswers&) = delete;
    CairoAnswers& operator=(const CairoAnswers&) = delete;

    // The answer kept for `key`, or none.
    const Answer* find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = answer_keys::bits(key);
        for (std::size_t at = hash & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (!slot.kept) return nullptr;
            if (slot.hash == hash && slot.kept->key.fields() == key.fields()) return &slot.kept->answer;
        }
    }
    // Keeps `answer` for `key`, which has none kept yet; the whole record
    // is dropped first where it is full.
    const Answer& keep(const Key& key, Answer answer) {
        make_room(1);
        if (2 * (kept_.size() + 1) > slots_.size()) grow();
        kept_.push_back({key, std::move(answer), answer_keys::bits(key)});
        place(kept_.back());
        return kept_.back().answer;
    }
    // The answer for `key`: the one kept, or `ask()` the first time.
    template <class Ask>
    const Answer& operator()(const Key& key, Ask ask) {
        if (const Answer* found = find(key)) return *found;
        return keep(key, ask());
    }
    // Whether `n` more answers are kept without dropping the record.
    bool has_room(std::size_t n) const { return kept_.size() + n <= most_; }
    // Drops the record where `n` more answers would not fit, so that answers
    // held now stay put while those are asked.
    void make_room(std::size_t n) {
        if (!has_room(n)) clear();
    }
    void clear() {
        kept_.clear();
        std::fill(slots_.begin(), slots_.end(), Slot{});
    }

private:
    struct Kept {
        Key key;
        Answer answer;
        std::uint64_t hash;
    };
    // The answers are found through a table of open addresses at least
    // twice as long as the answers kept: an ask reads one slot, or the few
    // after it. The table grows with the record.
    struct Slot {
        std::uint64_t hash = 0;
        const Kept* kept = nullptr;  // none: the slot is free
    };
    void place(const Kept& kept) {
        std::size_t at = kept.hash & (slots_.size() - 1);
        while (slots_[at].kept) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = {kept.hash, &kept};
    }
    void grow() {
        slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), Slot{});
        for (const Kept& kept : kept_) place(kept);
    }
    std::size_t most_;
    std::deque<Kept> kept_;  // where each answer stays until the record is dropped
    std::vector<Slot> slots_;
};

}  // namespace lesson::platform_detail

// The font faces: which installed face a program's font name stands for, the
// faces opened through fontconfig and FreeType (cached for the whole run),
// and the UTF-8 form of a CP932 character. Only platform/*.cpp include this
// header.
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include "runtime.h"

namespace lesson::platform_detail {

struct FontFace {
    cairo_font_face_t* face = nullptr;
    double ascent_share = 0.88;  // ascent / (ascent + descent)
    double em_per_cell = 1.0;    // em / (ascent + descent): a tall face is shrunk to fit its cell
    FcCharSet* characters = nullptr;  // what the face has glyphs for (nullptr: unknown)
    bool has(const std::string& utf8) const {
        if (!characters || utf8.empty()) return true;
        FcChar32 c = 0;
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(utf8.data()), &c, static_cast<int>(utf8.size()));
        return FcCharSetHasChar(characters, c);
    }
};

struct ResolvedFace {
    std::string family;
    bool script_l = false;  // "l" is drawn as the script letter ℓ
    // The letters keep their own shape and stand on the line below the
    // cell rather than filling it (the serif of formula letters).
    bool letters_on_line = false;
};

// Formula letters in the serif face (the italic a, x and c) get a cell set
// high above the gothic text they stand in, 56 pixels tall from 22 above the
// line's top in lesson text, 40 from 16 above it in a fraction. Filling that
// cell would stretch a letter to the cell's width and lift it far off the
// line. So a serif letter keeps its own proportions, with an em of
// `serif_em_share` of the cell's height (a lower-case letter about three
// fifths as tall as the digits beside it, and narrow enough to leave a prime
// after it clear), and stands on a baseline `serif_baseline_share` of the
// cell's height below the cell's top: the line on which the gothic digits
// beside it stand, in lesson text and in fractions alike.
inline constexpr double serif_baseline_share = 13.0 / 12.0;
inline constexpr double serif_em_share = 0.84;

extern const std::string gothic_family;
extern const std::string serif_family;

// The face a program's font name draws with.
const ResolvedFace& resolve_face(const Text& name);
// The face of that family, weight and slant, opened the first time it is asked for.
const FontFace& font_face(const std::string& family, bool bold, bool italic);
// The UTF-8 form of one CP932 character, or "" when it has no glyph.
const std::string& char_utf8(unsigned code);

}  // namespace lesson::platform_detail

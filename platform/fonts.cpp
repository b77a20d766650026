// The font faces: the program's font names resolved to installed faces,
// each face opened from its file through FreeType so that the system's
// settings cannot change the glyphs, with the share of its cell above the
// baseline; and the UTF-8 form of CP932 characters for drawing them.
#include "fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include "backend.h"

namespace lesson::platform_detail {

const std::string gothic_family = "IPAGothic";
const std::string serif_family = "Liberation Serif";

namespace {

ResolvedFace resolved_face(const Text& name) {
    std::string utf8 = to_utf8(name);
    std::string lower;
    for (char c : utf8) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "times new roman") return {serif_family, false, true};
    if (lower == "mt extra") return {serif_family, true, false};
    // "ｺﾞｼｯｸ", "ゴシック" and every face we do not know: the Japanese gothic.
    return {gothic_family, false};
}

}  // namespace

const ResolvedFace& resolve_face(const Text& name) {
    // Asked at every text, of a few names in turn (a formula's letters and
    // the gothic between them): each name's answer is kept.
    static std::unordered_map<Text, ResolvedFace> known;
    auto it = known.find(name);
    if (it == known.end()) it = known.emplace(name, resolved_face(name)).first;
    return it->second;
}

namespace {

// The installed font of that file as the font cache describes it, before
// any configuration made it look bold or slanted.
const FcPattern* installed_font(const FcChar8* file, int index) {
    FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* f = nullptr;
        int k = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &f) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &k);
        if (k == index && std::strcmp(reinterpret_cast<const char*>(f), reinterpret_cast<const char*>(file)) == 0)
            return fonts->fonts[i];
    }
    return nullptr;
}

// The installed font fontconfig gives for `family` in that weight and slant
// (the caller destroys it), or none.
FcPattern* best_match(const std::string& family, bool bold, bool italic) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, want, &result);
    FcPatternDestroy(want);
    return found;
}

FontFace make_face(const std::string& family, bool bold, bool italic) {
    FontFace result;
    FcPattern* found = best_match(family, bold, italic);

    // Only the file goes to Cairo, opened as a face of its own so that the
    // system's hinting and emboldening settings cannot change our glyphs and
    // the bold and slanted variants of one file stay apart. Whether the file
    // itself is bold or italic is read from the installed font's description.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face ft_face = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        if (const FcPattern* own = installed_font(file, index)) {
            FcPatternGetInteger(own, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(own, FC_SLANT, 0, &slant);
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(own, FC_CHARSET, 0, &chars) == FcResultMatch)
                result.characters = FcCharSetCopy(chars);
        }
        static FT_Library library = nullptr;
        if (!library) FT_Init_FreeType(&library);
        if (library && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &ft_face) != 0)
            ft_face = nullptr;
    }
    if (found) FcPatternDestroy(found);
    if (ft_face) {
        // The face lives as long as the program: faces are cached.
        result.face = cairo_ft_font_face_create_for_ft_face(ft_face, FT_LOAD_NO_BITMAP);
    } else {
        FcPattern* by_name = FcPatternCreate();
        FcPatternAddString(by_name, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        result.face = cairo_ft_font_face_create_for_pattern(by_name);
        FcPatternDestroy(by_name);
    }

    unsigned synthesize = 0;
    if (bold && weight < FC_WEIGHT_DEMIBOLD) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (italic && slant == FC_SLANT_ROMAN) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (synthesize) cairo_ft_font_face_set_synthesize(result.face, synthesize);

    // The share of the cell above the baseline, read at a large size so that
    // no rounding of the metrics enters.
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 1000, 1000);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(result.face, &size, &identity, options);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(scaled, &extents);
    if (cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS && extents.ascent > 0 &&
        extents.ascent + extents.descent > 0) {
        result.ascent_share = extents.ascent / (extents.ascent + extents.descent);
        result.em_per_cell = std::min(1.0, 1000.0 / (extents.ascent + extents.descent));
    }
    cairo_scaled_font_destroy(scaled);
    cairo_font_options_destroy(options);
    return result;
}

}  // namespace

const FontFace& font_face(const std::string& family, bool bold, bool italic) {
    static std::map<std::tuple<std::string, bool, bool>, FontFace> faces;
    // Asked at every glyph, of a face or two: the faces asked lately are
    // looked through first (the map's faces stay where they are).
    struct Recent {
        const std::string* family;
        bool bold, italic;
        const FontFace* face;
    };
    static Recent recent[4] = {};
    static std::size_t next = 0;
    for (const Recent& r : recent)
        if (r.face && r.bold == bold && r.italic == italic && *r.family == family) return *r.face;
    auto key = std::make_tuple(family, bold, italic);
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, make_face(family, bold, italic)).first;
    recent[next] = {&std::get<0>(it->first), bold, italic, &it->second};
    next = (next + 1) % std::size(recent);
    return it->second;
}

// The UTF-8 form of one CP932 character, or "" when it has no glyph.
const std::string& char_utf8(unsigned code) {
    static std::unordered_map<unsigned, std::string> cache;
    auto it = cache.find(code);
    if (it != cache.end()) return it->second;
    Text bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    std::string utf8;
    if (code >= 0x21 && code != 0x7F) {
        utf8 = to_utf8(bytes);
        if (utf8 == "\xEF\xBF\xBD") utf8.clear();  // not a CP932 character
    }
    return cache.emplace(code, utf8).first->second;
}

void load_first_faces() {
    // The gothic face in both weights (every menu and page) and the serif
    // letters of formulas: reading the font configuration and opening
    // these files is most of what the first page costs before its first
    // glyph.
    font_face(gothic_family, false, false);
    font_face(gothic_family, true, false);
    font_face(serif_family, false, true);
}

namespace {

// Whether fontconfig finds an installed font for `family` with a glyph for
// `c`: asked of the font configuration alone, without opening the face, so
// that a run whose fonts are there opens no face it would not open anyway.
bool installed_font_has(const std::string& family, bool italic, FcChar32 c) {
    FcPattern* found = best_match(family, false, italic);
    FcChar8* file = nullptr;
    FcCharSet* characters = nullptr;
    const bool has = found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
                     FcPatternGetCharSet(found, FC_CHARSET, 0, &characters) == FcResultMatch &&
                     FcCharSetHasChar(characters, c);
    if (found) FcPatternDestroy(found);
    return has;
}

// A font stands in for the gothic when it has the kana every page shows,
// and for the serif when it has the formulas' letters: with no such font
// installed the lessons would draw empty boxes, or nothing.
std::string find_missing_fonts() {
    const bool gothic_found = installed_font_has(gothic_family, false, 0x3042);  // あ
    const bool serif_found = installed_font_has(serif_family, true, 'x');
    if (gothic_found && serif_found) return "";
    if (!gothic_found && !serif_found)
        return "no font for the lessons' gothic (" + gothic_family + ") nor their serif (" + serif_family +
               "): install the Debian packages fonts-ipafont-gothic and fonts-liberation";
    if (!gothic_found)
        return "no font for the lessons' gothic (" + gothic_family +
               "): install the Debian package fonts-ipafont-gothic";
    return "no font for the lessons' serif (" + serif_family + "): install the Debian package fonts-liberation";
}

}  // namespace

// Asked once a process: the tests and the benchmark start many runs in one.
std::string missing_fonts() {
    static const std::string answer = find_missing_fonts();
    return answer;
}

}  // namespace lesson::platform_detail

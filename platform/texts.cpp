// Texts: CP932 byte strings, walked by bytes or by characters, and their
// conversion from and to UTF-8.
//
// A two-byte character's trail byte can equal an ASCII byte ("∥" is 0x81 0x61,
// "表" ends in a backslash), so the character forms never split or match
// inside a two-byte character.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "backend.h"

namespace lesson {

namespace {

// A count or position given as a real, made whole (nearest).
long whole(float n) {
    if (!std::isfinite(n)) return n > 0 ? 1L << 30 : -(1L << 30);
    double r = std::nearbyint(static_cast<double>(n));
    return static_cast<long>(std::clamp(r, -1e9, 1e9));
}

// Byte offsets of the characters of s, with s.size() at the end. A text is
// taken apart character by character, one call for each: the offsets of
// the last text asked are kept (until the next call).
const std::vector<std::size_t>& char_starts(const Text& s) {
    static Text last;
    static std::vector<std::size_t> starts{0};
    if (s == last) return starts;
    starts.clear();
    for (std::size_t i = 0; i < s.size();) {
        starts.push_back(i);
        i += (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
    }
    starts.push_back(s.size());
    last = s;
    return starts;
}

std::string convert(const char* to, const char* from, const std::string& in,
                    const std::string& replacement, bool utf8_input) {
    // One descriptor per direction, opened on first use and kept open for
    // the life of the process (never torn down at exit, so never reported).
    static auto& descriptors = *new std::unordered_map<std::string, iconv_t>;
    std::string key = std::string(to) + "<" + from;
    auto found = descriptors.find(key);
    if (found == descriptors.end()) found = descriptors.emplace(key, iconv_open(to, from)).first;
    iconv_t cd = found->second;
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    std::vector<char> buffer(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    while (src_left > 0) {
        char* dst = buffer.data();
        std::size_t dst_left = buffer.size();
        std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buffer.data(), dst - buffer.data());
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // A character the other side does not have, or a broken one: put
        // the replacement in and step over one input character.
        out += replacement;
        std::size_t skip = 1;
        if (utf8_input) {
            while (skip < src_left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
        }
        src += skip;
        src_left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

}  // namespace

bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

Text to_cp932(const std::string& utf8) { return convert("CP932", "UTF-8", utf8, "?", true); }

std::string to_utf8(const Text& cp932) {
    return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}

const Text& operator""_sj(const char* utf8, std::size_t length) {
    // Each literal is converted once; its address identifies it.
    static std::unordered_map<const char*, Text> converted;
    auto it = converted.find(utf8);
    if (it == converted.end())
        it = converted.emplace(utf8, to_cp932(std::string(utf8, length))).first;
    return it->second;
}

// ---------------------------------------------------------------- bytes

int RT_LENGTH(const Text& s) {
    RT_EVENT_CHECK();
    return static_cast<int>(s.size());
}

Text RT_HEAD(const Text& s, float n) {
    RT_EVENT_CHECK();
    long k = whole(n);
    if (k <= 0) return "";
    return s.substr(0, std::min<std::size_t>(static_cast<std::size_t>(k), s.size()));
}

Text RT_TAIL(const Text& s, float n) {
    RT_EVENT_CHECK();
    long k = whole(n);
    if (k <= 0) return "";
    std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(k), s.size());
    return s.substr(s.size() - take);
}

Text RT_SUBSTRING(const Text& s, float pos, float n) {
    RT_EVENT_CHECK();
    long p = std::max(1L, whole(pos));
    if (static_cast<std::size_t>(p) > s.size()) return "";
    if (n < 0) return s.substr(static_cast<std::size_t>(p - 1));
    long k = whole(n);
    if (k <= 0) return "";
    return s.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(k));
}

int RT_FIND(const Text& s, const Text& pattern, float start) {
    RT_EVENT_CHECK();
    long p = std::max(1L, whole(start));
    if (static_cast<std::size_t>(p) > s.size()) return 0;
    if (pattern.empty()) return static_cast<int>(p);
    std::size_t at = s.find(pattern, static_cast<std::size_t>(p - 1));
    return at == Text::npos ? 0 : static_cast<int>(at + 1);
}

// ---------------------------------------------------------------- characters

int RT_CHAR_LENGTH(const Text& s) {
    RT_EVENT_CHECK();
    return static_cast<int>(char_starts(s).size() - 1);
}

Text RT_CHAR_HEAD(const Text& s, float n) {
    RT_EVENT_CHECK();
    long k = whole(n);
    if (k <= 0) return "";
    const std::vector<std::size_t>& starts = char_starts(s);
    std::size_t count = starts.size() - 1;
    return s.substr(0, starts[std::min<std::size_t>(static_cast<std::size_t>(k), count)]);
}

Text RT_CHAR_TAIL(const Text& s, float n) {
    RT_EVENT_CHECK();
    long k = whole(n);
    if (k <= 0) return "";
    const std::vector<std::size_t>& starts = char_starts(s);
    std::size_t count = starts.size() - 1;
    std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(k), count);
    return s.substr(starts[count - take]);
}

Text RT_CHAR_SUBSTRING(const Text& s, float pos, float n) {
    RT_EVENT_CHECK();
    const std::vector<std::size_t>& starts = char_starts(s);
    std::size_t count = starts.size() - 1;
    long p = std::max(1L, whole(pos));
    if (static_cast<std::size_t>(p) > count) return "";
    std::size_t first = static_cast<std::size_t>(p - 1);
    std::size_t last = count;
    if (n >= 0) {
        long k = whole(n);
        if (k <= 0) return "";
        last = std::min<std::size_t>(count, first + static_cast<std::size_t>(k));
    }
    return s.substr(starts[first], starts[last] - starts[first]);
}

int RT_CHAR_FIND(const Text& s, const Text& pattern, float start) {
    RT_EVENT_CHECK();
    const std::vector<std::size_t>& starts = char_starts(s);
    std::size_t count = starts.size() - 1;
    long p = std::max(1L, whole(start));
    if (static_cast<std::size_t>(p) > count) return 0;
    if (pattern.empty()) return static_cast<int>(p);
    // Only matches that begin on a character boundary count; the pattern
    // itself ends on one when it is made of whole characters.
    for (std::size_t k = static_cast<std::size_t>(p - 1); k < count; ++k) {
        std::size_t at = starts[k];
        if (s.compare(at, pattern.size(), pattern) != 0) continue;
        std::size_t end = at + pattern.size();
        if (std::binary_search(starts.begin(), starts.end(), end)) return static_cast<int>(k + 1);
    }
    return 0;
}

Text RT_CHAR_OF_CODE(float code, Loc loc) {
    RT_EVENT_CHECK();
    if (!std::isfinite(code)) raise_error(error_illegal_call, loc);
    double c = std::nearbyint(static_cast<double>(code));
    if (c < 0 || c > 0xFFFF) raise_error(error_illegal_call, loc);
    unsigned u = static_cast<unsigned>(c);
    // A code above 255 is a two-byte character (lead byte, trail byte).
    if (u > 0xFF) return Text{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
    return Text(1, static_cast<char>(u));
}

int RT_CODE_OF_CHAR(const Text& s, Loc loc) {
    RT_EVENT_CHECK();
    if (s.empty()) raise_error(error_illegal_call, loc);
    unsigned char lead = static_cast<unsigned char>(s[0]);
    if (is_lead_byte(lead) && s.size() > 1) return (lead << 8) | static_cast<unsigned char>(s[1]);
    return lead;
}

}  // namespace lesson

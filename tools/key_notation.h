// The keys of the tools' --keys option: characters as they stand, and
// {enter} {bs} {clear} {right} {left} {up} {down}; and the keys that type
// nothing, which every wait takes as any other key: {esc} {tab} {home} {end}
// {pgup} {pgdn} {ins} {f1}..{f12} {other}.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace lesson {

struct SpecialKey {
    const char* name;
    int code;
};

inline constexpr SpecialKey special_keys[] = {
    {"enter", 13}, {"bs", 8}, {"clear", 12}, {"right", 28}, {"left", 29}, {"up", 30}, {"down", 31},
};

// The keys that any wait takes as any other key (the window passes them on
// too); not among the random keys, so a seed keeps typing what it typed.
inline constexpr SpecialKey other_keys[] = {
    {"esc", key_codes::escape},   {"tab", key_codes::tab},
    {"home", key_codes::home},    {"end", key_codes::end},
    {"pgup", key_codes::page_up}, {"pgdn", key_codes::page_down},
    {"ins", key_codes::insert},   {"other", key_codes::other},
    {"f1", key_codes::f1},        {"f2", key_codes::f1 + 1},
    {"f3", key_codes::f1 + 2},    {"f4", key_codes::f1 + 3},
    {"f5", key_codes::f1 + 4},    {"f6", key_codes::f1 + 5},
    {"f7", key_codes::f1 + 6},    {"f8", key_codes::f1 + 7},
    {"f9", key_codes::f1 + 8},    {"f10", key_codes::f1 + 9},
    {"f11", key_codes::f1 + 10},  {"f12", key_codes::f1 + 11},
};

inline constexpr std::span<const SpecialKey> key_name_tables[] = {special_keys, other_keys};

inline bool parse_keys(const std::string& text, std::vector<int>& keys, std::string& error) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '{') {
            std::size_t close = text.find('}', i);
            std::string name = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
            bool known = false;
            for (std::span<const SpecialKey> table : key_name_tables) {
                for (const SpecialKey& key : table) {
                    if (name == key.name) {
                        keys.push_back(key.code);
                        known = true;
                    }
                }
            }
            if (!known) {
                error = "unknown key name in --keys at \"" + text.substr(i) + "\"";
                return false;
            }
            i = close;
        } else if (c >= 0x20 && c < 0x7F) {
            keys.push_back(c);
        } else {
            error = "--keys takes printable ASCII characters and {names} only";
            return false;
        }
    }
    return true;
}

}  // namespace lesson

// The keys of the tools' --keys option: characters as they stand, and
// {enter} {bs} {clear} {right} {left} {up} {down}.
#pragma once

#include <string>
#include <vector>

namespace lesson {

struct SpecialKey {
    const char* name;
    int code;
};

inline constexpr SpecialKey special_keys[] = {
    {"enter", 13}, {"bs", 8}, {"clear", 12}, {"right", 28}, {"left", 29}, {"up", 30}, {"down", 31},
};

inline bool parse_keys(const std::string& text, std::vector<int>& keys, std::string& error) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '{') {
            std::size_t close = text.find('}', i);
            std::string name = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
            bool known = false;
            for (const SpecialKey& key : special_keys) {
                if (name == key.name) {
                    keys.push_back(key.code);
                    known = true;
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

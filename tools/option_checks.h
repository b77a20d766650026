// The values the tools' options take (lesson-headless, lesson-window,
// lesson-benchmark), checked as the options are read, so that a value a tool
// cannot use is refused with one line before anything runs: a whole number
// read whole and held to its range, and a file that can be written.
// strtol and atoi took "99999999999999999999" as the largest long, and
// "12abc" as 12, without a word.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

namespace lesson {

// `text` as a whole number from `least` to `most`, all of it: no sign but
// "-", no spaces, nothing after the digits, and nothing beyond what a long
// holds.
inline bool read_whole(std::string_view text, long least, long most, long& value) {
    long read = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (text.empty() || error != std::errc{} || stop != end || read < least || read > most) return false;
    value = read;
    return true;
}

// What an option that takes a whole number from `least` to `most` says when
// given `text`: "--scale takes a whole number from 1 to 4, not "5"".
inline std::string whole_number_wanted(const std::string& option, const std::string& text, long least,
                                       long most) {
    return option + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
           ", not \"" + text + "\"";
}

// Whether a file can be written at `path`: 0 when the folder lets it be
// created or the file there may be written, else why not (an errno value).
// A file that did not exist is created and taken away again, and one that
// did is left as it was (not emptied), so that the check leaves nothing
// behind.
inline int file_write_error(const std::string& path) {
    if (path.empty()) return ENOENT;
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
        close(file);
        unlink(path.c_str());
        return 0;
    }
    if (errno != EEXIST) return errno;
    file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    close(file);
    return 0;
}

}  // namespace lesson

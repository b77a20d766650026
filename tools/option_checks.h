// The values the tools' options take (lesson-headless, lesson-window,
// lesson-benchmark), checked as the options are read, so that a value a tool
// cannot use is refused with one line before anything runs: a number read
// whole, one way for every option, and held to its range; a file that can
// be written without waiting, named by one option only.
// strtol and atoi took "99999999999999999999" as the largest long, and
// "12abc" as 12, without a word.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// `text` as a number from `least` up to but not including `most`, as a
// single-precision number (0.99999999 reads as 1): digits with a point and
// an exponent as C writes them, read as the whole numbers are: no spaces,
// no "+", no hexadecimal, nothing after it. strtof took " 0.5" and "0x0.8".
inline bool read_fraction(std::string_view text, float least, float most, float& value) {
    float read = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read, std::chars_format::general);
    if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(read) || read < least ||
        read >= most)
        return false;
    value = read;
    return true;
}

// Why a file cannot be written at `path`, or "" when it can: asked before a
// run, without waiting for anybody and without leaving anything behind.
// A folder, a block device or a socket is refused, and so is a pipe that no
// process reads (opening it to write would wait for a reader for ever); a
// pipe with a reader and a character device (/dev/null, a terminal) are
// written. A file that did not exist is created and taken away again, and
// one that did is left as it was (not emptied).
inline std::string file_write_problem(const std::string& path) {
    if (path.empty()) return std::strerror(ENOENT);
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
        if (S_ISBLK(status.st_mode) || S_ISSOCK(status.st_mode)) return "not a file that can be written";
        const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            return errno == ENXIO && S_ISFIFO(status.st_mode) ? "a pipe that nobody reads" : std::strerror(errno);
        // A pipe is kept open for writing until the tool ends: closed now,
        // its reader would take the check for the whole of what is written
        // and go, and the tool's own open would wait for a reader for ever.
        if (!S_ISFIFO(status.st_mode)) close(file);
        return "";
    }
    if (errno != ENOENT) return std::strerror(errno);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(path.c_str());
    return "";
}

// The output files a tool was given, so that two options naming one file
// are refused before the run: the second would write over the first. Two
// names of one file (a link, "./x" for "x") are one file; a character
// device (/dev/null) may take several, since nothing written to it is kept.
class OutputFiles {
public:
    // The option that already names `path`, or "" (and `path` is noted for
    // `option`).
    std::string taken_by(const std::string& option, const std::string& path) {
        struct stat status {};
        const bool exists = stat(path.c_str(), &status) == 0;
        if (exists && S_ISCHR(status.st_mode)) return "";
        std::error_code ignored;
        const std::string whole = std::filesystem::weakly_canonical(path, ignored).string();
        for (const Named& n : named_) {
            if (!whole.empty() && whole == n.whole) return n.option;
            if (exists && n.exists && status.st_dev == n.device && status.st_ino == n.inode) return n.option;
        }
        named_.push_back({option, whole, exists, exists ? status.st_dev : 0, exists ? status.st_ino : 0});
        return "";
    }

private:
    struct Named {
        std::string option, whole;
        bool exists;
        dev_t device;
        ino_t inode;
    };
    std::vector<Named> named_;
};

// Finishes a file written with stdio: 0 when every byte reached it, else
// why not: `why`, the errno of a write that failed earlier, or that of the
// flush or the close. Closes `out` unless it is standard output, which is
// flushed.
inline int finish_file(std::FILE* out, int why = 0) {
    if (!why && std::ferror(out)) why = EIO;
    if (out == stdout) {
        if (std::fflush(out) != 0 && !why) why = errno;
        return why;
    }
    if (std::fclose(out) != 0 && !why) why = errno;
    return why;
}

}  // namespace lesson

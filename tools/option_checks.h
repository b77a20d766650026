// The values the tools' options take (lesson-headless, lesson-window,
// lesson-benchmark), checked as the options are read, so that a value a tool
// cannot use is refused with one line before anything runs: a number read
// whole, one way for every option, and held to its range ("12abc" is not 12,
// and a number past what a long holds is refused, not read as the largest
// long); a file that can be written without waiting, named by one option
// only, and opened once.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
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
// no "+", no hexadecimal, nothing after it (" 0.5" and "0x0.8", which
// strtof reads, are refused).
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

// The output files a tool was given, each opened as its option is read and
// written later through what was opened, never opened again by its name:
// nothing can come between the check and the write (a pipe's reader that
// leaves, another file put in the name's place). Opening asks no question
// that waits for anybody: a folder, a block device, a socket and a pipe
// that no process reads are refused; a pipe with a reader and a character
// device (/dev/null, a terminal) are written.
// Two options naming one file are told by the file they opened (its device
// and inode), however each names it: "x" and "./x", a link, /dev/stdout and
// the standard output "-". A character device may take several options,
// since nothing written to it is kept.
// Until `begin_writing`, the files are the check's: a run that ends before
// it (refused, or unable to start: no display, no window, no fonts) takes
// away each file it made and leaves each file that was there as it was, not
// emptied.
class OutputFiles {
public:
    // Made first in a tool's main, before any file is opened (see
    // hold_closed_standard_files).
    OutputFiles() : standard_output_closed_(hold_closed_standard_files()) {}
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    ~OutputFiles() {
        for (Opened& o : opened_) drop(o);
    }

    // Opens `path` for `option`: "" when it can be written, else the line
    // that refuses it ("--png: cannot write x: Is a directory", "--trace and
    // --png name one file: ./x"). An option given again drops the file it
    // named before.
    std::string open(const std::string& option, const std::string& path) {
        if (path.empty()) return option + " takes a file name, not \"\"";
        forget(option);
        Opened o;
        o.option = option;
        o.path = path;
        o.file = open_without_waiting(path, o.made);
        if (o.file < 0) return cannot_write(o, open_problem(path, errno));
        opened_.push_back(o);
        Opened& added = opened_.back();
        if (std::string why = a_kind_to_write(added); !why.empty()) return why;
        if (std::string why = as_stream(added); !why.empty()) return why;
        return one_file(added);
    }

    // The standard output for `option` ("-"): "" when it is open and no other
    // option names its file, else the line that refuses it.
    std::string standard_output(const std::string& option) {
        forget(option);
        Opened& added = opened_.emplace_back();
        added.option = option;
        added.path = "-";
        added.stream = stdout;
        // Closed when the tool started: what is written there now would be
        // lost, whatever the order of the options.
        if (standard_output_closed_ || fstat(STDOUT_FILENO, &added.status) != 0)
            return option + ": cannot write standard output: " + std::strerror(EBADF);
        return one_file(added);
    }

    // The run starts to draw: from now on its files are its own, and each
    // file that was there is emptied now, as the run begins to write it. ""
    // or the line that says which could not be.
    std::string begin_writing() {
        for (Opened& o : opened_) {
            o.begun = true;
            if (o.number >= 0 && o.made.empty() && S_ISREG(o.status.st_mode) && ftruncate(o.number, 0) != 0)
                return cannot_write(o, std::strerror(errno));
        }
        return "";
    }

    // The stream `option` writes through, handed over with its closing
    // (standard output is flushed, not closed); nullptr when not given.
    std::FILE* take(const std::string& option) {
        for (Opened& o : opened_)
            if (o.option == option) {
                std::FILE* stream = o.stream;
                o.stream = nullptr;
                return stream;
            }
        return nullptr;
    }

private:
    struct Opened {
        std::string option, path;
        std::string made;  // the name of the file the check made, "" when it was there
        int file = -1;     // the file opened, until it has its stream
        std::FILE* stream = nullptr;  // nullptr once handed over (take)
        int number = -1;   // the file's number while it is ours to empty (not standard output)
        struct stat status {};
        bool begun = false;
    };
    std::vector<Opened> opened_;
    bool standard_output_closed_;

    // A standard file (input, output, error) that is closed when the tool
    // starts is held by /dev/null, opened to read only: the next file the
    // tool opens would otherwise take its number, so that a trace or a
    // picture would be written where the tool prints (or "-" into a
    // picture). Writing to it still fails, as on a closed one. True when the
    // standard output was closed.
    static bool hold_closed_standard_files() {
        bool output_closed = false;
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            if (fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
            if (standard == STDOUT_FILENO) output_closed = true;
            // The lowest free number: this one, the ones below being open.
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != standard) {
                dup2(held, standard);
                close(held);
            }
        }
        return output_closed;
    }

    // Opens `path` to write without waiting for anybody (a pipe that nobody
    // reads answers at once), making the file where there is none, or where
    // a link points to none; `made` then names what was made, to be taken
    // away if the run never begins. -1, with errno, when it cannot.
    static int open_without_waiting(const std::string& path, std::string& made) {
        const int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int file = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (file >= 0) {
            made = path;
        } else if (errno == EEXIST) {
            file = ::open(path.c_str(), flags);
            if (file < 0 && errno == ENOENT && (file = ::open(path.c_str(), flags | O_CREAT, 0666)) >= 0) {
                std::error_code ignored;
                made = std::filesystem::canonical(path, ignored).string();
            }
        }
        return file;
    }

    // What `o` opened, told apart: a block device is refused (a write
    // there would change a disk).
    static std::string a_kind_to_write(Opened& o) {
        if (fstat(o.file, &o.status) != 0) return cannot_write(o, std::strerror(errno));
        if (S_ISBLK(o.status.st_mode)) return cannot_write(o, "not a file that can be written");
        return "";
    }

    // The stream `o` is written through, waiting from now on as any file's
    // writer does: a pipe's writer waits while its reader catches up,
    // rather than fail on a full pipe.
    static std::string as_stream(Opened& o) {
        fcntl(o.file, F_SETFL, fcntl(o.file, F_GETFL) & ~O_NONBLOCK);
        o.stream = fdopen(o.file, "w");
        if (!o.stream) return cannot_write(o, std::strerror(errno));
        o.number = o.file;
        o.file = -1;  // closed with its stream
        return "";
    }

    // The line refusing `o`: "--png: cannot write x: Is a directory".
    static std::string cannot_write(const Opened& o, const std::string& why) {
        return o.option + ": cannot write " + o.path + ": " + why;
    }

    // Why `path` could not be opened to write with `error`: a pipe and a
    // socket both answer "no such device" when nobody reads them.
    static std::string open_problem(const std::string& path, int error) {
        struct stat status {};
        if (error == ENXIO && stat(path.c_str(), &status) == 0)
            return S_ISFIFO(status.st_mode) ? "a pipe that nobody reads" : "not a file that can be written";
        return std::strerror(error);
    }

    // The line refusing `added` when an option before it opened its file.
    std::string one_file(const Opened& added) const {
        if (S_ISCHR(added.status.st_mode)) return "";
        for (const Opened& o : opened_)
            if (&o != &added && o.status.st_dev == added.status.st_dev && o.status.st_ino == added.status.st_ino &&
                !S_ISCHR(o.status.st_mode))
                return o.option + " and " + added.option + " name one file: " +
                       (added.path == "-" ? std::string("standard output") : added.path);
        return "";
    }

    // Closes what `o` opened and still holds, and before the run began
    // takes away the file the check made (while its name still names that
    // file).
    static void drop(Opened& o) {
        if (o.stream && o.stream != stdout) std::fclose(o.stream);
        if (o.file >= 0) close(o.file);
        struct stat now {};
        if (!o.begun && !o.made.empty() && stat(o.made.c_str(), &now) == 0 && now.st_dev == o.status.st_dev &&
            now.st_ino == o.status.st_ino)
            unlink(o.made.c_str());
        o.stream = nullptr;
        o.file = -1;
    }

    // Drops the file `option` named before, given again.
    void forget(const std::string& option) {
        for (auto o = opened_.begin(); o != opened_.end(); ++o)
            if (o->option == option) {
                drop(*o);
                opened_.erase(o);
                return;
            }
    }
};

// SIGPIPE ignored: a write into a pipe whose reader has gone then fails
// (EPIPE) instead of ending the tool without a word, and the tool says in
// one line which file it could not write, with its status. Called first in
// main.
inline void ignore_sigpipe() { std::signal(SIGPIPE, SIG_IGN); }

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

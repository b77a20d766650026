// Prints how the point names of Tamerlo 4-1 read at every place of A
// (quad_name_measures.h): the table of counts, then each measure's places
// with what holds at each, with the lessons' fonts and with the other fonts
// (tests/other_fonts/). Fontconfig reads its configuration once a process,
// so each font set is walked in a process of its own, both side by side.
//
//   quad_names_report [--first N]
//       both font sets, listing the first N places of each measure (all by default)
//   quad_names_report --fonts-in-force [--first N]
//       the fonts this process finds (FONTCONFIG_FILE as it is set)
//   ... --only MEASURE[,MEASURE...]
//       only those measures, by their names in Measures (quad_name_measures.h),
//       in the table and place by place
//   ... --points
//       only the measures of the points' ink, place by place: the named
//       points with no ink within 2.5 px, the lines cut back from their own
//       point, the names over another point and the pieces of line as the
//       picture shows them (--only with their names)
//   ... --names-at FOLDER
//       writes each name's distance from its point at every place to
//       FOLDER/lessons.txt or FOLDER/other.txt (a line a name: x y name
//       distance), as tests/quad_names_earlier/ holds them
//   ... --against FOLDER
//       lists the names pushed past 30 px that stood within it in the walk
//       written so to FOLDER/lessons.txt or FOLDER/other.txt
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>
#include <string>
#include <unistd.h>

#include "quad_name_measures.h"

namespace {

std::string this_program() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "quad_names_report";
    path[n] = '\0';
    return path;
}

// A walk in a process of its own, started at once and read when asked.
class Walk {
public:
    explicit Walk(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}
    // Its output, and whether it ended well.
    bool read(std::string& output) {
        if (!pipe_) return false;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe_)) > 0) output.append(buffer, n);
        const int status = pclose(pipe_);
        pipe_ = nullptr;
        return status == 0;
    }

private:
    FILE* pipe_;
};

}  // namespace

int main(int argc, char** argv) {
    bool fonts_in_force = false;
    int listed = -1;
    std::string names_at, against, only_list;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--fonts-in-force") {
            fonts_in_force = true;
        } else if (arg == "--first" && i + 1 < argc && std::strspn(argv[i + 1], "0123456789") == std::strlen(argv[i + 1]) &&
                   std::strlen(argv[i + 1]) > 0 && std::strlen(argv[i + 1]) < 7) {
            listed = std::atoi(argv[++i]);
        } else if (arg == "--only" && i + 1 < argc) {
            only_list = argv[++i];
            std::size_t from = 0;
            while (from <= only_list.size()) {
                const std::size_t comma = std::min(only_list.find(',', from), only_list.size());
                const std::string key = only_list.substr(from, comma - from);
                if (!lesson::quad_names::is_measure(key)) {
                    std::cerr << "quad_names_report: no measure is called \"" << key
                              << "\" (the fields of Measures in tests/quad_name_measures.h)\n";
                    return 2;
                }
                only.push_back(key);
                from = comma + 1;
            }
        } else if (arg == "--points") {
            only = lesson::quad_names::points_measures();
            only_list.clear();
            for (const std::string& key : only) only_list += (only_list.empty() ? "" : ",") + key;
        } else if (arg == "--names-at" && i + 1 < argc) {
            names_at = argv[++i];
        } else if (arg == "--against" && i + 1 < argc) {
            against = argv[++i];
        } else {
            std::cerr << "quad_names_report: unknown option " << arg
                      << " (--first N, --fonts-in-force, --only MEASURE,..., --points, --names-at FOLDER, --against FOLDER)\n";
            return 2;
        }
    }
    if (fonts_in_force) {
        const char* config = std::getenv("FONTCONFIG_FILE");
        const bool other = config && std::string(config).find("other_fonts") != std::string::npos;
        const lesson::quad_names::Measures measures = lesson::quad_names::measure_every_place_of_a();
        lesson::quad_names::print_measures(
            measures, other ? "with the other fonts (VL Gothic, DejaVu Serif: tests/other_fonts/fonts.conf)"
                            : "with the lessons' fonts",
            listed, std::cout, only);
        const std::string suffix = other ? "/other.txt" : "/lessons.txt";
        if (!names_at.empty()) {
            std::ofstream file(names_at + suffix);
            lesson::quad_names::print_names_at(measures, file);
        }
        if (!against.empty()) {
            std::ifstream file(against + suffix);
            std::map<lesson::quad_names::Place, std::vector<lesson::quad_names::NameAt>> before;
            if (!file || !lesson::quad_names::read_names_at(file, before)) {
                std::cerr << "quad_names_report: cannot read " << against + suffix << "\n";
                return 1;
            }
            lesson::quad_names::Measures pushed;
            pushed.places_watched = measures.places_watched;
            pushed.far = lesson::quad_names::pushed_past_reach(measures, before);
            std::cout << "\nnames pushed past 30 px that stood within it in " << against + suffix << ": "
                      << pushed.far.places() << " places, " << pushed.far.names() << " names\n";
            for (const auto& [place, what] : pushed.far.at)
                for (const lesson::quad_names::Case& c : what)
                    std::cout << "  (" << place.first << ", " << place.second << "): " << c.name << " " << c.detail << "\n";
        }
        return measures.problems.empty() && measures.places_watched == 750 ? 0 : 1;
    }
    const std::string self = "'" + this_program() + "' --fonts-in-force" +
                             (listed >= 0 ? " --first " + std::to_string(listed) : std::string()) +
                             (only_list.empty() ? std::string() : " --only '" + only_list + "'") +
                             (names_at.empty() ? std::string() : " --names-at '" + names_at + "'") +
                             (against.empty() ? std::string() : " --against '" + against + "'");
    Walk own("env -u FONTCONFIG_FILE " + self);
    Walk other("env FONTCONFIG_FILE='" LESSON_OTHER_FONTS_CONFIG "' " + self);
    std::string own_output, other_output;
    const bool own_ended = own.read(own_output), other_ended = other.read(other_output);
    std::cout << own_output << "\n" << other_output;
    if (!own_ended || !other_ended) {
        std::cerr << "quad_names_report: a walk did not end well (its problems are listed above)\n";
        return 1;
    }
    return 0;
}

// How a learner walks every page of a program, shared by the benchmark and
// the tests: what the program waits for when a run stops (the main menu, a
// bar of circled choices, another number, a key) and the keys that answer
// it (any key at a step pause, one new example and then "1" at a step
// prompt, a few turns and then "1" where a figure moves until "1").
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace lesson::page_walk {

inline constexpr int key_enter = 13;

inline const std::string menu_prompt = "番号を入力して下さい。";
inline const std::string field_label = "入力";
inline const std::string step_prompt = "次のステップは１を入力。";
inline const std::string pause_prompt = "何かキーを押して下さい。";

inline std::vector<int> keys_of(const std::string& typed) {
    std::vector<int> keys;
    for (char c : typed) keys.push_back(static_cast<unsigned char>(c));
    return keys;
}

inline std::vector<int> number_and_enter(int n) {
    std::vector<int> keys = keys_of(std::to_string(n));
    keys.push_back(key_enter);
    return keys;
}

// Circled numbers 1-20 (U+2460-U+2473) in UTF-8: E2 91 A0 .. E2 91 B3.
inline int circled_number_at(const std::string& s, std::size_t i) {
    if (i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xE2 &&
        static_cast<unsigned char>(s[i + 1]) == 0x91) {
        int c = static_cast<unsigned char>(s[i + 2]);
        if (c >= 0xA0 && c <= 0xB3) return c - 0xA0 + 1;
    }
    return 0;
}

// The number of choices of a bar (0: the text is no bar).
inline int bar_choices(const std::string& bar) {
    int most = 0;
    for (std::size_t i = 0; i < bar.size(); ++i) most = std::max(most, circled_number_at(bar, i));
    return most;
}

// The words after choice n's circled number, up to the next one.
inline std::string bar_label(const std::string& bar, int n) {
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (circled_number_at(bar, i) != n) continue;
        std::size_t start = i + 3, end = start;
        while (end < bar.size() && !circled_number_at(bar, end)) ++end;
        // A wide space reads as a plain one.
        const std::string wide_space = "\xE3\x80\x80";
        std::string label;
        for (std::size_t p = start; p < end;) {
            if (p + 3 <= end && bar.compare(p, 3, wide_space) == 0) {
                label += ' ';
                p += 3;
            } else {
                label += bar[p++];
            }
        }
        while (!label.empty() && label.back() == ' ') label.pop_back();
        while (!label.empty() && label.front() == ' ') label.erase(0, 1);
        return label;
    }
    return "";
}

// The trace events the walk looks at: prompts, keys and how a run ended.
struct Event {
    std::string kind;
    std::string text;  // the text of a plain/print event, the fields of a trap
};

// The walk's event of one trace line; false for events it does not need.
inline bool walk_event(const std::string& line, Event& e) {
    std::size_t tab = line.find('\t');
    e.kind = line.substr(0, tab);
    e.text.clear();
    if (e.kind == "plain" || e.kind == "print") {
        std::size_t last = line.rfind('\t');
        e.text = last == std::string::npos ? "" : line.substr(last + 1);
    }
    if (e.kind == "trap") e.text = tab == std::string::npos ? "" : line.substr(tab + 1);
    return e.kind == "plain" || e.kind == "key" || e.kind == "end" || e.kind == "exit" || e.kind == "trap";
}

// What the program waits for at the end of a run whose keys ran out.
struct Wait {
    enum Kind { failed, menu, number, key } kind = failed;
    std::string question;  // the prompt of a number field, or of a key wait
    std::string problem;   // why the run did not end at a wait
};

inline Wait wait_at_end(const std::vector<Event>& events) {
    Wait w;
    if (events.empty()) {
        w.problem = "no trace";
        return w;
    }
    const Event& last = events.back();
    if (last.kind == "trap") {
        w.problem = "error trap (line, code: " + last.text + ")";
        return w;
    }
    if (last.kind == "exit") {
        w.problem = "the program ended";
        return w;
    }
    if (last.kind != "end") {
        w.problem = "the run stopped early";
        return w;
    }
    long last_key = -1, field = -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind == "key") last_key = static_cast<long>(i);
        if (events[i].kind == "plain" && events[i].text == field_label) field = static_cast<long>(i);
    }
    if (field > last_key) {
        // A number field waits; its question is the prompt printed before it.
        for (long i = field - 1; i >= 0; --i) {
            if (events[static_cast<std::size_t>(i)].kind == "plain") {
                w.question = events[static_cast<std::size_t>(i)].text;
                break;
            }
        }
        w.kind = w.question == menu_prompt ? Wait::menu : Wait::number;
        return w;
    }
    for (long i = static_cast<long>(events.size()) - 1; i > last_key; --i)
        if (events[static_cast<std::size_t>(i)].kind == "plain") {
            w.question = events[static_cast<std::size_t>(i)].text;
            break;
        }
    w.kind = Wait::key;
    return w;
}

// The keys that answer one wait on a page (not a bar, not the main menu);
// the two counters belong to the page.
inline std::vector<int> answer(const Wait& w, int& step_prompts, int& turns) {
    if (w.kind == Wait::number) {
        // One new example first, then leave the loop.
        if (w.question == step_prompt) return number_and_enter(step_prompts++ == 0 ? 2 : 1);
        return number_and_enter(1);
    }
    // "１で次のステップ。他のキーで動かす。": a few turns of the figure, then on.
    if (w.question.find("１で") != std::string::npos) {
        if (++turns < 6) return {key_enter};
        turns = 0;
        return keys_of("1");
    }
    return {key_enter};
}

}  // namespace lesson::page_walk

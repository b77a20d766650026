// The page kept for drawing again: the window keeps the drawing calls of the
// page since it was last covered whole, so that a new window size can take a
// new surface at once and draw the page on it again. Only platform/*.cpp
// include this header.
#pragma once

#include <functional>
#include <vector>

#include "surface_state.h"

namespace lesson::platform_detail {

// What the page drew since it was last covered whole, kept by the window so
// that a new window size can take a new surface at once and draw the page
// on it again. Each call is kept with the pen and font it drew with. Past
// `most_kept` calls (a figure moved for a very long time) the page is no
// longer kept; a new size then scales the old pixels until the next page.
struct KeptCall {
    std::vector<float> shape;  // the call's kind and numbers, all but its colours
    Text text;                 // what RT_TEXT wrote
    std::function<void()> call;
    DrawState state = {};  // the pen and font it drew with
};
extern std::vector<KeptCall> page_calls;
extern bool keeping_page;
// False once the page drew more than can be kept: a new size then scales
// the old pixels.
extern bool page_complete;
// The kept calls are drawing again: no trace, nothing kept twice.
extern bool redrawing;

// Keeps one drawing call with the pen and font in force.
void keep_call(KeptCall kept);

// Kept once the drawing call has drawn, so that a call which covers the
// whole page starts the page's list. `make` gives the KeptCall; it is asked
// only when the page is kept, so the headless runner copies nothing.
template <class Make>
class KeptForRedraw {
public:
    explicit KeptForRedraw(Make make) : make_(make) {}
    KeptForRedraw(const KeptForRedraw&) = delete;
    KeptForRedraw& operator=(const KeptForRedraw&) = delete;
    ~KeptForRedraw() {
        if (keeping_page && !redrawing) keep_call(make_());
    }

private:
    Make make_;
};

}  // namespace lesson::platform_detail

// What the suites expect of the trace, checked with GoogleTest: the one way
// every suite compares a printed text with what its page should print.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless_run.h"

namespace lesson::testing {

// A printed text as a page should show it: the text, the corner of its first
// cell and its colour. A coordinate given as NAN is not checked: the page
// places that text after one of measured width, centres it in a box, or lets
// a figure routine place it.
struct PrintedText {
    std::string text;
    double x, y;
    double colour;
};

// Checks a "print" event against `want`; the corner may differ by `tolerance`
// (0: exactly), the colour not at all.
inline void expect_text(const TraceEvent& e, const PrintedText& want, double tolerance = 0.001) {
    EXPECT_EQ(e.last(), want.text);
    if (!std::isnan(want.x)) {
        EXPECT_NEAR(e.num(0), want.x, tolerance) << want.text;
    }
    if (!std::isnan(want.y)) {
        EXPECT_NEAR(e.num(1), want.y, tolerance) << want.text;
    }
    EXPECT_EQ(e.num(2), want.colour) << want.text;
}

// The same for an event looked up by its text; a missing one fails.
inline void expect_text(const TraceEvent* e, const PrintedText& want, double tolerance = 0.001) {
    ASSERT_NE(e, nullptr) << want.text;
    expect_text(*e, want, tolerance);
}

}  // namespace lesson::testing

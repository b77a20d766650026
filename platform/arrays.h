// Checked arrays of the lesson programs. Indices run from 0 to the declared
// bound; a real index is made whole (nearest) first. An index outside that
// range, or use before declaration, is a run-time error that reaches the
// error trap with the line of the statement that made it.
#pragma once

#include <cmath>
#include <vector>

#include "runtime.h"

namespace lesson {

inline int checked_index(float index, int bound, Loc loc) {
    if (!std::isfinite(index)) raise_error(error_subscript, loc);
    float r = std::nearbyint(index);
    if (r < 0 || r > static_cast<float>(bound)) raise_error(error_subscript, loc);
    return static_cast<int>(r);
}

template <class T>
class Array1 {
public:
    void declare(int bound) {
        bound_ = bound;
        items_.assign(static_cast<std::size_t>(bound) + 1, T{});
    }
    T& operator()(float index, Loc loc = Loc::current()) {
        return items_[static_cast<std::size_t>(checked_index(index, bound_, loc))];
    }
    int bound() const { return bound_; }

private:
    int bound_ = -1;
    std::vector<T> items_;
};

template <class T>
class Array2 {
public:
    void declare(int bound1, int bound2) {
        bound1_ = bound1;
        bound2_ = bound2;
        items_.assign(static_cast<std::size_t>(bound1 + 1) * static_cast<std::size_t>(bound2 + 1), T{});
    }
    T& operator()(float i, float j, Loc loc = Loc::current()) {
        int a = checked_index(i, bound1_, loc);
        int b = checked_index(j, bound2_, loc);
        return items_[static_cast<std::size_t>(a) * static_cast<std::size_t>(bound2_ + 1) +
                      static_cast<std::size_t>(b)];
    }
    int bound1() const { return bound1_; }
    int bound2() const { return bound2_; }

private:
    int bound1_ = -1;
    int bound2_ = -1;
    std::vector<T> items_;
};

}  // namespace lesson

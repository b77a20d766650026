// Variables a routine sets as it works, put back as they were when the
// keeper goes: for a routine that works out where a mark will stand by the
// mark's own steps and must leave the page's state as it found it.
#pragma once

#include <tuple>

namespace lesson {

template <class... T>
class Kept {
public:
    explicit Kept(T&... values) : at_(values...), was_(values...) {}
    ~Kept() { at_ = was_; }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    std::tuple<T&...> at_;
    std::tuple<T...> was_;
};

}  // namespace lesson

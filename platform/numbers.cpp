// Numbers: reading and writing decimal texts, checked real arithmetic, the
// random generator and the clock. Every number is single precision.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend.h"

namespace lesson {

using namespace platform_detail;

// ---------------------------------------------------------------- checked arithmetic

float DIV(float a, float b, Loc loc) {
    if (!std::isfinite(a) || !std::isfinite(b)) raise_error(error_overflow, loc);
    if (b == 0) raise_error(error_division_by_zero, loc);
    return CHECKED(a / b, loc);
}

float MOD(float a, float b, Loc loc) {
    // Both operands are made whole first; the remainder takes the sign of
    // the dividend.
    if (!std::isfinite(a) || !std::isfinite(b)) raise_error(error_overflow, loc);
    double x = std::nearbyint(static_cast<double>(a));
    double y = std::nearbyint(static_cast<double>(b));
    if (std::fabs(x) > 2147483647.0 || std::fabs(y) > 2147483647.0) raise_error(error_overflow, loc);
    if (y == 0) raise_error(error_division_by_zero, loc);
    double r = std::fmod(x, y);
    return r == 0 ? 0.0f : static_cast<float>(r);
}

float SQR(float x, Loc loc) {
    if (!std::isfinite(x)) raise_error(error_overflow, loc);
    if (x < 0) raise_error(error_illegal_call, loc);
    return std::sqrt(x);
}

float CHECKED(float x, Loc loc) {
    if (!std::isfinite(x)) raise_error(error_overflow, loc);
    return x;
}

int to_int(float x, Loc loc) {
    if (!std::isfinite(x)) raise_error(error_overflow, loc);
    double r = std::nearbyint(static_cast<double>(x));
    if (r < -2147483648.0 || r > 2147483647.0) raise_error(error_overflow, loc);
    return static_cast<int>(r);
}

float RT_POWER(float a, float b, Loc loc) {
    RT_EVENT_CHECK();
    if (!std::isfinite(a) || !std::isfinite(b)) raise_error(error_overflow, loc);
    if (a == 0 && b < 0) raise_error(error_division_by_zero, loc);
    if (a < 0 && std::nearbyint(b) != b) raise_error(error_illegal_call, loc);
    // A square, the commonest power by far (distances), is exact in double
    // as a product: the same value pow gives, without its cost.
    const double r = b == 2 ? static_cast<double>(a) * static_cast<double>(a)
                            : std::pow(static_cast<double>(a), static_cast<double>(b));
    return CHECKED(static_cast<float>(r), loc);
}

float RT_ARCTAN(float x) {
    RT_EVENT_CHECK();
    return std::atan(x);
}

float RT_FLOOR(float x) {
    RT_EVENT_CHECK();
    return std::floor(x);
}

float RT_NEGATE(float x) {
    RT_EVENT_CHECK();
    return -x;
}

// ---------------------------------------------------------------- decimal texts

float RT_PARSE_NUMBER(const Text& s) {
    RT_EVENT_CHECK();
    // The leading decimal number: blanks, a sign, digits, a point, digits.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::string number;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) number += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            number += s[i++];
            digits = true;
        }
    }
    if (!digits) return 0;
    double value = std::strtod(number.c_str(), nullptr);
    // A number too large for a real stops at the largest one rather than
    // handing infinity onwards.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    float result = static_cast<float>(value);
    return result == 0 ? 0.0f : result;
}

Text RT_FORMAT_NUMBER(float x) {
    RT_EVENT_CHECK();
    if (std::isnan(x)) return " NaN";
    if (std::isinf(x)) return x > 0 ? " Inf" : "-Inf";
    if (x == 0) return " 0";
    std::string sign = x < 0 ? "-" : " ";
    float magnitude = std::fabs(x);

    // The shortest digits that read back as the same real, at most seven of
    // them as a single-precision number shows (1/3 prints .3333333).
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific);
    std::string shortest(buffer, end);
    std::string mantissa = shortest.substr(0, shortest.find('e'));
    int exponent = std::atoi(shortest.c_str() + shortest.find('e') + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    if (digits.size() > 7) {
        std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(magnitude));
        std::string rounded(buffer);
        exponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
        digits.clear();
        for (char c : rounded.substr(0, rounded.find('e')))
            if (c != '.') digits += c;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }

    std::string body;
    if (exponent >= -5 && exponent <= 6) {
        int point = exponent + 1;  // digits before the decimal point
        if (point <= 0) {
            body = "." + std::string(static_cast<std::size_t>(-point), '0') + digits;
        } else if (static_cast<std::size_t>(point) >= digits.size()) {
            body = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
        } else {
            body = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                   digits.substr(static_cast<std::size_t>(point));
        }
    } else {
        body = digits.substr(0, 1);
        if (digits.size() > 1) body += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        body += e;
    }
    return sign + body;
}

// ---------------------------------------------------------------- clock, random

Text RT_TIME() {
    RT_EVENT_CHECK();
    return backend().time_of_day();
}

void RT_SEED_RANDOM(int seed) {
    RT_EVENT_CHECK();
    run_state().random_generator.seed(static_cast<std::mt19937::result_type>(seed));
}

float RT_RANDOM() {
    RT_EVENT_CHECK();
    RunState& state = run_state();
    if (!state.scripted_random.empty()) {
        float v = state.scripted_random.front();
        state.scripted_random.pop_front();
        return v;
    }
    // 24 random bits: every value is exactly a real, and strictly below 1.
    return static_cast<float>(state.random_generator() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace lesson

#include "print/druck/DruckPosition.h"

#include <algorithm>

namespace {

/// One inch in millimetres, centimetres and points.
constexpr double INCH[] = {25.4, 2.54, 72.0};

bool isUnit(DruckPosition::PosEinheit einheit) {
    return einheit >= DruckPosition::MILLIMETER && einheit <= DruckPosition::PROZENT;
}

std::string_view takeWhile(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(characters), text.size()));
    text.remove_prefix(taken.size());
    return taken;
}

double takeNumber(std::string_view& text) {
    constexpr std::string_view digits = "0123456789";
    const bool negative = takeWhile(text, " +-").find('-') != std::string_view::npos;
    const std::string_view whole = takeWhile(text, digits);

    double number = 0.0;
    for (const char digit : whole) {
        number = number * 10 + (digit - '0');
    }
    if (!whole.empty() && (text.starts_with('.') || text.starts_with(','))) {
        text.remove_prefix(1);
        double factor = 0.1;
        for (const char digit : takeWhile(text, digits)) {
            number += (digit - '0') * factor;
            factor /= 10;
        }
    }
    return negative ? -number : number;
}

DruckPosition::PosEinheit unitOf(std::string_view text) {
    switch (text.empty() ? 'm' : text.front()) {
        case 'c':
        case 'C':
            return DruckPosition::ZENTIMETER;
        case 'p':
        case 'P':
            return DruckPosition::PUNKT;
        case '%':
            return DruckPosition::PROZENT;
        default:
            return DruckPosition::MILLIMETER;
    }
}

}  // namespace

void DruckPosition::parse(std::string_view text) {
    wert_ = takeNumber(text);
    einheit_ = unitOf(text);
}

double DruckPosition::get(double referenz, PosEinheit einheit) const {
    if (einheit == einheit_ || !isUnit(einheit_) || !isUnit(einheit)) {
        return wert_;
    }
    if (einheit_ == PROZENT) {
        return wert_ * referenz / 100;
    }
    if (einheit == PROZENT) {
        return wert_ * 100 / referenz;
    }
    if (einheit_ != PUNKT && einheit != PUNKT) {
        return einheit == MILLIMETER ? wert_ * 10 : wert_ / 10;
    }
    return wert_ * INCH[einheit] / INCH[einheit_];
}

#include "print/output/pdf/OutputChannelPDFUtils.h"

#include <utility>

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::int32_t> keywords[] = {
    {"DURCHGEZOGEN", 0}, {"GESTRICHELT", 1},    {"GEPUNKTET", 2},
    {"SCHWARZ", 0},      {"ROT", 1},            {"GRUEN", 2},
    {"GROESSER", 0},     {"KLEINER", 1},        {"GLEICH", 2},       {"UNGLEICH", 3},
    {"LINKS", 0},        {"ZENTRIERT", 1},      {"RECHTS", 2},
    {"LINKSOBEN", 0},    {"ZENTRIERTOBEN", 1},  {"RECHTSOBEN", 2},
    {"LINKSMITTE", 4},   {"ZENTRIERTMITTE", 5}, {"RECHTSMITTE", 6},
    {"LINKSUNTEN", 8},   {"ZENTRIERTUNTEN", 9}, {"RECHTSUNTEN", 10},
};
// clang-format on

}  // namespace

bool OutputChannelPDFUtils_getKeywordValue(std::string_view keyword, std::int32_t& value) {
    for (const auto& [word, number] : keywords) {
        if (word == keyword) {
            value = number;
            return true;
        }
    }
    return false;
}

// What tells a test case from a genuine one: its test marker, and the vendor of the program that made it.
#pragma once

#include <cstdint>
#include <string_view>

namespace vemo {

/// A marker of nothing but zeros denotes a genuine case; `leerIstEcht` says whether an empty one does.
inline bool istEchtfall(std::string_view testmerker, bool leerIstEcht) {
    return testmerker.empty() ? leerIstEcht : testmerker.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace vemo

enum class Hersteller { TEST = 0, REGULAER = 1 };

class SecurityProvider {
public:
    /// No vendor is given this number ("00000"); programs use it while they are being tried out.
    static constexpr std::int32_t TEST_HERSTELLER_NUMMER = 0;

    bool isHersteller(std::int32_t herstellerNummer, Hersteller art) const {
        return art == (herstellerNummer == TEST_HERSTELLER_NUMMER ? Hersteller::TEST : Hersteller::REGULAER);
    }
};

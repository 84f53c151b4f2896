// What identifies a tax case: its tax number, its sub-case kind (UFA) and its assessment period (VZ).
#pragma once

#include <cstdint>
#include <utility>

#include "host/vemoutil/VEmOString.h"

/// A kind has a number, such as 10 for income tax, or only a name, such as "KapEStA".
class Unterfallart {
public:
    static constexpr std::int32_t NO_CODE = -99;

    explicit Unterfallart(std::int32_t code);
    /// A numeric name is the kind's number too.
    explicit Unterfallart(std::string_view name);

    std::int32_t getCode() const { return code_; }
    const VEmOString& getName() const { return name_; }

    /// -1, 0 or 1: by number if both have one, otherwise by name without regard to case.
    static int compare(const Unterfallart& a, const Unterfallart& b);
    bool operator==(const Unterfallart& other) const { return compare(*this, other) == 0; }
    bool operator<=(const Unterfallart& other) const { return compare(*this, other) <= 0; }

private:
    std::int32_t code_;
    VEmOString name_;
};

/// What a period of its kind does not have is 0.
struct Veranlagungszeitraum {
    enum Art : std::int32_t { KALENDERJAHR = 0, TAG = 1, MONAT = 2, QUARTAL = 3 };
    enum Quartal : std::int32_t { QUARTAL_1 = 41, QUARTAL_2 = 42, QUARTAL_3 = 43, QUARTAL_4 = 44 };

    /// A number that belongs to one object: a copy starts with 0, and an assignment leaves it alone.
    struct OwnWord {
        OwnWord() = default;
        OwnWord(const OwnWord&) {}
        OwnWord& operator=(const OwnWord&) { return *this; }

        std::int32_t value = 0;
    };

    Art art = KALENDERJAHR;
    std::int32_t jahr = 0;
    std::int32_t monat = 0;
    std::int32_t tag = 0;
    std::int32_t quartal = 0;
    VEmOString text;
    // For the host's own use; the library reads neither.
    OwnWord leadingWord{};
    std::int32_t trailingWord = 0;

    /// The text of each of these is its year, because that is what completes a date such as "15.03." in print.
    static Veranlagungszeitraum ofJahr(std::int32_t jahr);
    static Veranlagungszeitraum ofQuartal(std::int32_t jahr, std::int32_t quartal);
    static Veranlagungszeitraum ofMonat(std::int32_t jahr, std::int32_t monat);
    static Veranlagungszeitraum ofTag(std::int32_t jahr, std::int32_t monat, std::int32_t tag);

    std::int32_t getJahr() const { return jahr; }
    const VEmOString& getText() const { return text; }

    /// Same year, quarter and month, and this day is not before the other's. Not symmetric.
    bool matches(const Veranlagungszeitraum& other) const;
};

class SteuerFallId {
public:
    SteuerFallId(std::string_view stnr, Unterfallart ua, Veranlagungszeitraum vz, std::string_view sid1 = {},
                 std::string_view sid2 = {})
        : stnr_(stnr), sid1_(sid1), sid2_(sid2), ua_(std::move(ua)), vz_(std::move(vz)) {}

    const VEmOString& getStnr() const { return stnr_; }
    const VEmOString& getSid1() const { return sid1_; }
    const VEmOString& getSid2() const { return sid2_; }
    const Unterfallart& getUnterfallart() const { return ua_; }
    const Veranlagungszeitraum& getVeranlagungszeitraum() const { return vz_; }

    VEmOString toString() const;

    /// Same tax number and kind, and this period matches the other's. The two further identifiers do not count.
    bool operator==(const SteuerFallId& other) const;

private:
    VEmOString stnr_;
    VEmOString sid1_;
    VEmOString sid2_;
    Unterfallart ua_;
    Veranlagungszeitraum vz_;
};

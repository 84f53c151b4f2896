// The key of one field value of a tax case: which field, on which copy of its form (laufende Nummer Vordruck), which
// entry of a multi-entry block (MZI) and in which sub-area (Untersachbereich).
#pragma once

#include <cstdint>

#include "host/vemoutil/VEmOString.h"

class FeldSchluessel {
public:
    /// Sub-area -1 or 0, form 0 and MZI 0 stand for "not set".
    FeldSchluessel(std::int32_t untersachbereich, std::string_view feldkennung, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi)
        : untersachbereich_(untersachbereich), feldkennung_(feldkennung), mzi_(mzi), lfdNrVordruck_(lfdNrVordruck) {}
    explicit FeldSchluessel(std::string_view feldkennung) : FeldSchluessel(0, feldkennung, 0, 0) {}

    bool hasUntersachbereich() const { return untersachbereich_ != -1 && untersachbereich_ != 0; }
    std::int32_t getUntersachbereich() const { return hasUntersachbereich() ? untersachbereich_ : 0; }
    const VEmOString& getFeldkennung() const { return feldkennung_; }
    std::uint32_t getMzi() const { return mzi_ == 0 ? 1 : mzi_; }
    std::uint32_t getLfdNrVordruck() const { return lfdNrVordruck_ == 0 ? 1 : lfdNrVordruck_; }

    /// Compares form and MZI as they are stored: there, "not set" differs from 1.
    bool equals(const FeldSchluessel& other) const;
    VEmOString toString() const;

private:
    std::int32_t untersachbereich_;
    VEmOString feldkennung_;
    std::uint32_t mzi_;
    std::uint32_t lfdNrVordruck_;
};

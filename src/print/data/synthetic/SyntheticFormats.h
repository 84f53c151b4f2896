#pragma once

#include <map>

#include "host/vemoutil/VEmOString.h"
#include "print/data/FeldProperties.h"

namespace vemo::print::data::synthetic {

/// The field formats that test data can choose, each by its letter.
class SyntheticFormats {
public:
    /// The letter of the format for plain text.
    static constexpr std::string_view DEFAULT_LETTER = "C";

    static const SyntheticFormats* getInstance();

    /// Letter case matters. Whatever is no letter of the table gets the format of DEFAULT_LETTER.
    const FeldProperties::FeldFormatPtr& get(std::string_view letter) const;
    bool has(std::string_view letter) const { return formats_.contains(letter); }

private:
    SyntheticFormats();

    template <class Format, class... Args>
    void add(char letter, const Args&... args);

    std::map<VEmOString, FeldProperties::FeldFormatPtr, std::less<>> formats_;
};

}  // namespace vemo::print::data::synthetic

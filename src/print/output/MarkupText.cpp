#include "print/output/MarkupText.h"

namespace vemo::print::output {

VEmOString withoutForbiddenCharacters(std::string_view text) {
    VEmOString allowed;
    allowed.reserve(text.size());
    for (const char c : text) {
        if (isForbiddenInMarkup(c)) {
            allowed.append(FORBIDDEN_IN_MARKUP_STAND_IN);
        } else {
            allowed += c;
        }
    }
    return allowed;
}

}  // namespace vemo::print::output

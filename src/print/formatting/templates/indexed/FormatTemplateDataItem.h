#pragma once

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// The template of one field of the tax case.
class FormatTemplateDataItem : public FormatTemplateAbstract {
public:
    explicit FormatTemplateDataItem(const XDBase* element) : FormatTemplateAbstract(element, DATA_ITEM) {}
};

}  // namespace vemo::print::formatting::templates::indexed

#pragma once

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// The template of one field of the tax case.
class FormatTemplateDataItem : public FormatTemplateAbstract {
public:
    explicit FormatTemplateDataItem(const XDBase* element, template_type_id_t typeId = DATA_ITEM)
        : FormatTemplateAbstract(element, typeId) {}
};

}  // namespace vemo::print::formatting::templates::indexed

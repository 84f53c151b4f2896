#pragma once

#include "print/data/AbstractDataItem.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// One data item, filed under the template of its field.
class FormatTemplateInstanceField final : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceField(std::string_view id, const FormatTemplateAbstract* formatTemplate,
                                BaseIntrusivePtr<AbstractDataItem> item)
        : FormatTemplateInstanceAbstract(FIELD, id, formatTemplate), item_(std::move(item)) {}

    /// Throws UnsupportedOperationException.
    void addInstance(InstancePtr child, const AbstractDataItem& item) override;

    const BaseIntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
};

}  // namespace vemo::print::formatting::templates::indexed

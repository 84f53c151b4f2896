#pragma once

#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// The instance of a plain group: at most one child for each child template.
class FormatTemplateInstanceMap final : public FormatTemplateInstanceGroupAbstract {
public:
    FormatTemplateInstanceMap(std::string_view id, const FormatTemplateAbstract* formatTemplate)
        : FormatTemplateInstanceGroupAbstract(MAP, id, formatTemplate) {}

    /// An earlier child of the same template is replaced, with a warning.
    void addInstance(InstancePtr child, const AbstractDataItem& item) override;
    bool getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const override;

private:
    InstancesByTemplate children_;
};

}  // namespace vemo::print::formatting::templates::indexed

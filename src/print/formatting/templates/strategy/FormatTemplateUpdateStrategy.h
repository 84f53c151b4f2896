#pragma once

#include "print/formatting/templates/strategy/FormatTemplateStrategyAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// Decides what instance a template gets when a data item passes it on the way to its field.
class FormatTemplateUpdateStrategy : public FormatTemplateStrategyAbstract {
public:
    /// Finds or creates the instance in the parent. Returns what the next template on the way has for its parent, or
    /// null when the item cannot be filed.
    virtual InstancePtr getInstance(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                                    const BaseIntrusivePtr<AbstractDataItem>& item) const = 0;
};

}  // namespace vemo::print::formatting::templates::indexed

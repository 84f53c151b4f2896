#pragma once

#include "print/formatting/templates/strategy/FormatTemplateStrategyAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// Decides what instance a template gets when a data item passes it on the way to its field.
class FormatTemplateUpdateStrategy : public FormatTemplateStrategyAbstract {
public:
    /// Finds or creates the instance in the parent; `instance` becomes what the next template on the way has for its
    /// parent. False when the item cannot be filed.
    bool getInstance(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract& parent,
                     const BaseIntrusivePtr<AbstractDataItem>& item, InstancePtr& instance) const {
        return answer(update(context, &parent, item), instance);
    }

    /// The same at the top level.
    bool getInstance(FormatTemplateContext& context, const BaseIntrusivePtr<AbstractDataItem>& item,
                     InstancePtr& instance) const {
        return answer(update(context, nullptr, item), instance);
    }

private:
    /// Null when the item cannot be filed.
    virtual InstancePtr update(FormatTemplateContext& context, FormatTemplateInstanceGroupAbstract* parent,
                               const BaseIntrusivePtr<AbstractDataItem>& item) const = 0;
};

}  // namespace vemo::print::formatting::templates::indexed

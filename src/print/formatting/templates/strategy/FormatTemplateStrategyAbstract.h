#pragma once

#include "print/formatting/templates/indexed/FormatTemplateContext.h"

namespace vemo::print::formatting::templates::indexed {

/// What update and select strategies have in common: each serves one template, which owns it.
///
/// Their operations take the instance of the enclosing group as `parent`. For the root template it is null, and the
/// template context stands in for it.
class FormatTemplateStrategyAbstract : public BaseObject {
public:
    const FormatTemplateAbstract* getAssociatedTemplate() const { return template_; }
    void setAssociatedTemplate(const FormatTemplateAbstract* formatTemplate) { template_ = formatTemplate; }

protected:
    const VEmOString& getTemplateId() const { return template_->getId(); }

    /// Null when no instance of the template is filed in the parent.
    InstancePtr findFiledInstance(const FormatTemplateContext& context,
                                  const FormatTemplateInstanceGroupAbstract* parent) const {
        InstancePtr instance;
        if (parent) {
            parent->getInstance(template_, instance);
        } else {
            context.getInstance(template_, instance);
        }
        return instance;
    }

private:
    const FormatTemplateAbstract* template_ = nullptr;
};

}  // namespace vemo::print::formatting::templates::indexed

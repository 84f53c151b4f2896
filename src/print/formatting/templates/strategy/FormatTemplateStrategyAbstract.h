#pragma once

#include "print/formatting/templates/indexed/FormatTemplateContext.h"

namespace vemo::print::formatting::templates::indexed {

/// What update and select strategies have in common: each serves one template, which owns it.
///
/// An instance lives in `parent`, the instance of the enclosing group, or at the top level in the template context.
/// One operation of a concrete strategy serves both forms of getInstance: its `parent` is null for the top level.
class FormatTemplateStrategyAbstract : public BaseObject {
public:
    const FormatTemplateAbstract* getAssociatedTemplate() const { return template_; }
    void setAssociatedTemplate(const FormatTemplateAbstract* formatTemplate) { template_ = formatTemplate; }

protected:
    const VEmOString& getTemplateId() const { return template_->getId(); }

    /// False, with `result` unchanged, for null.
    static bool answer(InstancePtr instance, InstancePtr& result) {
        if (!instance) {
            return false;
        }
        result = std::move(instance);
        return true;
    }

    /// Throws IllegalStateException for null.
    static void requireIndexFeature(const FormatTemplateIndexFeature* feature);

    /// Null when no instance of the template is filed in the parent.
    InstancePtr findFiledInstance(const FormatTemplateContext& context,
                                  const FormatTemplateInstanceGroupAbstract* parent) const;

private:
    const FormatTemplateAbstract* template_ = nullptr;
};

}  // namespace vemo::print::formatting::templates::indexed

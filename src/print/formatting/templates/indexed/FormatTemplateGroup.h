// The templates that hold other templates.
#pragma once

#include <span>
#include <vector>

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateGroup : public FormatTemplateAbstract {
public:
    using Child = BaseIntrusivePtr<FormatTemplateAbstract>;

    explicit FormatTemplateGroup(const XDBase* element, template_type_id_t typeId = GROUP)
        : FormatTemplateAbstract(element, typeId) {}

    /// Appends the child and becomes its parent.
    void addChild(Child child) {
        child->setParent(this);
        children_.push_back(std::move(child));
    }

    /// In the order of the page description.
    std::span<const Child> getAllChildren() const {
        PRINT_TRACE("FormatTemplateGroup::getAllChildren");
        return children_;
    }

private:
    std::vector<Child> children_;
};

/// A group that is repeated for each value of an index property. Its strategies know the property.
class FormatTemplateGroupIndexed : public FormatTemplateGroup {
public:
    explicit FormatTemplateGroupIndexed(const XDBase* element) : FormatTemplateGroup(element, GROUP_INDEXED) {}
};

}  // namespace vemo::print::formatting::templates::indexed

// The templates that hold other templates.
#pragma once

#include <vector>

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"
#include "print/util/BasicIterator.h"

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

    /// In the order of the page description. The iterator holds the group.
    BaseIntrusivePtr<BasicIterator<Child>> getAllChildren() const;

private:
    using Iterator = BasicIteratorImplementation<Child, std::size_t, const FormatTemplateGroup>;
    friend Iterator;

    bool hasNextInIteration(std::size_t position) const { return position < children_.size(); }
    Child getNextOfIteration(std::size_t& position) const;

    std::vector<Child> children_;
};

/// A group that is repeated for each value of an index property. Its strategies know the property.
class FormatTemplateGroupIndexed : public FormatTemplateGroup {
public:
    explicit FormatTemplateGroupIndexed(const XDBase* element, template_type_id_t typeId = GROUP_INDEXED)
        : FormatTemplateGroup(element, typeId) {}
};

}  // namespace vemo::print::formatting::templates::indexed

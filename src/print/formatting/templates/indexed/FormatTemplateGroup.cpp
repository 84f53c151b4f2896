#include "print/formatting/templates/indexed/FormatTemplateGroup.h"

#include "print/util/Log.h"

namespace vemo::print::formatting::templates::indexed {

BaseIntrusivePtr<BasicIterator<FormatTemplateGroup::Child>> FormatTemplateGroup::getAllChildren() const {
    PRINT_TRACE("FormatTemplateGroup::getAllChildren");
    return makeIntrusive<Iterator>(0U, this);
}

FormatTemplateGroup::Child FormatTemplateGroup::getNextOfIteration(std::size_t& position) const {
    BasicIterator_requireNext(hasNextInIteration(position));
    return children_[position++];
}

}  // namespace vemo::print::formatting::templates::indexed

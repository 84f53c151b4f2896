#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"

#include "print/description/xml/XDBase.h"
#include "print/description/xml/XDFormatable.h"
#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/formatting/templates/strategy/FormatTemplateUpdateStrategy.h"
#include "print/util/Log.h"

namespace vemo::print::formatting::templates::indexed {

FormatTemplateAbstract::FormatTemplateAbstract(const XDBase* element, template_type_id_t typeId)
    : element_(element), formatable_(dynamic_cast<const XDFormatable*>(element)), typeId_(typeId) {}

FormatTemplateAbstract::~FormatTemplateAbstract() = default;

const VEmOString& FormatTemplateAbstract::getFormatId() const {
    static const VEmOString none;
    return formatable_ ? formatable_->getVorlageRef() : none;
}

bool FormatTemplateAbstract::hasFormatId() const {
    return formatable_ && formatable_->hasVorlageRef();
}

void FormatTemplateAbstract::setId(std::string_view id) {
    id_ = id;
    hasId_ = true;
}

void FormatTemplateAbstract::setParent(const FormatTemplateGroup* parent) {
    PRINT_TRACE("FormatTemplateAbstract::setParent");
    parent_ = parent;
}

void FormatTemplateAbstract::setSelectStrategy(BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy) {
    PRINT_TRACE("FormatTemplateAbstract::setSelectStrategy");
    selectStrategy_ = std::move(strategy);
    if (selectStrategy_) {
        selectStrategy_->setAssociatedTemplate(this);
    }
}

void FormatTemplateAbstract::setUpdateStrategy(BaseIntrusivePtr<FormatTemplateUpdateStrategy> strategy) {
    PRINT_TRACE("FormatTemplateAbstract::setUpdateStrategy");
    updateStrategy_ = std::move(strategy);
    if (updateStrategy_) {
        updateStrategy_->setAssociatedTemplate(this);
    }
}

}  // namespace vemo::print::formatting::templates::indexed

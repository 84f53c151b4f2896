#include "print/formatting/templates/indexed/FormatTemplateTreeIndexed.h"

#include "print/data/AbstractDataItem.h"
#include "print/description/xml/XDConfig.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/formatting/templates/indexed/TemplateTreeBuilder.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateTreeIndexed::setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) {
    PRINT_TRACE("FormatTemplateTreeIndexed::setParameters");
    FormatTemplateTreeFactory::setParameters(parameters);
    getParameters()->getStringVariable("idGenerierungPrefix", idPrefix_);
}

void FormatTemplateTreeIndexed::createTemplateTree(const XDConfig* root) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createTemplateTree");
    const auto sections = root->getChildrenByTagname<XDLaufdaten>("laufdaten");
    if (sections.empty()) {
        PRINT_ERROR("%sdie Seitenbeschreibung hat keine <laufdaten>, in denen die Felder stehen",
                    root->getPlacePrefix());
        return;
    }
    // The registry is kept only with a finished tree, because its templates point to their parents.
    TemplateRegistry registry;
    root_ = TemplateTreeBuilder(idPrefix_, registry).createTemplate(*sections.front(), nullptr);
    registry_ = std::move(registry);
}

bool FormatTemplateTreeIndexed::getRootTemplate(BaseIntrusivePtr<FormatTemplateAbstract>& root) const {
    root = root_;
    return !root.isNull();
}

bool FormatTemplateTreeIndexed::getTemplateForId(const BaseIntrusivePtr<DataItemId>& id,
                                                 BaseIntrusivePtr<FormatTemplateAbstract>& found) const {
    found = nullptr;
    return id && common::lookup(registry_, id->toString(), found);
}

void FormatTemplateTreeIndexed::prepareDataAssignment(const BaseIntrusivePtr<FormatEngineState>& state) {
    if (!root_) {
        PRINT_THROW(IllegalStateException, "Inkonsistenter Zustand - Template-Baum nicht vorhanden - Abbruch");
    }
    dataAssign_.prepareDataAssignment(*state);
}

bool FormatTemplateTreeIndexed::assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item) {
    dataAssign_.assignDataItem(item);
    return true;
}

void FormatTemplateTreeIndexed::finalizeDataAssignment() {
    dataAssign_.finalizeDataAssignment();
}

}  // namespace vemo::print::formatting::templates::indexed

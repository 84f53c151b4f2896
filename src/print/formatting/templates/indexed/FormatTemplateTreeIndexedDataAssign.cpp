#include "print/formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"

#include <algorithm>

#include "print/data/AbstractDataItem.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"
#include "print/formatting/templates/strategy/FormatTemplateUpdateStrategy.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

constexpr std::string_view CONTEXT_KEY =
    "vemo::print::formatting::templates::indexed::FormatTemplateTreeIndexedDataAssign::Context";

bool hidesDataItems(const FormatTemplateAbstract* formatTemplate) {
    return formatTemplate->getSelectStrategy()->hidesDataItems();
}

}  // namespace

void FormatTemplateTreeIndexedDataAssign::setFormatTemplateContext(FormatEngineState& state,
                                                                   BaseIntrusivePtr<FormatTemplateContext> context) {
    state.setComponentObject(CONTEXT_KEY, std::move(context));
}

bool FormatTemplateTreeIndexedDataAssign::getFormatTemplateContext(const FormatEngineState& state,
                                                                   BaseIntrusivePtr<FormatTemplateContext>& context) {
    PRINT_TRACE("FormatTemplateTreeIndexedDataAssign::getFormatContext");
    return state.getComponentObject(CONTEXT_KEY, context);
}

void FormatTemplateTreeIndexedDataAssign::prepareDataAssignment(FormatEngineState& state) {
    context_ = makeIntrusive<FormatTemplateContext>();
    context_->setState(&state);
    setFormatTemplateContext(state, context_);
}

void FormatTemplateTreeIndexedDataAssign::assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item) {
    requirePreparation();
    const VEmOString id = item->getId()->toString();
    const auto registered = registry_.find(id);
    if (registered == registry_.end()) {
        PRINT_WARN("Kann Template fuer Datum mit ID=%s nicht finden - wird ignoriert", id);
        return;
    }
    getTemplatePath(registered->second.get(), path_);
    if (std::ranges::any_of(path_, hidesDataItems)) {
        // It is filed all the same: that makes the groups around the static block appear.
        PRINT_WARN("Datum mit ID=\"%s\" liegt in einem statischen Block - wird nicht gedruckt", id);
    }
    updateTemplatePath(path_, item);
}

void FormatTemplateTreeIndexedDataAssign::finalizeDataAssignment() {
    requirePreparation();
    context_->setState(nullptr);
    context_ = nullptr;
}

void FormatTemplateTreeIndexedDataAssign::requirePreparation() const {
    if (!context_) {
        PRINT_THROW(IllegalStateException,
                    "Inkonsistenter Zustand - Instanz zur Datenzuordnung nicht initialisiert - Abbruch");
    }
}

void FormatTemplateTreeIndexedDataAssign::getTemplatePath(const FormatTemplateAbstract* field, Path& path) {
    PRINT_TRACE("FormatTemplateTreeIndexedDataAssign::getParentList");
    path.clear();
    for (const FormatTemplateAbstract* current = field; current; current = current->getParent()) {
        path.push_back(current);
    }
    std::ranges::reverse(path);
}

void FormatTemplateTreeIndexedDataAssign::updateTemplatePath(const Path& path,
                                                             const BaseIntrusivePtr<AbstractDataItem>& item) {
    InstancePtr current;
    for (const FormatTemplateAbstract* formatTemplate : path) {
        auto* parent = current ? current->asGroup() : nullptr;
        if (current && !parent) {
            PRINT_FATAL(
                "Gruppen-Template erwartet, jedoch fuer Template mit ID=\"%s\" nicht zutreffend - wird ignoriert",
                current->getId());
            return;
        }
        const FormatTemplateUpdateStrategy& strategy = *formatTemplate->getUpdateStrategy();
        const bool filed = parent ? strategy.getInstance(*context_, *parent, item, current)
                                  : strategy.getInstance(*context_, item, current);
        if (!filed) {
            PRINT_WARN("Kann Template-Instanz fuer Nutzdatenfeld mit ID=\"%s\" nicht erstellen - wird ignoriert",
                       item->getId()->toString());
            return;
        }
    }
}

}  // namespace vemo::print::formatting::templates::indexed

#include "print/formatting/templates/indexed/FormatTemplateContext.h"

#include "print/formatting/FormatEngineState.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateIndexStack::addIndex(const _index_key_t& key) {
    if (!keys_.try_emplace(key.name, key).second) {
        PRINT_THROW(IllegalStateException, "Index mit Namen=\"%s\" wird verschachtelt verwendet - Abbruch", key.name);
    }
}

void FormatTemplateContext::addInstance(const InstancePtr& instance) {
    if (!instances_.try_emplace(instance->getTemplate(), instance).second) {
        PRINT_THROW(IllegalArgumentException, "Instanz mit id=%s existiert bereits.", instance->getId());
    }
}

void FormatTemplateContext::noteSecondValue(const BaseIntrusivePtr<AbstractDataItem>& first,
                                            const BaseIntrusivePtr<AbstractDataItem>& second) const {
    if (state_) {
        state_->addSecondValue({first, second});
    }
}

}  // namespace vemo::print::formatting::templates::indexed

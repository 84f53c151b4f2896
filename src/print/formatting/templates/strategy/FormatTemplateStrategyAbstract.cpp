#include "print/formatting/templates/strategy/FormatTemplateStrategyAbstract.h"

#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateStrategyAbstract::requireIndexFeature(const FormatTemplateIndexFeature* feature) {
    if (!feature) {
        PRINT_THROW(IllegalStateException, "Fehlerhafte Initialisierung - Indexgroesse nicht angegeben - Abbruch");
    }
}

InstancePtr FormatTemplateStrategyAbstract::findFiledInstance(const FormatTemplateContext& context,
                                                              const FormatTemplateInstanceGroupAbstract* parent) const {
    InstancePtr instance;
    if (parent) {
        parent->getInstance(template_, instance);
    } else {
        context.getInstance(template_, instance);
    }
    return instance;
}

}  // namespace vemo::print::formatting::templates::indexed

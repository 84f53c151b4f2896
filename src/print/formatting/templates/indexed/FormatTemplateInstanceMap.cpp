#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"

#include "print/util/Log.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateInstanceMap::addInstance(InstancePtr child, const AbstractDataItem& /*item*/) {
    InstancePtr& place = children_[child->getTemplate()];
    if (place) {
        PRINT_WARN("Instanz mit ID=\"%s\" bereits in der Menge vorhanden - wird ueberschrieben", child->getId());
    }
    place = std::move(child);
}

bool FormatTemplateInstanceMap::getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const {
    return common::lookup(children_, childTemplate, child);
}

}  // namespace vemo::print::formatting::templates::indexed

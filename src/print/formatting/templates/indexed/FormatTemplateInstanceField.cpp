#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"

#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateInstanceField::addInstance(InstancePtr /*child*/, const AbstractDataItem& /*item*/) {
    PRINT_THROW(UnsupportedOperationException,
                "Einer Feld-Instanz koennen keine weiteren Instanzen zugeordnet werden!");
}

}  // namespace vemo::print::formatting::templates::indexed

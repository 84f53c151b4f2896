#include "print/data/AbstractDataItemSet.h"

#include "print/data/DataItemMapEntryBased.h"
#include "print/util/PrintException.h"

AbstractDataItemSet::AbstractDataItemSet() {
    PRINT_THROW(UnsupportedOperationException,
                "Unsupported! Nur benoetigt um Compilerfehler in Zshg. mit BaseIntrusivePtr und privatem "
                "Kopierkonstruktor zu vermeiden");
}

BaseIntrusivePtr<AbstractDataItem> AbstractDataItemSet::createDataItem(AbstractDataItem::Properties properties) const {
    BaseIntrusivePtr<DataItemId> id;
    if (!idFactory_->createDataItemId(*properties, id)) {
        return {};
    }
    return makeIntrusive<DataItemMapEntryBased>(std::move(id), std::move(properties));
}

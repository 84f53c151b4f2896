#include "print/data/DataItemMapEntryBased.h"

#include "print/util/Log.h"

BaseIntrusivePtr<AbstractDataItem::PropertyInfoIterator> DataItemMapEntryBased::getPropertyInfoIterator() const {
    PRINT_TRACE("DataItemMapEntryBased::getPropertyInfoIterator");
    if (!getProperties()) {
        return {};
    }
    return makeIntrusive<PropertyInfoIterator>(getProperties());
}

#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexedMap.h"

#include "print/util/Log.h"
#include "print/util/VemoHashmap.h"

void FormatTemplateInstanceGroupIndexedMap::addInstance(InstancePtr child, const AbstractDataItem& item) {
    PRINT_TRACE("FormatTemplateInstanceGroupIndexedMap::addInstance");
    owner_->addInstance(std::move(child), item);
}

bool FormatTemplateInstanceGroupIndexedMap::getInstance(const FormatTemplateAbstract* childTemplate,
                                                        InstancePtr& child) const {
    return vemo::common::lookup(bucket_, childTemplate, child);
}

const FormatTemplateIndexFeature& FormatTemplateInstanceGroupIndexedMap::getIndexFeature() const {
    PRINT_TRACE("FormatTemplateInstanceGroupIndexedMap::getIndexFeature");
    return owner_->getIndexFeature();
}

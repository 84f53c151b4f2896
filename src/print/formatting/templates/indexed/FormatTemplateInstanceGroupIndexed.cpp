#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"

#include <ostream>

#include "print/data/AbstractDataItem.h"
#include "print/formatting/templates/indexed/TypedIndexMapGeneric.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

BaseIntrusivePtr<TypedIndexMap> createIndexMap(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) {
    switch (feature->getType()) {
        case BASIC_TYPE_STRING:
            return makeIntrusive<StringIndexMap>(std::move(feature));
        case BASIC_TYPE_INTEGER:
            return makeIntrusive<IntIndexMap>(std::move(feature));
        case BASIC_TYPE_UNSIGNED:
            return makeIntrusive<UnsignedIndexMap>(std::move(feature));
        default:
            PRINT_THROW(IllegalArgumentException, "Der Property-Typ %d wird nicht unterstuetzt", feature->getType());
    }
}

}  // namespace

FormatTemplateInstanceGroupIndexed::FormatTemplateInstanceGroupIndexed(
    std::string_view id, const FormatTemplateAbstract* formatTemplate,
    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature)
    : FormatTemplateInstanceGroupAbstract(GROUP_INDEXED, id, formatTemplate),
      indexMap_(createIndexMap(std::move(feature))) {}

bool FormatTemplateInstanceGroupIndexed::getInstance(const FormatTemplateAbstract* /*childTemplate*/,
                                                     InstancePtr& /*child*/) const {
    PRINT_THROW(UnsupportedOperationException, "Diese Methode wird von indexierten Bloecken nicht unterstuetzt");
}

FormatTemplateInstanceGroupIndexed::View FormatTemplateInstanceGroupIndexed::getIndexMap(const AbstractDataItem& item) {
    _index_key_value_t key;
    if (!indexMap_->computeIndexKey(item, key)) {
        PRINT_ERROR(
            "Kann auf Basis des Datums mit ID=\"%s\" den Index mit Namen=\"%s\" nicht berechnen - wird ignoriert.",
            item.getId()->toString(), indexMap_->getIndexFeature().getName());
        return nullptr;
    }
    return getIndexMap(key);
}

std::ostream& FormatTemplateInstanceGroupIndexed::dump(std::ostream& os) const {
    dumpHeader(os, "FormatTemplateInstanceGroupIndexed") << "Dump of Keys:";
    for (const _index_key_value_t& key : getAllIndexKeys()) {
        key.dump(os);
    }
    return os;
}

}  // namespace vemo::print::formatting::templates::indexed

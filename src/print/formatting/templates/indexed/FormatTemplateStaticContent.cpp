#include "print/formatting/templates/indexed/FormatTemplateStaticContent.h"

#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {

void FormatTemplateStaticContentIndexed::setIndexFeature(const FormatTemplateIndexFeature& feature) {
    if (feature.getType() != BASIC_TYPE_INTEGER) {
        PRINT_THROW(IllegalStateException,
                    "Gegenwaertig werden nur per INT indexierte, statische Inhalte unterstuetzt. "
                    "Gegebene Typ-ID: %u - Abbruch",
                    feature.getType());
    }
    indexedVariables_ = makeIntrusive<IndexedVariablesInt>();
    indexedVariables_->readVariables(*getXMLConfigObject());
}

}  // namespace vemo::print::formatting::templates::indexed

// The templates that print without data of their own.
#pragma once

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"
#include "print/formatting/templates/indexed/FormatTemplateIndexFeature.h"
#include "print/formatting/templates/indexed/IndexedVariables.h"

namespace vemo::print::formatting::templates::indexed {

/// A fixed text or heading.
class FormatTemplateStaticContent : public FormatTemplateAbstract {
public:
    explicit FormatTemplateStaticContent(const XDBase* element, template_type_id_t typeId = STATIC_CONTENT)
        : FormatTemplateAbstract(element, typeId) {}
};

/// Static content whose variables depend on the index value of an enclosing block.
class FormatTemplateStaticContentIndexed : public FormatTemplateAbstract {
public:
    explicit FormatTemplateStaticContentIndexed(const XDBase* element)
        : FormatTemplateAbstract(element, STATIC_CONTENT_INDEXED) {}

    /// Reads the variables of the element's "index" children.
    /// Throws IllegalStateException unless the feature is an int.
    void setIndexFeature(const FormatTemplateIndexFeature& feature);

    /// False when the element declares nothing for the value, and before setIndexFeature.
    bool getIndexedVariableAssignments(const _index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& variables) const {
        return indexedVariables_ && indexedVariables_->getVariablesForKey(key, variables);
    }

private:
    BaseIntrusivePtr<IndexedVariablesAbstract> indexedVariables_;
};

}  // namespace vemo::print::formatting::templates::indexed

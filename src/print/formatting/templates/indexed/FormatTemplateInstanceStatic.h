// The instances without data. They are made while the tree is rendered and are filed nowhere.
#pragma once

#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateInstanceStatic final : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceStatic(std::string_view id, const FormatTemplateAbstract* formatTemplate)
        : FormatTemplateInstanceAbstract(STATIC, id, formatTemplate) {}
};

/// Is rendered with the variables of the index value in effect, in place of those of its template.
class FormatTemplateInstanceStaticIndexed final : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceStaticIndexed(std::string_view id, const FormatTemplateAbstract* formatTemplate,
                                        BaseIntrusivePtr<const SimplyTypedMap> variables)
        : FormatTemplateInstanceAbstract(STATIC_INDEXED, id, formatTemplate), variables_(std::move(variables)) {}

    const SimplyTypedMap& getVariableAssignments() const override { return *variables_; }

private:
    BaseIntrusivePtr<const SimplyTypedMap> variables_;
};

/// A leaf of whatever type its creator says.
class FormatTemplateInstanceGeneric final : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceGeneric(instance_type_t type, std::string_view id,
                                  const FormatTemplateAbstract* formatTemplate)
        : FormatTemplateInstanceAbstract(type, id, formatTemplate) {}
};

}  // namespace vemo::print::formatting::templates::indexed

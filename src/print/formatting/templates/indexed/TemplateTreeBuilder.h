#pragma once

#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"

namespace vemo::print::formatting::templates::indexed {

/// Knows which element of a page description becomes which template, with which strategies.
class TemplateTreeBuilder {
public:
    using TemplatePtr = BaseIntrusivePtr<FormatTemplateAbstract>;

    /// Generated ids are the prefix and a running number. Field templates are entered in the registry.
    TemplateTreeBuilder(std::string_view idPrefix, TemplateRegistry& registry)
        : idPrefix_(idPrefix), registry_(registry) {}

    /// The template of the element with all below it, not yet added to the parent. Null for an element that is skipped
    /// and for one that has no template of its own; a "feldmenge" adds its fields to the parent itself.
    TemplatePtr createTemplate(const XDBase& element, FormatTemplateGroup* parent);

private:
    TemplatePtr createTemplateForTag(const XDBase& element, FormatTemplateGroup* parent);

    template <class Template, class UpdateStrategy>
    BaseIntrusivePtr<Template> create(const XDBase& element, std::string_view id,
                                      BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy);

    template <class UpdateStrategy>
    TemplatePtr createGroup(const XDBase& element, BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy);
    TemplatePtr createIndexedGroup(const XDBase& element);
    void createTemplateGroup(FormatTemplateGroup& group);
    void createTemplateGroupChild(const XDBase& element, FormatTemplateGroup& group);

    TemplatePtr createField(const XDBase& element, std::string_view id);
    void createFieldSet(const XDBase& element, FormatTemplateGroup* parent);
    TemplatePtr createIndexedStaticContent(const XDBase& element);

    void registerTemplate(const VEmOString& id, const TemplatePtr& field);
    void assignId(FormatTemplateAbstract& target, std::string_view id);
    VEmOString getNextTemplateId();

    VEmOString idPrefix_;
    std::uint32_t idCounter_ = 0;
    TemplateRegistry& registry_;
};

}  // namespace vemo::print::formatting::templates::indexed

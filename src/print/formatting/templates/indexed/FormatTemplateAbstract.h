#pragma once

#include "print/formatting/templates/FormatAbstractRenderable.h"
#include "print/util/SimplyTypedMap.h"

class XDFormatable;

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateGroup;
class FormatTemplateSelectStrategy;
class FormatTemplateUpdateStrategy;

/// A node of the template tree: one element of the "laufdaten" section that can produce output.
///
/// The tree is built for every document and only read afterwards. The update strategy of a template files arriving
/// data items as its instances; the select strategy picks the instances that are printed.
class FormatTemplateAbstract : public FormatAbstractRenderable {
public:
    enum template_type_id_t : std::uint32_t {
        DATA_ITEM = 1,
        GROUP = 2,
        GROUP_INDEXED = 3,
        STATIC_CONTENT = 4,
        STATIC_CONTENT_INDEXED = 5,
    };

    FormatTemplateAbstract(const FormatTemplateAbstract&) = delete;
    FormatTemplateAbstract& operator=(const FormatTemplateAbstract&) = delete;
    ~FormatTemplateAbstract() override;

    const VEmOString& getFormatId() const override;
    bool hasFormatId() const override;
    const XDBase* getXMLConfigObject() const override { return element_; }

    template_type_id_t getTypeId() const { return typeId_; }

    /// Empty until set. Ids name templates in messages and contexts; they need not be unique.
    const VEmOString& getId() const { return id_; }
    bool hasId() const { return hasId_; }
    void setId(std::string_view id);

    /// Null for the root.
    const FormatTemplateGroup* getParent() const { return parent_; }
    void setParent(const FormatTemplateGroup* parent);

    /// A strategy serves the template that it is given to.
    const FormatTemplateSelectStrategy* getSelectStrategy() const { return selectStrategy_.get(); }
    const FormatTemplateUpdateStrategy* getUpdateStrategy() const { return updateStrategy_.get(); }
    void setSelectStrategy(BaseIntrusivePtr<FormatTemplateSelectStrategy> strategy);
    void setUpdateStrategy(BaseIntrusivePtr<FormatTemplateUpdateStrategy> strategy);

    /// The variables that the page description assigns on the element.
    const SimplyTypedMap& getVariableAssignments() const { return variables_; }
    void addVariableAssignments(const SimplyTypedMap& variables) { variables_.addModifyEntries(&variables); }

protected:
    /// The page description outlives its templates.
    FormatTemplateAbstract(const XDBase* element, template_type_id_t typeId);

private:
    const XDBase* element_;
    const XDFormatable* formatable_;  // the element again; null when it cannot name a format template
    template_type_id_t typeId_;
    VEmOString id_;
    bool hasId_ = false;
    const FormatTemplateGroup* parent_ = nullptr;
    BaseIntrusivePtr<FormatTemplateUpdateStrategy> updateStrategy_;
    BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy_;
    SimplyTypedMap variables_;
};

}  // namespace vemo::print::formatting::templates::indexed

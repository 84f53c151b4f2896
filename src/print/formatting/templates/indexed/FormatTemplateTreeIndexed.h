#pragma once

#include "print/formatting/FormatTemplateTreeFactory.h"
#include "print/formatting/templates/indexed/FormatTemplateTreeIndexedDataAssign.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::formatting::templates::indexed {

/// The template tree factory: turns the "laufdaten" section of a page description into templates, and files the data
/// items of a run into their instances. One factory builds one tree.
///
/// The parameter "idGenerierungPrefix" begins the ids that are generated for elements without one.
class FormatTemplateTreeIndexed : public FormatTemplateTreeFactory {
public:
    FormatTemplateTreeIndexed() = default;
    FormatTemplateTreeIndexed(const FormatTemplateTreeIndexed&) = delete;
    FormatTemplateTreeIndexed& operator=(const FormatTemplateTreeIndexed&) = delete;

    void setParameters(const BaseIntrusivePtr<SimplyTypedMap>& parameters) override;

    /// An element that cannot stand in "laufdaten" is logged and left out with its content.
    void createTemplateTree(const XDConfig* root) override;

    bool getRootTemplate(BaseIntrusivePtr<FormatTemplateAbstract>& root) const override;
    bool getTemplateForId(const BaseIntrusivePtr<DataItemId>& id,
                          BaseIntrusivePtr<FormatTemplateAbstract>& found) const override;

    /// All three throw IllegalStateException when they are called out of turn.
    void prepareDataAssignment(const BaseIntrusivePtr<FormatEngineState>& state) override;
    bool assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item) override;
    void finalizeDataAssignment() override;

private:
    VEmOString idPrefix_ = "REDAVERAR_GENERATED@";
    BaseIntrusivePtr<FormatTemplateAbstract> root_;
    TemplateRegistry registry_;
    FormatTemplateTreeIndexedDataAssign dataAssign_{registry_};
};

using AllocatorFormatTemplateTreeIndexed = Allocator<FormatTemplateTreeIndexed>;

}  // namespace vemo::print::formatting::templates::indexed

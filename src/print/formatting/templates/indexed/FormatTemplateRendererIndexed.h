#pragma once

#include "print/data/DataItemDataField.h"
#include "print/formatting/FormatAbstractTemplateRenderer.h"
#include "print/util/EntryMapStringSubstitution.h"
#include "print/util/ObjectFactory.h"

class FormatContext;
class OutputNode;

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateInstanceAbstract;

/// The template renderer: makes one output node for each instance that the select strategies pick, nested as the
/// instances are.
///
/// A node's variables are those of the enclosing node, then the template's own, then what the attendants set in their
/// begin events; "${name}" is resolved among them last. A template that names no format template inherits one.
class FormatTemplateRendererIndexed : public FormatAbstractTemplateRenderer {
public:
    /// What is done to a node: it is opened, closed, or both, which makes a leaf.
    enum output_model_mode_t : std::int32_t { MODE_BEGIN = 1, MODE_END = 2, MODE_BEGIN_END = MODE_BEGIN | MODE_END };

    FormatTemplateRendererIndexed();
    ~FormatTemplateRendererIndexed() override;

    /// Leaves the stacks of the state as it found them, also when it throws.
    bool renderTemplate(const BaseIntrusivePtr<FormatTemplateAbstract>& root,
                        const BaseIntrusivePtr<FormatEngineState>& state,
                        const BaseIntrusivePtr<FormatAbstractFinder>& finder) override;

    /// The nodes that are made while the instance's node is open become its children.
    void createOutputModel(output_model_mode_t mode, FormatEngineState& state,
                           FormatTemplateInstanceAbstract& instance);

    /// For a field: meanwhile the item, unless it is null, is the state's top data field.
    /// Throws IllegalArgumentException for another mode than MODE_BEGIN_END.
    void createOutputModel(output_model_mode_t mode, FormatEngineState& state, FormatTemplateInstanceAbstract& instance,
                           const BaseIntrusivePtr<AbstractDataItem>& item);

protected:
    /// Both call the attendants in the order in which they were added. After the begin events references are resolved.
    virtual void iteratorAttendantsCallBegin(FormatEngineState& state, FormatTemplateInstanceAbstract& instance);
    virtual void iteratorAttendantsCallEnd(FormatEngineState& state, FormatTemplateInstanceAbstract& instance);

private:
    void openNode(FormatEngineState& state, FormatTemplateInstanceAbstract& instance);
    void closeNode(FormatEngineState& state, FormatTemplateInstanceAbstract& instance);
    void performVariableSubstitutions(FormatContext& context) const;

    std::vector<BaseIntrusivePtr<OutputNode>> openNodes_;  // the innermost last
    BaseIntrusivePtr<FormatAbstractFinder> finder_;
    DataItemDataFieldFactory dataFieldFactory_;
    EntryMapStringSubstitution substitution_;
};

using AllocatorFormatTemplateRendererIndexed = Allocator<FormatTemplateRendererIndexed>;

}  // namespace vemo::print::formatting::templates::indexed

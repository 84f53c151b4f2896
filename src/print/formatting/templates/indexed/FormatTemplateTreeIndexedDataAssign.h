#pragma once

#include <vector>

#include "print/formatting/templates/indexed/FormatTemplateContext.h"

class FormatEngineState;

namespace vemo::print::formatting::templates::indexed {

/// The field templates by the id of the data items that they print.
using TemplateRegistry = common::VemoHashmap<VEmOString, BaseIntrusivePtr<FormatTemplateAbstract>>;

/// Files the data items of one run: for each item it finds or creates an instance of every template from the root down
/// to the item's own. An item that will not be printed is named in the log.
class FormatTemplateTreeIndexedDataAssign : public BaseObject {
public:
    /// The registry must outlive this object.
    explicit FormatTemplateTreeIndexedDataAssign(const TemplateRegistry& registry) : registry_(registry) {}

    /// Starts with an empty template context, which the state keeps for the renderer.
    void prepareDataAssignment(FormatEngineState& state);
    /// These two throw IllegalStateException unless an assignment is under way.
    void assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item);
    void finalizeDataAssignment();

    static void setFormatTemplateContext(FormatEngineState& state, BaseIntrusivePtr<FormatTemplateContext> context);
    /// False when no data has been assigned in the run.
    static bool getFormatTemplateContext(const FormatEngineState& state,
                                         BaseIntrusivePtr<FormatTemplateContext>& context);

private:
    /// From the root down.
    using Path = std::vector<const FormatTemplateAbstract*>;

    void requirePreparation() const;
    static void getTemplatePath(const FormatTemplateAbstract* field, Path& path);
    void updateTemplatePath(const Path& path, const BaseIntrusivePtr<AbstractDataItem>& item);

    const TemplateRegistry& registry_;
    BaseIntrusivePtr<FormatTemplateContext> context_;  // null unless an assignment is under way
    Path path_;                                        // a member so that its storage serves all items
};

}  // namespace vemo::print::formatting::templates::indexed

#pragma once

#include <vector>

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/XMLConfigComponent.h"

class AbstractDataItem;
class DataItemId;
class FormatEngineState;
class XDConfig;

namespace vemo::print::formatting::templates::indexed {
class FormatTemplateAbstract;
}

/// Builds the template tree of a page description and files the data items of a run into it.
class FormatTemplateTreeFactory : public XMLConfigComponent {
public:
    using FormatTemplateAbstract = vemo::print::formatting::templates::indexed::FormatTemplateAbstract;

    virtual void createTemplateTree(const XDConfig* root) = 0;

    /// The input iterator calls these three: before, for each of, and after the data items.
    virtual void prepareDataAssignment(const BaseIntrusivePtr<FormatEngineState>& state) = 0;
    virtual bool assignDataItem(const BaseIntrusivePtr<AbstractDataItem>& item) = 0;
    virtual void finalizeDataAssignment() = 0;

    /// False when there is no such template.
    virtual bool getRootTemplate(BaseIntrusivePtr<FormatTemplateAbstract>& root) const = 0;
    virtual bool getTemplateForId(const BaseIntrusivePtr<DataItemId>& id,
                                  BaseIntrusivePtr<FormatTemplateAbstract>& found) const = 0;

    /// Always throws UnsupportedOperationException: a tree has one root.
    std::vector<VEmOString> getRootTemplateNames() const;
};

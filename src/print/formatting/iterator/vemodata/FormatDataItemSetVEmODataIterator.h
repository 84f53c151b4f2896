#pragma once

#include <set>

#include "print/formatting/iterator/FormatAbstractIterator.h"
#include "print/util/ObjectFactory.h"

/// The default input iterator: hands every item of the set to the template tree, except those it is told to ignore.
class FormatDataItemSetVEmODataIterator : public FormatAbstractIterator {
public:
    /// The parameter that lists, separated by commas, the whole ids of the items to skip.
    static constexpr std::string_view CONFIG_IGNORE_IDS = "ignoriereFeldkennungen";

    static BaseIntrusivePtr<FormatDataItemSetVEmODataIterator> allocate(ObjectFactory* factory) {
        return factory->create<FormatDataItemSetVEmODataIterator>("FormatDataItemSetVEmODataIterator");
    }

    void iterate(FormatEngineState* state, const BaseIntrusivePtr<AbstractDataItemSet>& set,
                 FormatTemplateTreeFactory* treeFactory) override;
    /// Throws UnsupportedOperationException.
    void iterate(FormatEngineState* state, DataSet* dataSet, FormatTemplateTreeFactory* treeFactory) override;

private:
    void evaluateConfigParameters();

    std::set<VEmOString> ignoredIds_;
};

using AllocatorFormatDataItemSetVEmODataIterator = Allocator<FormatDataItemSetVEmODataIterator>;

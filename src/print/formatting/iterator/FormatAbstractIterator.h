#pragma once

#include "print/util/BaseIntrusivePtr.h"
#include "print/util/XMLConfigComponent.h"

class AbstractDataItemSet;
class DataSet;
class FormatEngineState;
class FormatTemplateTreeFactory;

/// The input iterator: the component that feeds the data of a run to the template tree.
class FormatAbstractIterator : public XMLConfigComponent {
public:
    virtual void iterate(FormatEngineState* state, const BaseIntrusivePtr<AbstractDataItemSet>& set,
                         FormatTemplateTreeFactory* treeFactory) = 0;
    virtual void iterate(FormatEngineState* state, DataSet* dataSet, FormatTemplateTreeFactory* treeFactory) = 0;
};

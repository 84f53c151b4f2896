#pragma once

#include "print/util/BaseObject.h"

class FormatAbstractFinder;
class FormatEngineState;
class XDFixierung;

/// Runs the fixations of a page description.
class FormatFixationsEvaluator : public BaseObject {
public:
    /// Runs them in document order and appends a STATIC node to the state's top output node for each that prints.
    void renderFixations(const XDFixierung* fixations, FormatEngineState* state, FormatAbstractFinder* finder) const;
};

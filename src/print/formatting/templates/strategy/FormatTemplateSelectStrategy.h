#pragma once

#include "print/formatting/templates/strategy/FormatTemplateStrategyAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// The renderer as a select strategy sees it.
class FormatTemplateEvaluationStrategy {
public:
    /// Renders the instance as a leaf.
    virtual void evaluateInstance(FormatTemplateInstanceAbstract& instance) = 0;

    /// Renders the instance and, inside it, the children of its template.
    virtual void evaluateGroupInstance(FormatTemplateContext& context,
                                       FormatTemplateInstanceGroupAbstract& instance) = 0;

protected:
    ~FormatTemplateEvaluationStrategy() = default;
};

/// Decides whether a template is printed, and how often.
class FormatTemplateSelectStrategy : public FormatTemplateStrategyAbstract {
public:
    /// Null when the template prints nothing in this parent.
    virtual InstancePtr getInstance(FormatTemplateContext& context,
                                    const FormatTemplateInstanceGroupAbstract* parent) const = 0;

    /// Hands the result of getInstance to the renderer.
    virtual void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                          FormatTemplateEvaluationStrategy& evaluation) const = 0;

    /// True when data items that are filed below the template are never printed.
    virtual bool hidesDataItems() const { return false; }

protected:
    /// False, after a log line, for a top-level template without an id.
    bool checkTopLevelId() const;

    /// The evaluation of a plain group. An instance of another class is logged and left out.
    static void evaluateMap(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                            FormatTemplateEvaluationStrategy& evaluation);
};

}  // namespace vemo::print::formatting::templates::indexed

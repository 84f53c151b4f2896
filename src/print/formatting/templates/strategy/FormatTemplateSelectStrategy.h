#pragma once

#include "print/formatting/templates/strategy/FormatTemplateStrategyAbstract.h"

namespace vemo::print::formatting::templates::indexed {

/// The renderer as a select strategy sees it.
class FormatTemplateEvaluationStrategy : public BaseObject {
public:
    /// Renders the instance as a leaf.
    virtual void evaluateInstance(FormatTemplateInstanceAbstract& instance) = 0;

    /// Renders the instance and, inside it, the children of its template.
    virtual void evaluateGroupInstance(FormatTemplateContext& context,
                                       FormatTemplateInstanceGroupAbstract& instance) = 0;
};

/// Decides whether a template is printed, and how often.
class FormatTemplateSelectStrategy : public FormatTemplateStrategyAbstract {
public:
    /// False, with `instance` unchanged, when the template prints nothing in this parent.
    bool getInstance(FormatTemplateContext& context, const FormatTemplateInstanceGroupAbstract& parent,
                     InstancePtr& instance) const {
        return answer(select(context, &parent), instance);
    }

    /// The same at the top level.
    bool getInstance(FormatTemplateContext& context, InstancePtr& instance) const {
        return answer(select(context, nullptr), instance);
    }

    /// Hands the result of getInstance to the renderer.
    virtual void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                          FormatTemplateEvaluationStrategy& evaluation) const = 0;

    /// True when data items that are filed below the template are never printed.
    virtual bool hidesDataItems() const { return false; }

protected:
    /// False, after a log line, for a top-level template without an id.
    bool checkTopLevelId() const;

    /// The evaluation of a plain group. An instance of another class is logged and left out. The type test is traced
    /// under the given name.
    static void evaluateMap(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                            FormatTemplateEvaluationStrategy& evaluation, const char* typeTestTrace);

private:
    /// Null when the template prints nothing.
    virtual InstancePtr select(FormatTemplateContext& context,
                               const FormatTemplateInstanceGroupAbstract* parent) const = 0;
};

}  // namespace vemo::print::formatting::templates::indexed

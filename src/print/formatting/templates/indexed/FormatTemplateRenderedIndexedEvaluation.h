#pragma once

#include "print/formatting/templates/indexed/FormatTemplateRendererIndexed.h"
#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"

/// One rendering. It and the select strategies call each other down the template tree; the renderer makes the nodes.
class FormatTemplateRenderedIndexedEvaluation final
    : public vemo::print::formatting::templates::indexed::FormatTemplateEvaluationStrategy {
public:
    using Renderer = vemo::print::formatting::templates::indexed::FormatTemplateRendererIndexed;
    using Context = vemo::print::formatting::templates::indexed::FormatTemplateContext;
    using Instance = vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract;
    using Group = vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract;

    FormatTemplateRenderedIndexedEvaluation(Renderer& renderer, FormatEngineState& state)
        : renderer_(renderer), state_(state) {}

    void evaluateInstance(Instance& instance) override;
    void evaluateGroupInstance(Context& context, Group& instance) override;

private:
    Renderer& renderer_;
    FormatEngineState& state_;
};

// The select strategies of the templates that print without data: they make a new instance whenever their parent is
// rendered.
#pragma once

#include "print/formatting/templates/strategy/FormatTemplateSelectStrategy.h"

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateSelectStrategyStaticContent : public FormatTemplateSelectStrategy {
public:
    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;
};

/// Prints only inside a block over its index, and only for the values for which the template has variables.
class FormatTemplateSelectStrategyStaticContentIndexed : public FormatTemplateSelectStrategy {
public:
    void setIndexFeature(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) { feature_ = std::move(feature); }

    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;

    BaseIntrusivePtr<const FormatTemplateIndexFeature> feature_;
};

/// Makes an instance under an id of its own. A trigger uses it for an empty group, so only static children print.
class FormatTemplateSelectStrategyGeneric : public FormatTemplateSelectStrategy {
public:
    enum evaluation_type_t : std::uint32_t { AS_LEAF = 1, AS_GROUP = 2 };

    /// `instanceType` is the type of a leaf.
    FormatTemplateSelectStrategyGeneric(FormatTemplateInstanceAbstract::instance_type_t instanceType,
                                        std::string_view instanceId, evaluation_type_t evaluationType)
        : instanceType_(instanceType), instanceId_(instanceId), evaluationType_(evaluationType) {}

    void evaluate(FormatTemplateContext& context, FormatTemplateInstanceAbstract& instance,
                  FormatTemplateEvaluationStrategy& evaluation) const override;

private:
    InstancePtr select(FormatTemplateContext& context,
                       const FormatTemplateInstanceGroupAbstract* parent) const override;

    FormatTemplateInstanceAbstract::instance_type_t instanceType_;
    VEmOString instanceId_;
    evaluation_type_t evaluationType_;
};

}  // namespace vemo::print::formatting::templates::indexed

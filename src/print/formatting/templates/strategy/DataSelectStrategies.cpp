#include "print/formatting/templates/strategy/DataSelectStrategies.h"

#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

using Instance = FormatTemplateInstanceAbstract;
using Group = FormatTemplateInstanceGroupAbstract;

/// Keeps an index value in the table for as long as it lives.
class IndexInEffect {
public:
    IndexInEffect(FormatTemplateIndexStack& table, const VEmOString& name, const _index_key_value_t& value)
        : table_(table), name_(name) {
        table_.addIndex({name, value});
    }
    ~IndexInEffect() { table_.removeIndex(name_); }
    IndexInEffect(const IndexInEffect&) = delete;
    IndexInEffect& operator=(const IndexInEffect&) = delete;

private:
    FormatTemplateIndexStack& table_;
    const VEmOString& name_;
};

}  // namespace

InstancePtr FormatTemplateSelectStrategyField::select(FormatTemplateContext& context, const Group* parent) const {
    return findFiledInstance(context, parent);
}

void FormatTemplateSelectStrategyField::evaluate(FormatTemplateContext& /*context*/, Instance& instance,
                                                 FormatTemplateEvaluationStrategy& evaluation) const {
    if (!dynamic_cast<const FormatTemplateInstanceField*>(&instance)) {
        PRINT_THROW(IllegalStateException,
                    "Feld-Select-Strategie aufgerufen. Instanz ist jedoch kein Feld. "
                    "TemplateId=\"%s\", Instanz-ID=\"%s\" - Abbruch",
                    getTemplateId(), instance.getId());
    }
    evaluation.evaluateInstance(instance);
}

InstancePtr FormatTemplateSelectStrategySet::select(FormatTemplateContext& context, const Group* parent) const {
    PRINT_TRACE("FormatTemplateSelectStrategySet::getInstance");
    PRINT_TRACE_OMIT_END();
    if (!parent && !checkTopLevelId()) {
        return nullptr;
    }
    InstancePtr instance = findFiledInstance(context, parent);
    if (!parent) {
        PRINT_DEBUG("Template mit ID=%s enthaelt %s", getTemplateId(), instance ? "Daten" : "keine Daten");
    }
    return instance;
}

void FormatTemplateSelectStrategySet::evaluate(FormatTemplateContext& context, Instance& instance,
                                               FormatTemplateEvaluationStrategy& evaluation) const {
    PRINT_TRACE("FormatTemplateSelectStrategySet::evaluate");
    PRINT_TRACE_OMIT_END();
    evaluateMap(context, instance, evaluation, "FormatTemplateSelectStrategySet::getInstance");
}

InstancePtr FormatTemplateSelectStrategyIndexed::select(FormatTemplateContext& context, const Group* parent) const {
    if (parent) {
        return findFiledInstance(context, parent);
    }
    PRINT_TRACE("FormatTemplateSelectStrategyIndexed::getInstance");
    return findFiledInstance(context, nullptr);
}

bool FormatTemplateSelectStrategyIndexed::getInstance(std::string_view key, FormatTemplateContext& context,
                                                      const Group& parent, InstancePtr& view) const {
    InstancePtr block;
    return getInstance(context, parent, block) && getInstance(key, *block, view);
}

bool FormatTemplateSelectStrategyIndexed::getInstance(std::string_view key, Instance& block, InstancePtr& view) const {
    PRINT_TRACE("FormatTemplateSelectStrategyIndexed::getInstance");
    if (auto* indexed = dynamic_cast<FormatTemplateInstanceGroupIndexed*>(&block)) {
        for (const _index_key_value_t& value : indexed->getAllIndexKeys()) {
            if (value.toString() == key) {
                return answer(indexed->getIndexMap(value), view);
            }
        }
    }
    return false;
}

void FormatTemplateSelectStrategyIndexed::evaluate(FormatTemplateContext& context, Instance& instance,
                                                   FormatTemplateEvaluationStrategy& evaluation) const {
    auto* block = dynamic_cast<FormatTemplateInstanceGroupIndexed*>(&instance);
    if (!block) {
        PRINT_ERROR("Template mit ID=\"%s\" ist KEIN indexierter Block - wird ignoriert", instance.getId());
        return;
    }
    requireIndexFeature(feature_.get());
    for (const _index_key_value_t& value : block->getAllIndexKeys()) {
        const auto view = block->getIndexMap(value);
        if (!view) {
            PRINT_THROW(IllegalStateException,
                        "Inkonsistenter Zustand - Gegebener Schluessel adressiert keine indexierte Map - Abbruch");
        }
        const IndexInEffect index(context.getIndexStack(), feature_->getName(), value);
        evaluation.evaluateGroupInstance(context, *view);
    }
}

}  // namespace vemo::print::formatting::templates::indexed

/*
 * Finds or makes the instance to which a data item belongs. The field, set and indexed strategies
 * first ask findFiledInstance, and only if it returns null do they make an instance and file it,
 * so that later items meet the one left by the first. The indexed strategy then goes a step
 * further, from the block to the map for the item. The static and trigger strategies refuse every
 * call.
 */
#include "print/formatting/templates/strategy/UpdateStrategies.h"

#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceGroupIndexed.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceMap.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

using ItemPtr = BaseIntrusivePtr<AbstractDataItem>;
using Group = FormatTemplateInstanceGroupAbstract;

// Files in the parent if there is one, otherwise in the context, and returns the same instance so
// that callers can make, file and return it in one expression. The item goes along only to a
// parent.
InstancePtr file(InstancePtr instance, FormatTemplateContext& context, Group* parent, const AbstractDataItem& item) {
    if (parent) {
        parent->addInstance(instance, item);
    } else {
        context.addInstance(instance);
    }
    return instance;
}

}  // namespace

InstancePtr FormatTemplateUpdateStrategyField::update(FormatTemplateContext& context, Group* parent,
                                                      const ItemPtr& item) const {
    PRINT_TRACE("FormatTemplateUpdateStrategyField::getInstance");
    const VEmOString id = item->getId()->toString();
    if (InstancePtr earlier = findFiledInstance(context, parent)) {
        PRINT_WARN("Datum mit ID=\"%s\" kommt an derselben Stelle mehrfach vor - nur das erste wird gedruckt", id);
        // Only the note to the context depends on this cast. The earlier instance is returned in
        // either case, and the new item is not stored in it.
        if (const auto* field = dynamic_cast<const FormatTemplateInstanceField*>(earlier.get())) {
            context.noteSecondValue(field->getDataItem(), item);
        }
        return earlier;
    }
    return file(makeIntrusive<FormatTemplateInstanceField>(id, getAssociatedTemplate(), item), context, parent, *item);
}

InstancePtr FormatTemplateUpdateStrategySet::update(FormatTemplateContext& context, Group* parent,
                                                    const ItemPtr& item) const {
    PRINT_TRACE("FormatTemplateUpdateStrategySet::getInstance");
    // The new map takes its id from the template, so a template without one must be stopped here,
    // before anything is looked up or filed.
    if (!getAssociatedTemplate()->hasId()) {
        PRINT_THROW(IllegalStateException,
                    "Datum mit ID=\"%s\" soll einem Index zugefuegt werden, fuer dessen Template keine ID vorhanden "
                    "ist - Abbruch",
                    item->getId()->toString());
    }
    if (InstancePtr instance = findFiledInstance(context, parent)) {
        return instance;
    }
    return file(makeIntrusive<FormatTemplateInstanceMap>(getTemplateId(), getAssociatedTemplate()), context, parent,
                *item);
}

void FormatTemplateUpdateStrategyIndexed::setIndexFeature(BaseIntrusivePtr<const FormatTemplateIndexFeature> feature) {
    PRINT_TRACE("FormatTemplateUpdateStrategyIndexed::setIndexFeature");
    feature_ = std::move(feature);
}

InstancePtr FormatTemplateUpdateStrategyIndexed::update(FormatTemplateContext& context, Group* parent,
                                                        const ItemPtr& item) const {
    PRINT_TRACE("FormatTemplateUpdateStrategyIndexed::getInstance");
    // Comes before the lookup because a new block is built with this feature and filed at once.
    requireIndexFeature(feature_.get());
    InstancePtr instance = findFiledInstance(context, parent);
    // One block serves all index values of a parent: for items with the values 1, 2 and 1, the
    // first call makes and files the block, and the other two find it and only choose their map
    // below.
    if (!instance) {
        instance =
            makeIntrusive<FormatTemplateInstanceGroupIndexed>(getTemplateId(), getAssociatedTemplate(), feature_);
        file(instance, context, parent, *item);
    }
    // Without a parent the item is not led into an index map here; the caller gets the block and
    // has to take that step itself if it needs the map.
    if (!parent) {
        return instance;
    }
    // The lookup yields only the general instance type, so the cast has to prove that the filed
    // instance is an indexed block. One made just above always passes.
    auto* block = dynamic_cast<FormatTemplateInstanceGroupIndexed*>(instance.get());
    if (!block) {
        PRINT_THROW(IllegalStateException,
                    "Inkonsistenter Zustand - Index-Update-Strategie erhaelt NICHT Instanz vom Typ "
                    "FormatTemplateInstanceGroupIndexed. Datums-ID=\"%s\" - Abbruch",
                    item->getId()->toString());
    }
    return block->getIndexMap(*item);
}

InstancePtr FormatTemplateUpdateStrategyStaticContent::update(FormatTemplateContext& /*context*/, Group* /*parent*/,
                                                              const ItemPtr& /*item*/) const {
    PRINT_TRACE("FormatTemplateUpdateStrategyStaticContent::getInstance");
    PRINT_THROW(IllegalStateException,
                "Inkonsistenter Zustand - Diese Methode macht fuer statische keinen Sinn - Abbruch");
}

InstancePtr FormatTemplateUpdateStrategyNone::update(FormatTemplateContext& /*context*/, Group* /*parent*/,
                                                     const ItemPtr& /*item*/) const {
    PRINT_THROW(IllegalStateException, "Diese Methode ist fuer das Template mit ID=\"%s\" nicht gueltig - Abbruch",
                getTemplateId());
}

}  // namespace vemo::print::formatting::templates::indexed

#include "print/formatting/templates/indexed/TemplateTreeBuilder.h"

#include <optional>

#include "host/vemoutil/StringUtil.h"
#include "print/data/FeldProperties.h"
#include "print/description/xml/XDIndexierterBlock.h"
#include "print/description/xml/XDLaufdaten.h"
#include "print/description/xml/XDTagId.h"
#include "print/description/xml/interpreter/XDVariableInterpreter.h"
#include "print/formatting/templates/indexed/FormatTemplateDataItem.h"
#include "print/formatting/templates/indexed/FormatTemplateStaticContent.h"
#include "print/formatting/templates/strategy/DataSelectStrategies.h"
#include "print/formatting/templates/strategy/SelectStrategyStaticBlock.h"
#include "print/formatting/templates/strategy/StaticSelectStrategies.h"
#include "print/formatting/templates/strategy/UpdateStrategies.h"
#include "print/util/PrintException.h"

namespace vemo::print::formatting::templates::indexed {
namespace {

using description::xml::XDIndexierterBlock;
using strategy::select::SelectStrategyStaticBlock;
using TemplatePtr = TemplateTreeBuilder::TemplatePtr;

void reportIgnored(const XMLConfigObject& element) {
    PRINT_ERROR(
        "%sElement >%s< unbekannt oder ungueltig an aktueller Stelle im Laufdatenbereich - Element wird ignoriert",
        element.getPlacePrefix(), element.getTagname());
}

void announce(const char* what, const XDBase& element) {
    PRINT_DEBUG("Generiere %s fuer %s: %s", what, element.getTagname(), element.getId());
}

/// The element's attributes and the variables declared in it.
BaseIntrusivePtr<SimplyTypedMap> readVariables(const XDBase& element) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createAndHandleVariableAssignments");
    return XDVariableInterpreter().getVariables(element, /*withAttributes=*/true, /*quiet=*/true);
}

BaseIntrusivePtr<FormatTemplateIndexFeature> createIndexFeature(const XDIndexierterBlock& block) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createIndexFeature");
    if (!block.isIndexPropertySetUp()) {
        PRINT_ERROR("Index konnte fuer >%s< nicht ausgelesen werden!", block.getTagname());
        return nullptr;
    }
    VEmOString name;
    vemo_print_basic_type_id_t type = BASIC_TYPE_NONE;
    PrintUtil_extractRedaVerarType(block.getIndexProperty(), name, type);
    return makeIntrusive<FormatTemplateIndexFeature>(name, type);
}

/// False when one of the two classes that the block names is no strategy of its kind. The select strategy is not
/// asked for when the update strategy is wrong already. Both indexed strategies share one index feature.
bool setStrategiesOfBlock(const XDIndexierterBlock& block, FormatTemplateAbstract& target) {
    const auto update = objectFactory->create<FormatTemplateUpdateStrategy>(block.getUpdateStrategyClass());
    if (!update) {
        return false;
    }
    std::optional<BaseIntrusivePtr<FormatTemplateIndexFeature>> feature;  // read once, also when it cannot be
    const auto indexFeature = [&] {
        if (!feature) {
            feature = createIndexFeature(block);
        }
        return *feature;
    };
    if (const auto indexed = dynamicPointerCast<FormatTemplateUpdateStrategyIndexed>(update)) {
        indexed->setIndexFeature(indexFeature());
    }
    target.setUpdateStrategy(update);

    const auto select = objectFactory->create<FormatTemplateSelectStrategy>(block.getSelectStrategyClass());
    if (!select) {
        return false;
    }
    if (const auto indexed = dynamicPointerCast<FormatTemplateSelectStrategyIndexed>(select)) {
        indexed->setIndexFeature(indexFeature());
    }
    target.setSelectStrategy(select);
    return true;
}

}  // namespace

TemplatePtr TemplateTreeBuilder::createTemplate(const XDBase& element, FormatTemplateGroup* parent) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createTemplate");
    TemplatePtr created = createTemplateForTag(element, parent);
    if (created) {
        created->addVariableAssignments(*readVariables(element));
    }
    return created;
}

TemplatePtr TemplateTreeBuilder::createTemplateForTag(const XDBase& element, FormatTemplateGroup* parent) {
    switch (element.getTagId()) {
        case TAG_LAUFDATEN:
        case TAG_BLOCK:
        case TAG_MEHRFACHANGABE:
            announce("Templategruppe", element);
            return createGroup<FormatTemplateUpdateStrategySet>(element,
                                                                makeIntrusive<FormatTemplateSelectStrategySet>());
        case TAG_STATISCHERBLOCK:
            announce("Templategruppe", element);
            return createGroup<FormatTemplateUpdateStrategySet>(element, makeIntrusive<SelectStrategyStaticBlock>());
        case TAG_VORLAGENTRIGGER:
            announce("Template", element);
            return createGroup<FormatTemplateUpdateStrategyNone>(
                element,
                makeIntrusive<FormatTemplateSelectStrategyGeneric>(FormatTemplateInstanceAbstract::MAP, element.getId(),
                                                                   FormatTemplateSelectStrategyGeneric::AS_GROUP));
        case TAG_INDEXIERTERBLOCK:
            announce("indexierte Templategruppe", element);
            return createIndexedGroup(element);
        case TAG_FELD: {
            announce("Template", element);
            TemplatePtr field = createField(element, element.getId());
            registerTemplate(element.getId(), field);
            return field;
        }
        case TAG_FELDMENGE:
            announce("Template", element);
            createFieldSet(element, parent);
            return nullptr;
        case TAG_STATISCHERINHALT:
        case TAG_UEBERSCHRIFT:
        case TAG_TEXT:
            announce("Template", element);
            return create<FormatTemplateStaticContent, FormatTemplateUpdateStrategyStaticContent>(
                element, element.getId(), makeIntrusive<FormatTemplateSelectStrategyStaticContent>());
        case TAG_STATISCHERINHALTMZI:
            announce("indexiertes Templates", element);
            return createIndexedStaticContent(element);
        case TAG_VARIABLE:
        case TAG_TEXTVARIABLE:
            return nullptr;
        default:
            reportIgnored(element);
            return nullptr;
    }
}

template <class Template, class UpdateStrategy>
BaseIntrusivePtr<Template> TemplateTreeBuilder::create(const XDBase& element, std::string_view id,
                                                       BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy) {
    auto created = makeIntrusive<Template>(&element);
    assignId(*created, id);
    created->setUpdateStrategy(makeIntrusive<UpdateStrategy>());
    created->setSelectStrategy(std::move(selectStrategy));
    return created;
}

template <class UpdateStrategy>
TemplatePtr TemplateTreeBuilder::createGroup(const XDBase& element,
                                             BaseIntrusivePtr<FormatTemplateSelectStrategy> selectStrategy) {
    auto group = create<FormatTemplateGroup, UpdateStrategy>(element, element.getId(), std::move(selectStrategy));
    createTemplateGroup(*group);
    return group;
}

TemplatePtr TemplateTreeBuilder::createIndexedGroup(const XDBase& element) {
    auto group = makeIntrusive<FormatTemplateGroupIndexed>(&element);
    assignId(*group, element.getId());
    const auto* block = dynamic_cast<const XDIndexierterBlock*>(&element);
    if (!block) {
        PRINT_ERROR(
            "Element mit Tag-ID >%d< und Tagname >%s< ist nicht vom erwarteten Typ "
            ">XD_TAG_ID_indexierterblock< - Element wird ignoriert",
            element.getTagId(), element.getTagname());
        return nullptr;
    }
    if (!setStrategiesOfBlock(*block, *group)) {
        PRINT_ERROR(
            "Element mit Tag-ID >%d< und Tagname >%s< kann nicht vollstaendig konfiguriert werden - "
            "Element wird ignoriert",
            element.getTagId(), element.getTagname());
        return nullptr;
    }
    createTemplateGroup(*group);
    return group;
}

void TemplateTreeBuilder::createTemplateGroup(FormatTemplateGroup& group) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createTemplateGroup");
    for (const auto& child : group.getXMLConfigObject()->getChildren()) {
        if (const auto* element = dynamic_cast<const XDBase*>(child.get())) {
            createTemplateGroupChild(*element, group);
        } else if (child->getTagId() != TAG_REGISTRIERKLASSE) {  // which has done its work in the parse
            reportIgnored(*child);
        }
    }
}

void TemplateTreeBuilder::createTemplateGroupChild(const XDBase& element, FormatTemplateGroup& group) {
    PRINT_TRACE("FormatTemplateTreeIndexed::createTemplateGroupChild");
    if (TemplatePtr child = createTemplate(element, &group)) {
        group.addChild(std::move(child));
    }
}

TemplatePtr TemplateTreeBuilder::createField(const XDBase& element, std::string_view id) {
    return create<FormatTemplateDataItem, FormatTemplateUpdateStrategyField>(
        element, id, makeIntrusive<FormatTemplateSelectStrategyField>());
}

void TemplateTreeBuilder::createFieldSet(const XDBase& element, FormatTemplateGroup* parent) {
    const auto* fieldSet = dynamic_cast<const XDFeldmenge*>(&element);
    if (!fieldSet) {
        PRINT_THROW(IllegalStateException,
                    "Template ist als >feldmenge< markiert aber Instanz ist von einem anderen Typ!");
    }
    if (!parent) {
        PRINT_ERROR("kein parent");
        return;
    }
    const auto variables = readVariables(element);
    for (const VEmOString& id : fieldSet->getIds()) {
        TemplatePtr field = createField(element, vemo::util::trim(id));
        field->addVariableAssignments(*variables);
        registerTemplate(field->getId(), field);
        parent->addChild(std::move(field));
    }
}

TemplatePtr TemplateTreeBuilder::createIndexedStaticContent(const XDBase& element) {
    const auto feature =
        makeIntrusive<FormatTemplateIndexFeature>(FeldProperties::PROPERTY_MZI, FeldProperties::PROPERTY_TYPE_MZI);
    const auto select = makeIntrusive<FormatTemplateSelectStrategyStaticContentIndexed>();
    select->setIndexFeature(feature);
    auto content = create<FormatTemplateStaticContentIndexed, FormatTemplateUpdateStrategyStaticContent>(
        element, element.getId(), select);
    content->setIndexFeature(*feature);
    return content;
}

void TemplateTreeBuilder::registerTemplate(const VEmOString& id, const TemplatePtr& field) {
    if (!registry_.try_emplace(id, field).second) {
        PRINT_ERROR(
            "Feld mit id=[%s] existiert mehrfach in der Seitenbeschreibung. "
            "Nur das erste Vorkommen wird gedruckt.",
            id);
    }
}

void TemplateTreeBuilder::assignId(FormatTemplateAbstract& target, std::string_view id) {
    if (id.empty()) {
        target.setId(getNextTemplateId());
    } else {
        target.setId(id);
    }
}

VEmOString TemplateTreeBuilder::getNextTemplateId() {
    PRINT_TRACE("FormatTemplateTreeIndexed::getNextTemplateId");
    return idPrefix_ + vemo::util::long2String(idCounter_++);
}

}  // namespace vemo::print::formatting::templates::indexed

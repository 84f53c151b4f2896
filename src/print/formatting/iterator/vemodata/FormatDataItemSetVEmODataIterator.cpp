#include "print/formatting/iterator/vemodata/FormatDataItemSetVEmODataIterator.h"

#include "print/data/AbstractDataItemSet.h"
#include "print/formatting/FormatEngineState.h"
#include "print/formatting/FormatTemplateTreeFactory.h"
#include "print/util/PrintException.h"

void FormatDataItemSetVEmODataIterator::iterate(FormatEngineState* state,
                                                const BaseIntrusivePtr<AbstractDataItemSet>& set,
                                                FormatTemplateTreeFactory* treeFactory) {
    PRINT_TRACE("FormatDataItemSetVEmODataIterator::iterate");
    PRINT_DEBUG("Auswertung der Konfigurationsparameter");
    evaluateConfigParameters();
    if (!treeFactory) {
        PRINT_FATAL("Template-Baum nicht vorhanden - Abbruch der Iteration");
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("Template-Baum ermittelt.");

    const auto items = set ? set->allDataItems() : nullptr;
    if (!items) {
        PRINT_ERROR("Keine Daten fuer DataItemSet mit id=%s vorhanden - wird ignoriert",
                    AbstractDataId::describe(set ? set->getId().get() : nullptr));
        PRINT_TRACE_OMIT_END();
        return;
    }
    PRINT_DEBUG("DataItems vorliegend - Auslesen beginnt");

    treeFactory->prepareDataAssignment(state);
    while (items->hasNext()) {
        const auto item = items->getNext();
        if (!item) {
            PRINT_ERROR("Datenfeld konnte nicht geladen werden - wird ignoriert");
        } else if (const VEmOString id = item->getId()->toString(); ignoredIds_.contains(id)) {
            PRINT_DEBUG("Datenfeld mit ID=%s wird ignoriert", id);
        } else {
            treeFactory->assignDataItem(item);
        }
    }
    treeFactory->finalizeDataAssignment();
}

void FormatDataItemSetVEmODataIterator::iterate(FormatEngineState*, DataSet*, FormatTemplateTreeFactory*) {
    PRINT_TRACE("FormatDataItemSetVEmODataIterator::iterate");
    PRINT_THROW(UnsupportedOperationException,
                "Diese Iterator-Implementierung iteriert nur ueber Instanzen vom Typ AbstractDataItemSet");
}

void FormatDataItemSetVEmODataIterator::evaluateConfigParameters() {
    PRINT_TRACE("FormatDataItemSetVEmODataIterator::evaluateConfigParameters");
    if (VEmOString list; getParameters()->getStringVariable(CONFIG_IGNORE_IDS, list)) {
        PRINT_DEBUG("Zu ignorierende Feldkennungen: %s", list);
        PrintUtil_splitString(list, ",", ignoredIds_);
    }
}

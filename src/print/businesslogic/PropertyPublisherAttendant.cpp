/*
 * Copies the properties of a field's data item into the local scope and keeps texts and numbers
 * apart by type. The start of an iteration reads the export mode and, for MAPPING, fills the name
 * table; each field event then asks getExportSchluessel for a variable name per property and
 * publishes under it. beginIteration therefore has to come before the fields, or the mode is still
 * the default or that of the previous iteration.
 */
#include "print/businesslogic/PropertyPublisherAttendant.h"

#include "host/vemoutil/StringUtil.h"
#include "print/data/DataItemDataField.h"
#include "print/data/FeldProperties.h"
#include "print/formatting/FormatState.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic {
namespace {

constexpr std::string_view PARAMETER_EXPORT_MODUS = "exportModus";

// The stored type decides the setter: an as call gives a pointer only if the entry holds that
// type. A field format is passed over silently in either mode, and any other type is reported and
// skipped.
void publish(FormatStateVariables& variables, std::string_view variable, const AbstractDataItem::PropertyInfo& info) {
    const auto& [property, entry] = info;
    if (const auto* text = entry->as<VEmOString>()) {
        variables.setStringVariable(variable, literalText(*text));
    } else if (const auto* number = entry->as<std::int32_t>()) {
        variables.setIntVariable(variable, *number);
    } else if (const auto* unsignedNumber = entry->as<std::uint32_t>()) {
        variables.setUnsignedVariable(variable, *unsignedNumber);
    } else if (!entry->as<FeldProperties::FeldFormatPtr>()) {
        PRINT_WARN("Property nicht exportiert: %s", property);
    }
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState*, FormatTemplateInstanceGroupAbstract*) {
    PRINT_TRACE("PropertyPublisherAttendant::beginIteration");
    VEmOString modus;
    getParameters()->findStringVariable(PARAMETER_EXPORT_MODUS, modus);
    // Without the parameter modus stays empty, which gives PROPERTY_NAMES; the upper-casing lets
    // "mapping" work as well. The mode is set afresh each time, so an earlier MAPPING does not
    // linger.
    exportMode_ = vemo::util::toupper(modus) == "MAPPING" ? ExportMode::MAPPING : ExportMode::PROPERTY_NAMES;
    if (exportMode_ == ExportMode::MAPPING) {
        initMapping();
    }
}

void PropertyPublisherAttendant::beginField(FormatState* state, FormatTemplateInstanceField*, DataField* field) {
    PRINT_TRACE("PropertyPublisherAttendant::beginField");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!state->getVariables(variables, FormatState::SCOPE_LOCAL)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    // A null field ends in the error below too, since dynamic_cast of a null pointer gives null.
    const auto* itemField = dynamic_cast<const DataItemDataField*>(field);
    if (!itemField || !itemField->getDataItem()) {
        PRINT_ERROR(
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
            "benutzt werden!");
        PRINT_TRACE_OMIT_END();
        return;
    }
    const auto properties = itemField->getDataItem()->getPropertyInfoIterator();
    while (properties && properties->hasNext()) {
        const auto info = properties->getNext();
        // A property without a variable name costs only itself: it is reported and the loop goes
        // on with the next.
        if (std::string_view variable; getExportSchluessel(info.first, variable)) {
            publish(*variables, variable, info);
        } else {
            PRINT_ERROR("Fehlende Information, worunter die Property [%s] veroeffentlicht werden soll - wird ignoriert",
                        info.first);
        }
    }
}

void PropertyPublisherAttendant::initMapping() {
    PRINT_TRACE("PropertyPublisherAttendant::initMapping");
    // The assignment replaces the whole table, so a repeated call adds nothing. The table holds
    // views, so its names must be constants that outlive it.
    exportMapping_ = {
        {FeldProperties::PROPERTY_FELDKENNUNG, "feld.kennung"},
        {FeldProperties::PROPERTY_KENNZAHL, "feld.kennzahl"},
        {FeldProperties::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
        {FeldProperties::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
        {FeldProperties::PROPERTY_MZI, "feld.mzi"},
        {FeldProperties::PROPERTY_SACHBEREICH, "feld.sachbereich"},
        {FeldProperties::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
        {FeldProperties::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
        {FeldProperties::PROPERTY_WERT, "feld.wert"},
        // A field format is never published; the row only keeps it from being reported as unmapped.
        {FeldProperties::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
    };
}

bool PropertyPublisherAttendant::getExportSchluessel(std::string_view property, std::string_view& variable) const {
    PRINT_TRACE("PropertyPublisherAttendant::getExportSchluessel");
    if (exportMode_ == ExportMode::MAPPING) {
        return vemo::common::lookup(exportMapping_, property, variable);
    }
    // The view refers to the caller's own text, so variable is valid only as long as the text
    // behind property.
    variable = property;
    return true;
}

}  // namespace vemo::print::businesslogic

#include "print/businesslogic/formatter/DefaultFormatter.h"

#include "host/ruduzaziz/FeldFormat.h"
#include "host/vemoutil/StringUtil.h"
#include "print/data/DataField.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::formatter {
namespace {

VEmOString digitsOf(VEmOString text) {
    std::erase_if(text, [](char c) { return !vemo::util::isDigit(c); });
    return text;
}

}  // namespace

VEmOString DefaultFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const VEmOString& wert = context->getDataField()->getWert();
    store(kzWert, wert);
    return wert;
}

VEmOString DatumFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const DataField& field = *context->getDataField();
    const VEmOString& wert = field.getWert();
    const auto datum = std::dynamic_pointer_cast<const FeldFormatDatum>(field.getFeldFormat());
    if (!datum) {
        PRINT_ERROR("Illegales Feldformat für DatumFormatter: %s", field.getId());
        store(kzWert, "");
        return wert;
    }
    if (datum->getFormat() == "MM") {
        VEmOString monthAndYear = wert + '.' + context->getVZ();
        store(kzWert, monthAndYear);
        return monthAndYear;
    }
    store(kzWert, digitsOf(wert));
    return datum->getFormat() == "TT.MM." ? wert + context->getVZ() : wert;
}

VEmOString DatumBereichFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const VEmOString& wert = context->getDataField()->getWert();
    store(kzWert, digitsOf(wert));
    return wert;
}

VEmOString VordefiniertFormatter::format(const FieldContext* context, VEmOString* kzWert) const {
    const DataField& field = *context->getDataField();
    const VEmOString& wert = field.getWert();
    if (const auto vordefiniert = std::dynamic_pointer_cast<const FeldFormatVordefiniert>(field.getFeldFormat())) {
        const VEmOString& name = vordefiniert->getVordefiniert();
        store(kzWert, name == "DATUM_MMJJ" || name == "DATUM_TTMMJJ" ? digitsOf(wert) : wert);
    } else {
        PRINT_ERROR("Illegales Feldformat für VordefiniertFormatter: %s", field.getId());
        store(kzWert, "");
    }
    return wert;
}

}  // namespace vemo::print::businesslogic::formatter

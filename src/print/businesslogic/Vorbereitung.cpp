#include "print/businesslogic/Vorbereitung.h"

#include "host/vemoutil/StringUtil.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic {

const vemo::data::VEmOSteuerFallBase* Vorbereitung::getSteuerFall(const FormatState* state, Service& service) {
    if (!getDataSetService(state, service)) {
        return nullptr;
    }
    const auto* fall = service->getSteuerFall();
    if (!fall) {
        PRINT_FATAL("Keine Steuerfalldaten vorhanden. Besteht eine VEmOData Anbindung? Klasse nicht funktionsfaehig!");
    }
    return fall;
}

const vemo::data::VEmOErklSteuerFall* Vorbereitung::getErklSteuerFall(const FormatState* state, Service& service) {
    const auto* fall = getSteuerFall(state, service);
    const auto* erklaerung = dynamic_cast<const vemo::data::VEmOErklSteuerFall*>(fall);
    if (fall && !erklaerung) {
        PRINT_FATAL("Steuerfall ist nicht vom Typ VEmOErklSteuerFall - EStVorbereitung wird abgebrochen");
    }
    return erklaerung;
}

bool Vorbereitung::istSteuerfallGesetzt(const vemo::data::VEmOSteuerFallBase* fall) {
    if (!fall) {
        PRINT_ERROR("Steuerfall ist nicht gesetzt!");
    }
    return fall != nullptr;
}

std::optional<VEmOString> Vorbereitung::getFeldWert(const Service& service, std::string_view feldId) {
    BaseIntrusivePtr<DataField> field;
    if (feldId.empty() || !service->getDataField(feldId, field)) {
        return std::nullopt;
    }
    return field->getWert();
}

VariableText Vorbereitung::getParameter(const SimplyTypedMap* in, std::string_view name) {
    VariableText value;
    in->getStringVariable(name, value);
    return value;
}

void Vorbereitung::exportMitwirkung(const FormatState* state, const MitwirkungFelder& felder, SimplyTypedMap* out) {
    const std::pair<std::string_view, std::string_view> exports[] = {
        {"export.mitwirkung.nachname", felder.nachname},
        {"export.mitwirkung.vorname", felder.vorname},
        {"export.mitwirkung.strasse", felder.strasse},
        {"export.mitwirkung.ort", felder.ort},
        {"export.mitwirkung.freitext", felder.freitext},
        {EXPORT_MANDANTENNUMMER, felder.mandantennummer},
        {"export.mitwirkung.bearbeiterk", felder.bearbeiterk},
        {"export.mitwirkung.mandantennummer.60zeichen", felder.mandantennummer60Zeichen},
    };
    for (const auto& [variable, feldId] : exports) {
        if (!feldId.empty()) {
            exportDataField(state, feldId, out, variable, /*quiet=*/true);
        }
    }
}

void Vorbereitung::exportMitwirkungTelefon(const Service& service, const SimplyTypedMap* in, SimplyTypedMap* out) {
    const VEmOString feldId = getParameter(in, "mitwirkung.telefon.feldid").str();
    const auto nummer = getFeldWert(service, feldId);
    if (!nummer) {
        PRINT_DEBUG("Daten für das Feld %s (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.", feldId);
        return;
    }
    // A "+" is no sign here: such a number has its country code already.
    const bool numerisch = vemo::util::isNumeric(*nummer) && !nummer->starts_with('+');
    const VariableText prefix = numerisch ? getParameter(in, "mitwirkung.telefon.prefixWennNumerisch") : VariableText();
    out->setStringVariable("export.mitwirkung.aufbereiteteTelefonNr", prefix + literalText(*nummer));
}

void Vorbereitung::exportUnterschriftendatumMitOrt(const Service& service, std::string_view ortFeldId,
                                                   std::string_view datumFeldId, SimplyTypedMap* out) {
    VEmOString text = getFeldWert(service, ortFeldId).value_or("");
    if (const auto datum = getFeldWert(service, datumFeldId)) {
        text += text.empty() ? *datum : ", " + *datum;
    }
    out->setStringVariable("export.unterschriftendatumMitOrt", literalText(vemo::util::trim(text)));
}

void Vorbereitung::exportUnterschriftlinieZeile2(const SimplyTypedMap* in, SimplyTypedMap* out) {
    out->setStringVariable("export.block1030.unterschriftlinie.zeile2",
                           getParameter(in, "1030_unterschriftlinie_zeile2"));
}

}  // namespace vemo::print::businesslogic

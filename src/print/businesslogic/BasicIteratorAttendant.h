#pragma once

#include "print/businesslogic/AttendantVariables.h"
#include "print/data/vemodata/DataSetServiceVEmODataImpl.h"
#include "print/formatting/FormatState.h"
#include "print/formatting/attendant/IteratorAttendant.h"

/// Base of the attendants of the tax types. It publishes, in the scope of the element that begins, what every form
/// needs: the number of the form, sub-area or entry, and a field's formatted value with its Sachbereich and Kennzahl.
/// It keeps nothing between events, and a page description cannot name it.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    static constexpr std::string_view ANREICHERUNG_UNTERSACHBEREICH_AKTUELLERUSB = "untersachbereich.aktuellerUSB";
    static constexpr std::string_view ANREICHERUNG_MZIBEREICH_AKTUELLERMZI = "mzibereich.aktuellerMZI";

    void beginBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* group) override;
    /// The first field of a block also gets "haru.platzDavor", the space above it.
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;
    void beginPrintout(FormatState* state, FormatTemplateInstanceGroupAbstract* group, std::uint32_t number) override;
    void beginSubArea(FormatState* state, FormatTemplateInstanceGroupAbstract* group, std::uint32_t number) override;
    void beginMultiBlock(FormatState* state, FormatTemplateInstanceGroupAbstract* group, std::int32_t mzi) override;

protected:
    using Service = BaseIntrusivePtr<DataSetServiceVEmODataImpl>;
    using Variables = BaseIntrusivePtr<FormatStateVariables>;

    /// Makes "feld.wert" and "feld.kzwert", here by the field's format. Both texts arrive empty.
    virtual void formatiereWerte(FormatState* state, const DataField& field, VEmOString& wert, VEmOString& kzWert);

    /// The text for the key that the field holds. A value that is no key gives SCHLUESSEL_UNBEKANNT, and a warning that
    /// names the field and the value.
    virtual VEmOString mapRechtsform(const DataField& field);
    virtual VEmOString mapReligion(FormatState* state, const DataField& field);

    /// Both log a failure.
    static bool getVariables(const FormatState* state, FormatState::variable_scope_t scope, Variables& variables);
    static bool getDataSetService(const FormatState* state, Service& service);

    /// The assessment year; -1 without a tax case.
    static std::int32_t getJahr(const Service& service);

    /// The "name" of the group's element.
    static const VEmOString& getVordruckName(const FormatTemplateInstanceGroupAbstract& group);

private:
    static void markiereAnfangAbsatz(FormatStateVariables& variables);

    /// The assessment period as text; empty without a tax case.
    static std::string_view getVZ(const FormatState* state);
};

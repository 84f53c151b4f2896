/*
 * Hands the allocators of the print business logic to a factory, in four groups, so that their
 * classes can be found by name. A class that merely compiles is not made available by this
 * function; it needs its include and its registration here. If its allocator lies in a namespace
 * that is not opened above the function, it also needs a using directive or a qualified name. The
 * opened namespaces share one unqualified lookup, so two different allocators of the same name
 * would be ambiguous.
 */
#include "print/businesslogic/BusinessLogicInit.h"

#include "print/businesslogic/PropertyPublisherAttendant.h"
#include "print/businesslogic/PublicPropertyPublisherAttendant.h"
#include "print/businesslogic/anlage34a/fixations/Anlage34aVorbereitung.h"
#include "print/businesslogic/anmst/attendant/LStAIteratorAttendant.h"
#include "print/businesslogic/anmst/fixations/AnmStVorbereitung.h"
#include "print/businesslogic/bilanz/fixations/BilanzVorbereitung.h"
#include "print/businesslogic/est/attendant/EStGenericIteratorAttendant.h"
#include "print/businesslogic/est/expressions/Bedingung_hatHilfsspalte.h"
#include "print/businesslogic/est/expressions/FeldBedingungen.h"
#include "print/businesslogic/est/expressions/FinanzamtBedingungen.h"
#include "print/businesslogic/est/fixations/EStVorbereitung.h"
#include "print/businesslogic/est/haru/VariableAngaben.h"
#include "print/businesslogic/est/haru/Verfuegung.h"
#include "print/businesslogic/euer/fixations/EUERVorbereitung.h"
#include "print/businesslogic/fein/expressions/Bedingung_mitSendAuthVersendet.h"
#include "print/businesslogic/fein/fixations/FeinVorbereitung.h"
#include "print/businesslogic/fein/haru/VerfuegungFein.h"
#include "print/businesslogic/gewst/attendant/GewStGenericIteratorAttendant.h"
#include "print/businesslogic/gewst/fixations/GewStVorbereitung.h"
#include "print/businesslogic/gewst/haru/DruckGewStErlaeuterungstexte.h"
#include "print/businesslogic/gewst/haru/VerfuegungGewSt.h"
#include "print/businesslogic/gewstzer/attendant/GewStZerGenericIteratorAttendant.h"
#include "print/businesslogic/gewstzer/fixations/GewStZerVorbereitung.h"
#include "print/businesslogic/gewstzer/haru/DruckGewStZerErlaeuterungstexte.h"
#include "print/businesslogic/gewstzer/haru/VariableAngabenGewStZer.h"
#include "print/businesslogic/gewstzer/haru/VerfuegungGewStZer.h"
#include "print/businesslogic/kst/attendant/KStGenericIteratorAttendant.h"
#include "print/businesslogic/kst/fixations/KStVorbereitung.h"
#include "print/businesslogic/kst/haru/VerfuegungKSt.h"
#include "print/businesslogic/shared/haru/DruckErlaeuterungstexte.h"
#include "print/businesslogic/ust/attendant/UStGenericIteratorAttendant.h"
#include "print/businesslogic/ust/fixations/UStVorbereitung.h"
#include "print/businesslogic/ust/haru/UStBearbeitungshinweis.h"
#include "print/util/Log.h"
#include "print/util/ObjectFactory.h"

using namespace vemo::print::businesslogic;
using namespace vemo::print::businesslogic::anlage34a::fixations;
using namespace vemo::print::businesslogic::anmst::attendant;
using namespace vemo::print::businesslogic::anmst::fixations;
using namespace vemo::print::businesslogic::bilanz::fixations;
using namespace vemo::print::businesslogic::est::expressions;
using namespace vemo::print::businesslogic::euer::fixations;
using namespace vemo::print::businesslogic::kst::attendant;

// The names become known only to the factory passed in, which has to be filled before a
// description that uses them is resolved against it.
void redaverar_businesslogic_init(ObjectFactory* factory) {
    PRINT_TRACE("redaverar_businesslogic_init");

    // Conditions
    PRINT_REGISTER(factory, AllocatorBedingung_hatKennzahl_istSachbereichswechsel);
    PRINT_REGISTER(factory, AllocatorBedingung_hatKennzahl_keinSachbereichswechsel);
    PRINT_REGISTER(factory, AllocatorBedingung_hatMZI_1);
    // Combined conditions have allocators of their own: hatMZI_1 is registered plain and with both
    // outcomes of the Sachbereichswechsel, hatUSB_hatMZI_1 with istSachbereichswechsel only. A
    // further combination needs its own class and its own line.
    PRINT_REGISTER(factory, AllocatorBedingung_hatMZI_1_keinSachbereichswechsel);
    PRINT_REGISTER(factory, AllocatorBedingung_hatMZI_1_istSachbereichswechsel);
    PRINT_REGISTER(factory, AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel);
    PRINT_REGISTER(factory, AllocatorBedingung_hatUSB);
    PRINT_REGISTER(factory, AllocatorBedingung_hatKennzahl);
    PRINT_REGISTER(factory, AllocatorBedingung_hatHilfsspalte);
    PRINT_REGISTER(factory, AllocatorBedingung_hatKennzahl_istErstesFeld);
    // Both opposites are registered, so a description can name either one directly.
    PRINT_REGISTER(factory, AllocatorBedingung_nichtFuerFABestimmt);
    PRINT_REGISTER(factory, AllocatorBedingung_fuerFABestimmt);
    // Its header lies in the fein directory, for which no namespace is opened above, so the
    // allocator must be visible without one.
    PRINT_REGISTER(factory, AllocatorBedingung_mitSendAuthVersendet);

    // Preparations
    PRINT_REGISTER(factory, AllocatorEStVorbereitung);
    PRINT_REGISTER(factory, AllocatorUStVorbereitung);
    PRINT_REGISTER(factory, AllocatorGewStVorbereitung);
    PRINT_REGISTER(factory, AllocatorGewStZerVorbereitung);
    PRINT_REGISTER(factory, AllocatorKStVorbereitung);
    PRINT_REGISTER(factory, AllocatorAnmStVorbereitung);
    // EUER, Fein, Anlage34a and Bilanz are registered with a preparation but have no attendant of
    // their own in the next group.
    PRINT_REGISTER(factory, AllocatorEUERVorbereitung);
    PRINT_REGISTER(factory, AllocatorFeinVorbereitung);
    PRINT_REGISTER(factory, AllocatorAnlage34aVorbereitung);
    PRINT_REGISTER(factory, AllocatorBilanzVorbereitung);

    // Attendants
    PRINT_REGISTER(factory, AllocatorPropertyPublisherAttendant);
    // BasicIteratorAttendant is absent from this group because it serves as a base: a description
    // names the attendant of a tax type instead.
    PRINT_REGISTER(factory, AllocatorEStGenericIteratorAttendant);
    // Goes with AnmStVorbereitung: both headers lie in the anmst directory, although the names
    // differ.
    PRINT_REGISTER(factory, AllocatorLStAIteratorAttendant);
    PRINT_REGISTER(factory, AllocatorUStGenericIteratorAttendant);
    PRINT_REGISTER(factory, AllocatorGewStGenericIteratorAttendant);
    PRINT_REGISTER(factory, AllocatorGewStZerGenericIteratorAttendant);
    PRINT_REGISTER(factory, AllocatorKStGenericIteratorAttendant);
    // Its last place here does not make it run last. The order that it depends on comes from the
    // page description, which must name it after the attendants whose variables it copies.
    PRINT_REGISTER(factory, AllocatorPublicPropertyPublisherAttendant);

    // Tax-office boxes
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVerfuegung);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVariableAngaben);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVerfuegungGewSt);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckGewStErlaeuterungstexte);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVerfuegungGewStZer);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVariableAngabenGewStZer);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckGewStZerErlaeuterungstexte);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVerfuegungKSt);
    // Its header lies in the shared directory, whereas GewSt and GewStZer have Erlaeuterungstexte
    // boxes of their own above.
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckErlaeuterungstexte);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckVerfuegungFein);
    PRINT_REGISTER(factory, AllocatorXMLHaruDruckUStBearbeitungshinweis);
}

#include <typeinfo>

#include <gtest/gtest.h>

#include "print/businesslogic/BusinessLogicInit.h"
#include "print/businesslogic/est/expressions/Basic_Bedingung.h"
#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/formatting/fixations/FormatFixationExternalClass.h"
#include "print/output/pdf/XMLHaruBasePlaceable.h"

namespace {

/// Each name yields a Base of exactly the class of that name.
template <class Base>
void expectCreatedByName(std::initializer_list<std::string> classNames) {
    ObjectFactory factory;
    redaverar_businesslogic_init(&factory);
    for (const std::string& name : classNames) {
        SCOPED_TRACE(name);
        const auto object = factory.create<Base>(name);
        ASSERT_TRUE(object);
        const Base& created = *object;
        // A mangled name has its length before it.
        EXPECT_TRUE(std::string(typeid(created).name()).find(std::to_string(name.size()) + name) != std::string::npos)
            << typeid(created).name();
    }
}

TEST(BusinessLogicInit, EveryClassIsCreatedByItsName) {
    expectCreatedByName<Basic_Bedingung>(
        {"Bedingung_hatKennzahl_istSachbereichswechsel", "Bedingung_hatKennzahl_keinSachbereichswechsel",
         "Bedingung_hatMZI_1", "Bedingung_hatMZI_1_keinSachbereichswechsel",
         "Bedingung_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
         "Bedingung_hatUSB", "Bedingung_hatKennzahl", "Bedingung_hatHilfsspalte", "Bedingung_hatKennzahl_istErstesFeld",
         "Bedingung_nichtFuerFABestimmt", "Bedingung_fuerFABestimmt", "Bedingung_mitSendAuthVersendet"});
    expectCreatedByName<FormatFixationExternalClass>(
        {"EStVorbereitung", "UStVorbereitung", "GewStVorbereitung", "GewStZerVorbereitung", "KStVorbereitung",
         "AnmStVorbereitung", "EUERVorbereitung", "FeinVorbereitung", "Anlage34aVorbereitung", "BilanzVorbereitung"});
    expectCreatedByName<IteratorAttendant>({"PropertyPublisherAttendant", "EStGenericIteratorAttendant",
                                            "LStAIteratorAttendant", "UStGenericIteratorAttendant",
                                            "GewStGenericIteratorAttendant", "GewStZerGenericIteratorAttendant",
                                            "KStGenericIteratorAttendant", "PublicPropertyPublisherAttendant"});
    expectCreatedByName<vemo::print::output::pdf::XMLHaruBasePlaceable>(
        {"XMLHaruDruckVerfuegung", "XMLHaruDruckVariableAngaben", "XMLHaruDruckVerfuegungGewSt",
         "XMLHaruDruckGewStErlaeuterungstexte", "XMLHaruDruckVerfuegungGewStZer", "XMLHaruDruckVariableAngabenGewStZer",
         "XMLHaruDruckGewStZerErlaeuterungstexte", "XMLHaruDruckVerfuegungKSt", "XMLHaruDruckErlaeuterungstexte",
         "XMLHaruDruckVerfuegungFein", "XMLHaruDruckUStBearbeitungshinweis"});
}

}  // namespace

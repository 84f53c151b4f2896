#include "print/businesslogic/anmst/attendant/LStAIteratorAttendant.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "print/util/Log.h"

namespace vemo::print::businesslogic::anmst::attendant {
namespace {

struct Bezeichnung {
    std::string_view feldkennung;
    long land;  // the first two of the four digits of a tax-office number
    std::string_view text;
};

constexpr Bezeichnung BEZEICHNUNGEN[] = {
    {"64", 10, "Israelitische Kultussteuer"},
    {"64", 21, "Jüdische Kultussteuer - jh"_latin9},
    {"64", 22, "Jüdische Kultussteuer - jh"_latin9},
    {"64", 26, "Israelitische Kultussteuer Frankfurt - is"},
    {"64", 27, "Jüdische Kultussteuer - is"_latin9},
    {"64", 30, "Israelitische / Jüdische Kultussteuer - is/jh/jd"_latin9},
    {"64", 41, "Jüdische Gemeindesteuer - is"_latin9},
    {"64", 51, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 52, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 53, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 54, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 55, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 56, "Jüdische Kultussteuer - jd"_latin9},
    {"64", 91, "Israelitische Bekenntnissteuer"},
    {"64", 92, "Israelitische Bekenntnissteuer"},
    {"70", 10, "Beiträge zur Arbeitskammer"_latin9},
    {"70", 24, "Arbeiterkammerbeiträge"_latin9},
    {"68", 24, "Beiträge zur Arbeitskammer"_latin9},
    {"68", 27, "Freireligiöse Landesgemeinde Pfalz - fg"_latin9},
};

}  // namespace

void LStAIteratorAttendant::beginField(FormatState* state, FormatTemplateInstanceField* /*instance*/,
                                       DataField* field) {
    Service service;
    if (!getDataSetService(state, service)) {
        PRINT_ERROR("No Data Service found!");
        return;
    }
    const auto* fall = service->getSteuerFall();
    if (!fall) {
        PRINT_ERROR("Steuerfall ist nicht gesetzt!");
        return;
    }
    Variables variables;
    if (!getVariables(state, FormatState::SCOPE_LOCAL, variables)) {
        PRINT_ERROR("No Variables found!");
        return;
    }
    const long land = fall->getFinanzamtsnummer() / 100;
    for (const Bezeichnung& bezeichnung : BEZEICHNUNGEN) {
        if (bezeichnung.land == land && bezeichnung.feldkennung == field->getId()) {
            variables->setStringVariable(PRINT_OUTPUT_FIELD_TEXT, bezeichnung.text);
        }
    }
}

}  // namespace vemo::print::businesslogic::anmst::attendant

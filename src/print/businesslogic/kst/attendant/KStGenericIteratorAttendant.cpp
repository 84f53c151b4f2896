#include "print/businesslogic/kst/attendant/KStGenericIteratorAttendant.h"

#include "print/data/DataField.h"
#include "print/description/xml/XDBase.h"
#include "print/formatting/StateLookup.h"
#include "print/formatting/templates/indexed/FormatTemplateGroup.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"

namespace vemo::print::businesslogic::kst::attendant {
namespace {

using formatting::templates::indexed::FormatTemplateGroup;

bool istHilfsspalte(const FormatTemplateGroup::Child& child) {
    const XDBase& element = *child->getXMLConfigObject();
    return element.getParameterAsString("position") == "1" &&
           element.getParameterAsString("vorlageRef") != "angabe_xfeld";
}

bool hatHilfsspalte(const FormatTemplateGroup& group) {
    for (const auto children = group.getAllChildren(); children->hasNext();) {
        if (istHilfsspalte(children->getNext())) {
            return true;
        }
    }
    return false;
}

}  // namespace

void KStGenericIteratorAttendant::beginField(FormatState* state, FormatTemplateInstanceField* /*instance*/,
                                             DataField* field) {
    PRINT_TRACE("KStGenericIteratorAttendant::beginField");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!formatting::lookUpLocalVariables(state, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    if (field->hasKennzahl() && field->hasSachbereich()) {
        variables->setStringVariable("feld.sb.punkt.kz",
                                     literalText(field->getSachbereich() + "." + field->getKennzahl()));
    }
}

void KStGenericIteratorAttendant::beginMehrfachangabe(FormatState* state,
                                                      FormatTemplateInstanceGroupAbstract* instance) {
    PRINT_TRACE("KStGenericIteratorAttendant::beginMehrfachangabe");
    BaseIntrusivePtr<FormatStateVariables> variables;
    if (!formatting::lookUpLocalVariables(state, variables)) {
        PRINT_TRACE_OMIT_END();
        return;
    }
    const auto* group = dynamic_cast<const FormatTemplateGroup*>(instance->getTemplate());
    if (group && hatHilfsspalte(*group)) {
        variables->setStringVariable(ANREICHERUNG_HAT_HILFSSPALTE, ANREICHERUNG_WERT_JA);
    }
}

}  // namespace vemo::print::businesslogic::kst::attendant

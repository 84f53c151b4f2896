#include "print/description/xml/XDIndexierterBlock.h"

#include <algorithm>

#include "print/util/PrintException.h"
#include "print/util/PrintUtil.h"

namespace vemo::print::description::xml {
namespace {

constexpr std::string_view GENERAL_TAG = "indexierterblock";

struct Shorthand {
    std::string_view tagName;
    XDTagId wrappedTagId;
    std::string_view property;
    vemo_print_basic_type_id_t type;
    const char* event;  // names the handlers, which are mere markers; null keeps those of the document
};

constexpr Shorthand SHORTHANDS[] = {
    {"vordruck", TAG_VORDRUCK, "property.feld.vordruck", BASIC_TYPE_UNSIGNED, "Printout"},
    {"untersachbereich", TAG_UNTERSACHBEREICH, "property.feld.untersachbereich", BASIC_TYPE_UNSIGNED, "SubArea"},
    {"mehrfachblock", TAG_MEHRFACHBLOCK, "property.feld.mzi", BASIC_TYPE_INTEGER, "MZIBlock"},
    {"mzi", TAG_MZI, "property.feld.mzi", BASIC_TYPE_INTEGER, "MZIField"},
    {"statischerinhaltmzi", TAG_STATISCHERINHALTMZI, "property.feld.mzi", BASIC_TYPE_INTEGER, nullptr},
};

}  // namespace

void XDIndexierterBlock::setParameters(Parameters parameters) {
    PRINT_TRACE("XDIndexierterBlock::setParameters");
    if (getTagname() == GENERAL_TAG) {
        wrappedTagId_ = TAG_INDEXIERTERBLOCK;
    } else {
        expandShorthand(parameters);
    }
    XDBaseFormatable::setParameters(std::move(parameters));
    if (!isIndexPropertySetUp()) {
        PRINT_THROW(IncorrectXMLException, "Parameter >%s< wurde nicht gesetzt!", INDEX_PROPERTY);
    }
}

void XDIndexierterBlock::expandShorthand(Parameters& parameters) {
    const Shorthand* shorthand = std::ranges::find(SHORTHANDS, getTagname(), &Shorthand::tagName);
    if (shorthand == std::end(SHORTHANDS)) {
        wrappedTagId_ = TAG_NONE;
        PRINT_THROW(IllegalStateException,
                    "Mapping fuer Tag ID >%d<, Name >%s< auf >XDIndexierterBlock< nicht gefunden", getTagId(),
                    getTagname());
    }
    wrappedTagId_ = shorthand->wrappedTagId;
    parameters[INDEX_PROPERTY] = PrintUtil_buildTypedName(shorthand->property, shorthand->type);
    if (shorthand->event) {
        parameters[BEGIN_HANDLER] = VEmOString("NOTYETSUPPORTED-begin") + shorthand->event;
        parameters[END_HANDLER] = VEmOString("NOTYETSUPPORTED-end") + shorthand->event;
    }
    PRINT_DEBUG("Mapping von >%s< auf >XDIndexierterBlock< war erfolgreich!", getTagname());
    setTagname(GENERAL_TAG);
}

}  // namespace vemo::print::description::xml

/*
 * Settles the references that remain when a text is drawn. DrawnTextLookup asks its two maps in
 * turn and falls back to NoValues, which answers each name that is not kept with an empty text and
 * a WARN. drawnValue runs a variable's value through NoValues too, so that a reference inside a
 * value ends the same way.
 */
#include "print/util/DrawnText.h"

#include <algorithm>

#include "print/util/Log.h"
#include "print/util/StringFormat.h"

namespace vemo::print::util {

namespace {

/// Gives nothing for each name but those that are kept, and says so.
class NoValues final : public StringFormatMap {
public:
    NoValues(VEmOString where, std::span<const std::string_view> kept) : where_(std::move(where)), kept_(kept) {}

    bool getStringEntryFor(std::string_view name, VariableText& value) const override {
        // A kept name is reported as unknown, so that the substitution leaves its reference as
        // written.
        if (std::ranges::find(kept_, name) != kept_.end()) {
            return false;
        }
        PRINT_WARN("Kein Wert fuer ${%s} in %s - an seiner Stelle wird nichts gedruckt", name, where_);
        value = {};
        return true;
    }
    bool hasEntryFor(std::string_view name) const override { return std::ranges::find(kept_, name) == kept_.end(); }

private:
    VEmOString where_;
    // Only a view: the caller's names must outlive this object.
    std::span<const std::string_view> kept_;
};

}  // namespace

VariableText drawnValue(const VariableText& value, std::string_view name, std::span<const std::string_view> kept) {
    if (!StringFormat().hasStartMarker(value)) {
        return value;  // as nearly every text
    }
    const NoValues none(PRINT_MESSAGE("der Variablen >%s<", name), kept);
    VariableText drawn;
    StringFormat().substitute(value, drawn, &none, StringFormat::Escapes::KEEP);
    return drawn;
}

bool DrawnTextLookup::getStringEntryFor(std::string_view name, VariableText& value) const {
    if (values_ && values_->getStringEntryFor(name, value)) {
        value = drawnValue(value, name);
        return true;
    }
    if (verbatim_ && verbatim_->getStringEntryFor(name, value)) {
        return true;
    }
    const VEmOString where = place_.empty() ? PRINT_MESSAGE(">%s<", text_) : PRINT_MESSAGE(">%s< (%s)", text_, place_);
    // With no kept names this returns true for every name, as hasEntryFor promises.
    return NoValues(where, {}).getStringEntryFor(name, value);
}

}  // namespace vemo::print::util

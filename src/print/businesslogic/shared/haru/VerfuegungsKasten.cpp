/*
 * Turns a table of layout entries into a drawn box. byName first pairs attribute names with texts;
 * the constructor then visits the entries and passes each to the matching Kasten primitive,
 * looking its wording up by attribute where it has one.
 */
#include "print/businesslogic/shared/haru/VerfuegungsKasten.h"

#include <algorithm>

namespace vemo::print::businesslogic {
namespace {

// Joins several lambdas into one callable, so that std::visit picks by the type of the entry. A
// new type in Entry that no lambda accepts fails to compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

// The keys are views, so the characters of the names must outlive the map. Surplus names or texts
// are dropped: of three names with two texts, the third gets no entry. A repeated name keeps its
// last text.
VerfuegungsKasten::Texte VerfuegungsKasten::byName(std::span<const std::string_view> names,
                                                   std::initializer_list<VEmOString> texte) {
    Texte byName;
    for (std::size_t i = 0; i < std::min(names.size(), texte.size()); ++i) {
        byName[names[i]] = std::data(texte)[i];
    }
    return byName;
}

VerfuegungsKasten::VerfuegungsKasten(const DruckPosInfo& posInfo, std::span<const layout::Entry> entries,
                                     const Texte& texte)
    : Kasten(posInfo) {
    using namespace layout;
    const auto textOf = [&](std::string_view attribut) {
        const auto found = texte.find(attribut);
        return found == texte.end() ? std::string_view() : found->second;
    };
    const Overloaded draw{
        [&](const Waagerecht& e) { linieWaagerecht(e.x, e.y, e.laenge, e.dicke); },
        [&](const Senkrecht& e) { linieSenkrecht(e.x, e.y, e.laenge, e.dicke); },
        [&](const Checkbox& e) { checkbox(e.x, e.y); },
        [&](const Titel& e) { titel(e.x, e.y, textOf(e.attribut)); },
        [&](const Text& e) { write(e.x, e.y, textOf(e.attribut), e.breite, e.groesse); },
        [&](const Wort& e) { write(e.x, e.y, e.text, e.breite, fontsmall); },
        [&](const Punkt& e) { nummerierterText(e.x, e.y, e.nummer, textOf(e.attribut), e.breite, e.mitCheckbox); },
    };
    for (const Entry& entry : entries) {
        std::visit(draw, entry);
    }
}

}  // namespace vemo::print::businesslogic

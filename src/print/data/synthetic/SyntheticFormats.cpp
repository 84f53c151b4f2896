/*
 * Holds one shared table that maps a letter to a ready-made field format. The constructor fills it
 * through add, and nothing changes it afterwards, so references that get returns stay valid until
 * the program ends.
 */
#include "print/data/synthetic/SyntheticFormats.h"

#include <set>

#include "host/ruduzaziz/FeldFormat.h"

namespace vemo::print::data::synthetic {

/// The letter is the last constructor argument of every format.
template <class Format, class... Args>
void SyntheticFormats::add(char letter, const Args&... args) {
    // add<FeldFormatDatum>('K', "MM") builds FeldFormatDatum("MM", 'K'). emplace keeps an existing
    // entry, so a letter added a second time would have no effect.
    formats_.emplace(VEmOString{letter}, std::make_shared<const Format>(args..., letter));
}

SyntheticFormats::SyntheticFormats() {
    add<FeldFormatDatum>('B', "TT.MM-TT.MM");
    add<FeldFormatDatum>('D', "TT.MM.JJJJ");
    add<FeldFormatDatum>('E', "TT.MM.JJ");
    add<FeldFormatDatum>('T', "TT.MM.");
    add<FeldFormatDatum>('Z', "TT.MM.JJJJ-TT.MM.JJJJ");
    add<FeldFormatDatum>('K', "MM");
    add<FeldFormatDatum>('L', "MMJJ");
    add<FeldFormatDatum>('W', "JJJJ/JJJJ");

    add<FeldFormatZahl>('%', -1, "", 2, -1, -1, 1, 0);
    add<FeldFormatZahl>('F', -1, "OhneVorzeichen", 0, 4, -1, 1, 0);
    add<FeldFormatZahl>('V', -1, "MitVorzeichen", 0, 4, -1, 1, 0);
    add<FeldFormatZahl>('G', -1, "OhneVorzeichen", 0, 0, -1, 0, 0);
    add<FeldFormatZahl>('M', -1, "MitVorzeichen", 0, 0, -1, 0, 0);
    add<FeldFormatZahl>('N', -1, "MitVorzeichen", 0, 0, -1, 1, 0);
    add<FeldFormatZahl>('P', -1, "MitVorzeichen", 2, 0, -1, 1, 0);
    add<FeldFormatZahl>('S', -1, "MitVorzeichen", 2, 0, -1, 0, 0);
    add<FeldFormatZahl>('R', -1, "OhneVorzeichen", 2, 0, -1, 0, 0);

    add<FeldFormatString>('A', 13, "[0-9]{4}0[0-9]{8}");
    add<FeldFormatString>('O', 13, R"(\d+','[1-9][0-9]*','[0-9]{5})");
    // DEFAULT_LETTER names this entry, and get relies on it being there.
    add<FeldFormatString>('C', -1, "");

    add<FeldFormatVordefiniert>('I', -1, "IDNr");
    // Lower-case letters are entries of their own: 'd' and 'e' stand beside 'D' and 'E' above.
    add<FeldFormatVordefiniert>('d', -1, "DATUM_MMJJ");
    add<FeldFormatVordefiniert>('e', -1, "DATUM_TTMMJJ");

    add<FeldFormatJa>('X', "X");
    add<FeldFormatJa>('J', "1");
    add<FeldFormatJaNein>('Y', "1", "2");
    // The set's type is spelled out because a template parameter cannot be deduced from a bare
    // brace list.
    add<FeldFormatEnumeration>('H', std::set<VEmOString>{"Hallo", "Pallo"});
}

const SyntheticFormats* SyntheticFormats::getInstance() {
    // Built on the first call; the language guarantees a single initialisation even when threads
    // call at once.
    static const SyntheticFormats instance;
    return &instance;
}

const FeldProperties::FeldFormatPtr& SyntheticFormats::get(std::string_view letter) const {
    const auto found = formats_.find(letter);
    // The fallback is dereferenced unchecked, so the default letter must be in the table. "x" is
    // not there and gets the format of "C", as does a text of several letters such as "XY".
    return (found != formats_.end() ? found : formats_.find(DEFAULT_LETTER))->second;
}

}  // namespace vemo::print::data::synthetic

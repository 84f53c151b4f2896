#include "print/druck/DruckText.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "host/vemoutil/StringUtil.h"

namespace {

struct Stil {
    float groesse;
    std::int32_t schnitt = DruckText::NORMAL;
    DruckAttribute::Ausrichtung ausrichtung = DruckAttribute::LINKS;
};

constexpr std::int32_t N = DruckText::NORMAL;
constexpr std::int32_t F = DruckText::FETT;
constexpr std::int32_t U = DruckText::UNTERSTRICHEN;
constexpr auto RECHTS = DruckAttribute::RECHTS;

// clang-format off
constexpr Stil STILE[] = {
    /*  1 */ {13, F | U}, {9, F},          {11, F},     {11},            {11},
    /*  6 */ {7},         {15, F},         {15, F | U}, {13, F},         {13},
    /* 11 */ {9, F | U},  {7, N, RECHTS},  {11, F | U}, {11, N, RECHTS}, {9},
    /* 16 */ {9, U},      {8, F},          {11, F},     {2},             {11, U},
    /* 21 */ {10},        {11, F, RECHTS}, {10, F},     {8},             {10, N, RECHTS},
    /* 26 */ {9, F | U},
};
// clang-format on

}  // namespace

DruckText::DruckText(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftSchnitt schnitt,
                     SchriftArt art)
    : DruckText(posInfo, std::move(text), groesse, art, (schnitt & FETT) != 0, (schnitt & UNTERSTRICHEN) != 0,
                (schnitt & KURSIV) != 0, DruckAttribute::LINKS, false) {}

DruckText::DruckText(const DruckPosInfo& posInfo, VEmOString text, VpeId stil)
    : DruckText(posInfo, std::move(text), 10, NORMAL, HELVETICA) {
    setVPE(stil.id);
}

DruckText::DruckText(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftArt art, bool fett,
                     bool unterstreichen, bool kursiv, DruckAttribute::Ausrichtung ausrichtung, bool keinUmbruch,
                     DruckAttribute::RahmenArt rahmen, DruckLinie::LinienArt linienArt, DruckPosition rahmenDicke,
                     DruckFarbe::Farbe farbe, float winkel)
    : DruckGerahmt(posInfo, ausrichtung, rahmen, linienArt, rahmenDicke),
      text_(std::move(text)),
      groesse_(groesse),
      schriftArt_(art),
      fett_(fett),
      unterstreichen_(unterstreichen),
      kursiv_(kursiv),
      keinUmbruch_(keinUmbruch),
      textFarbe_(farbe),
      winkel_(winkel) {}

void DruckText::setBereich(DruckPosition breite, DruckPosition hoehe) {
    posInfo_.setFixeBreite(breite);
    posInfo_.setFixeHoehe(hoehe);
}

bool DruckText::setVPE(std::int32_t id) {
    if (id < 1 || id > std::ssize(STILE)) {
        return false;
    }
    const Stil& stil = STILE[id - 1];
    groesse_ = stil.groesse;
    schriftArt_ = HELVETICA;
    fett_ = (stil.schnitt & FETT) != 0;
    unterstreichen_ = (stil.schnitt & UNTERSTRICHEN) != 0;
    kursiv_ = false;
    setAusrichtung(stil.ausrichtung);
    return true;
}

std::ostream& DruckText::dump(std::ostream& os) const {
    return dumpTyp(DruckAtom::dump(os), "TEXT") << ": " << text_ << '\n';
}

DruckTextFrei::DruckTextFrei(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftArt art, bool fett,
                             bool unterstreichen, bool kursiv, float winkel)
    : DruckText(posInfo, std::move(text), groesse, art, fett, unterstreichen, kursiv, DruckAttribute::LINKS, true) {
    setWinkel(winkel);
}

void DruckTextSeite::suchePlatzhalterIn(std::string_view maskiert) {
    nummerBei_ = maskiert.find(SEITENNUMMER);
    anzahlBei_ = maskiert.find(SEITENGESAMT);
}

VEmOString DruckTextSeite::getTextFuerSeite(std::int32_t nummer, std::int32_t anzahl) const {
    static_assert(SEITENNUMMER.size() == SEITENGESAMT.size());
    using Ersatz = std::pair<std::size_t, std::int32_t>;
    const auto [vorn, hinten] = std::minmax({Ersatz(nummerBei_, nummer), Ersatz(anzahlBei_, anzahl)});

    VEmOString text = getText();
    for (const auto& [stelle, zahl] : {hinten, vorn}) {  // in this order neither moves the other
        if (stelle != VEmOString::npos) {
            text.replace(stelle, SEITENNUMMER.size(), vemo::util::int2String(zahl));
        }
    }
    return text;
}

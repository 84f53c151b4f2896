#include "print/druck/haru/HaruFluss.h"

#include <cmath>
#include <optional>

#include "print/druck/haru/HaruDokument.h"
#include "print/util/Log.h"

namespace vemo::print::druck::haru {
namespace {

constexpr float TOLERANZ = 0.001F;

}  // namespace

void HaruFluss::platziere(std::size_t index) {
    if (!seite_) {
        seite_ = &dokument_.getPage(1);
    }
    HaruElement& element = *elemente_[index];
    const DruckPosInfo& position = element.getPosInfo();
    std::int32_t ziel = verlangteSeite(position.getBedingung());

    HaruBereich platz = seite_->frei.bereich();
    HaruElement::Hoehen hoehen = element.getHoehen(*seite_, platz.hoehe, platz.breite);
    const float hoehe = hoehen.gesamt();
    const float ueberstand = hoehe - (platz.hoehe - benutzteHoehe_);  // what would run off the page here
    if (ziel == seite_->nummer && ueberstand > 0) {
        ziel += umbruchHilft(element, ueberstand) ? 1 : 0;
    } else if (ziel == seite_->nummer && position.getBedingung().zusammenhaengend && !ketteLaeuft_) {
        ziel = seiteDerKette(index, hoehe, platz);
    }
    if (ziel != seite_->nummer) {
        seite_ = &dokument_.getPage(ziel);
        platz = seite_->frei.bereich();
        benutzteHoehe_ = 0;
        seiteHatInhalt_ = false;
        if (element.hatSeitenText()) {  // it shows the number of its own page
            hoehen = element.getHoehen(*seite_, platz.hoehe, platz.breite);
        }
    }

    // The space kept for the element begins at this y; one aligned at its foot or its middle would otherwise draw
    // above it, over what came before or above the page.
    const float oberhalb = element.getHoeheOberhalb(*seite_, platz.hoehe, platz.breite);
    platz.x += punkte(position.getX(), platz.breite);
    platz.y += hoehen.davor + benutzteHoehe_ + oberhalb;
    if (element.hatSeitenText()) {
        seitenTexte_.push_back({index, seite_->nummer, platz, hoehen.element});
    } else {
        zeichne(element, *seite_, platz, hoehen.element);
    }
    benutzteHoehe_ += hoehen.gesamt();
    seiteHatInhalt_ = seiteHatInhalt_ || hoehen.gesamt() > 0;
    // Once a chain has its page, the elements chained to it follow without being weighed again: either they fit, or
    // the chain is longer than a page and flows on.
    ketteLaeuft_ = position.getBedingung().zusammenhaengend;
}

std::int32_t HaruFluss::verlangteSeite(const DruckPosZwangsbedingung& bedingung) const {
    if (bedingung.mindestSeite > seite_->nummer) {
        PRINT_DEBUG("Setze aktuelle Seite %d auf mindestseite %d", seite_->nummer, bedingung.mindestSeite);
        return bedingung.mindestSeite;
    }
    if (bedingung.neueSeite && seiteHatInhalt_) {
        PRINT_DEBUG("Erzwinge Seitenumbruch");
        return seite_->nummer + 1;
    }
    return seite_->nummer;
}

bool HaruFluss::umbruchHilft(HaruElement& element, float ueberstand) const {
    if (seiteHatInhalt_) {
        return true;
    }
    const HaruBereich dort = dokument_.freierBereich(seite_->nummer + 1);
    return element.getGesamtHoehe(*seite_, dort.hoehe, dort.breite) - dort.hoehe < ueberstand;
}

std::int32_t HaruFluss::seiteDerKette(std::size_t index, float hoehe, const HaruBereich& frei) {
    const float rest = frei.hoehe - benutzteHoehe_;
    std::optional<float> naechsteSeite;  // looked up once the chain is longer than the rest of this page
    double summe = hoehe;
    for (std::size_t folgend = index + 1; folgend < elemente_.size(); ++folgend) {
        HaruElement& element = *elemente_[folgend];
        if (element.getPosInfo().getVon() != 0) {
            continue;  // not in the flow
        }
        const DruckPosZwangsbedingung& bedingung = element.getPosInfo().getBedingung();
        if (bedingung.mindestSeite > seite_->nummer) {
            return bedingung.mindestSeite;
        }
        if (bedingung.neueSeite) {
            break;  // an element that begins a page shares it with nothing before it
        }
        summe += element.getGesamtHoehe(*seite_, frei.hoehe, frei.breite);
        if (summe > rest) {
            if (!naechsteSeite) {
                naechsteSeite = dokument_.freierBereich(seite_->nummer + 1).hoehe;
            }
            if (summe > *naechsteSeite) {
                return seite_->nummer;  // the next page does not hold the chain either, so it begins here
            }
        }
        if (!bedingung.zusammenhaengend) {
            break;
        }
    }
    return summe > rest ? seite_->nummer + 1 : seite_->nummer;
}

bool HaruFluss::zeichneSeitenTexte() {
    bool passend = true;
    for (const SeitenText& text : seitenTexte_) {
        HaruElement& element = *elemente_[text.index];
        const HaruSeite& seite = dokument_.getPage(text.seite);
        passend = passend && element.getHoehen(seite, text.platz.hoehe, text.platz.breite).element == text.hoehe;
        zeichne(element, seite, text.platz, text.hoehe);
    }
    seitenTexte_.clear();
    return passend;
}

void HaruFluss::zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz, float berechneteHoehe) {
    const HaruBereich gezeichnet = dokument_.zeichne(element, seite, platz);
    if (std::abs(gezeichnet.hoehe - berechneteHoehe) > TOLERANZ) {
        PRINT_WARN("Fehler bei Berechnung der Elementhoehe!");
        PRINT_DEBUG("Fehler bei Berechnung der Elementhoehe fuer DruckElement: %s",
                    element.getDruckElement().dumpToString());
    }
    if (gezeichnet.y < seite.blatt.y - TOLERANZ) {
        PRINT_ERROR("Ein Element reicht ueber den oberen Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    }
    if (gezeichnet.unten() > seite.blatt.unten() + TOLERANZ) {
        PRINT_ERROR("Ein Element reicht ueber den unteren Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    }
    // A text that does not wrap keeps its length, and one aligned to the right grows to the left.
    if (gezeichnet.x < seite.blatt.x - TOLERANZ || gezeichnet.rechts() > seite.blatt.rechts() + TOLERANZ) {
        PRINT_ERROR("Ein Element reicht ueber den seitlichen Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    }
}

}  // namespace vemo::print::druck::haru

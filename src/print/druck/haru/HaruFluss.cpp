#include "print/druck/haru/HaruFluss.h"

#include <cmath>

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
    if (ziel == seite_->nummer && hoehe > platz.hoehe - benutzteHoehe_) {
        ++ziel;
    } else if (ziel == seite_->nummer && position.getBedingung().zusammenhaengend) {
        ziel = seiteDerKette(index, hoehe, platz);
    }
    if (ziel != seite_->nummer) {
        seite_ = &dokument_.getPage(ziel);
        platz = seite_->frei.bereich();
        benutzteHoehe_ = 0;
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

    if (vorschau_.anfang == index) {
        ++vorschau_.anfang;
        vorschau_.hoehe -= hoehe;
    }
}

std::int32_t HaruFluss::verlangteSeite(const DruckPosZwangsbedingung& bedingung) const {
    if (bedingung.mindestSeite > seite_->nummer) {
        PRINT_DEBUG("Setze aktuelle Seite %d auf mindestseite %d", seite_->nummer, bedingung.mindestSeite);
        return bedingung.mindestSeite;
    }
    if (bedingung.neueSeite) {
        PRINT_DEBUG("Erzwinge Seitenumbruch");
        return seite_->nummer + 1;
    }
    return seite_->nummer;
}

std::int32_t HaruFluss::seiteDerKette(std::size_t index, float hoehe, const HaruBereich& frei) {
    const bool gueltig = vorschau_.anfang == index && vorschau_.ende > index && vorschau_.freieBreite == frei.breite &&
                         vorschau_.freieHoehe == frei.hoehe;
    if (!gueltig) {
        vorschau_ = {index, index + 1, hoehe, frei.breite, frei.hoehe};
    }
    for (; vorschau_.ende < elemente_.size(); ++vorschau_.ende) {
        HaruElement& folgendes = *elemente_[vorschau_.ende];
        const DruckPosZwangsbedingung& bedingung = folgendes.getPosInfo().getBedingung();
        const double summe = vorschau_.hoehe + folgendes.getGesamtHoehe(*seite_, frei.hoehe, frei.breite);
        if (bedingung.mindestSeite > seite_->nummer) {
            return bedingung.mindestSeite;
        }
        if (bedingung.neueSeite || summe > frei.hoehe - benutzteHoehe_) {
            return seite_->nummer + 1;
        }
        if (!bedingung.zusammenhaengend) {
            break;
        }
        vorschau_.hoehe = summe;
    }
    return seite_->nummer;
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

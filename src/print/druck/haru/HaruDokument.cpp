#include "print/druck/haru/HaruDokument.h"

#include <algorithm>
#include <cmath>

#include "print/druck/haru/HaruContainer.h"
#include "print/druck/haru/atome/HaruFiguren.h"
#include "print/druck/haru/atome/HaruText.h"
#include "print/util/PrintException.h"

namespace vemo::print::druck::haru {
namespace {

/// Measuring and drawing recurse, and a table row inside a column nests deeper with every line of the data.
constexpr int MAX_TIEFE = 100;

/// How often a document whose pages depend on its page count is planned at most. The count only grows from one plan
/// to the next, and more than two are needed only where the room of a page number changes the count again.
constexpr int MAX_PLAENE = 8;

constexpr float TOLERANZ = 0.001F;

bool needsPageCount(const HaruElement& element) {
    const DruckPosInfo& position = element.getPosInfo();
    const bool endeBekannt = position.getBis() > 0 || position.getBis() == DruckPosInfoSeite::LETZTE;
    return position.getVon() < 0 || !endeBekannt || element.hatSeitenText();
}

/// What the element covers on a page depends on the page count.
bool zaehltSeiten(const std::unique_ptr<HaruElement>& zeiger) {
    const HaruElement& element = *zeiger;
    const DruckPosInfo& position = element.getPosInfo();
    if (position.getVon() == 0) {
        return element.hatSeitenText();
    }
    return !position.isWasserzeichen() && needsPageCount(element);
}

/// Whether the ink leaves the room of the flow: above or below it, or sideways over a fixed element. Into a side margin
/// it may run, as a text that does not wrap does.
bool ausserhalbDesFlusses(const HaruBereich& gezeichnet, const HaruSeite& seite) {
    const HaruSeite::Grenzen& frei = seite.frei;
    const bool linksBelegt = frei.links > seite.inhalt.links && gezeichnet.x < frei.links - TOLERANZ;
    const bool rechtsBelegt = frei.rechts < seite.inhalt.rechts && gezeichnet.rechts() > frei.rechts + TOLERANZ;
    return gezeichnet.y < frei.oben - TOLERANZ || gezeichnet.unten() > frei.unten + TOLERANZ || linksBelegt ||
           rechtsBelegt;
}

}  // namespace

void HaruDokument::render() {
    for (const auto& druckElement : dokument_.getElemente()) {
        if (auto element = createHaruElement(druckElement.get())) {
            elemente_.push_back(std::move(element));
        }
    }
    if (elemente_.size() < dokument_.getElemente().size()) {
        PRINT_ERROR("ERROR001");
    }
    for (const auto& element : elemente_) {
        if (element->getPosInfo().getVon() != 0) {
            feste_.push_back(element.get());
        }
    }
    plan_.emplace(plane());
    meldeFesteOhneSeite();
    zeichne();
    gliederung_.createOutlines(pdf_, seiten_.empty() ? nullptr : &seiten_.front(), mehrere_);
}

template <class Haru, class Druck>
std::unique_ptr<HaruElement> HaruDokument::createContainer(const Druck& container, int tiefe) {
    if (tiefe >= MAX_TIEFE) {
        PRINT_THROW(IllegalStateException, "Druckelemente sind tiefer als %d Ebenen verschachtelt", MAX_TIEFE);
    }
    auto haru = std::make_unique<Haru>(container);
    for (const auto& kind : container.getElemente()) {
        haru->add(createHaruElement(kind.get(), tiefe + 1));
    }
    return haru;
}

// The most frequent kinds come first.
std::unique_ptr<HaruElement> HaruDokument::createHaruElement(const DruckElement* element, int tiefe) {
    if (const auto* text = dynamic_cast<const DruckText*>(element)) {
        return std::make_unique<HaruText>(*this, *text);
    }
    if (const auto* zeile = dynamic_cast<const DruckZeile*>(element)) {
        return createContainer<HaruZeile>(*zeile, tiefe);
    }
    if (const auto* spalte = dynamic_cast<const DruckSpalte*>(element)) {
        return createContainer<HaruSpalte>(*spalte, tiefe);
    }
    if (const auto* linie = dynamic_cast<const DruckLinie*>(element)) {
        return std::make_unique<HaruLinie>(*linie);
    }
    if (const auto* rechteck = dynamic_cast<const DruckRechteck*>(element)) {
        return std::make_unique<HaruRechteck>(*rechteck);
    }
    if (const auto* box = dynamic_cast<const DruckFliesstextBox*>(element)) {
        return createContainer<HaruFliesstextBox>(*box, tiefe);
    }
    return nullptr;
}

HaruSeite HaruDokument::neueSeite() const {
    constexpr float breite = HaruPdf::A4_BREITE;
    constexpr float hoehe = HaruPdf::A4_HOEHE;
    const DruckDokument::Rand rand = dokument_.getRand();
    const HaruSeite::Grenzen inhalt{punkte(rand.links, breite), punkte(rand.oben, hoehe),
                                    breite - punkte(rand.rechts, breite), hoehe - punkte(rand.unten, hoehe)};
    return {.blatt = {0, 0, breite, hoehe}, .inhalt = inhalt, .frei = inhalt};
}

HaruDokument::Plan HaruDokument::plane() const {
    Plan plan = plane(0);
    if (std::ranges::none_of(elemente_, zaehltSeiten)) {
        return plan;  // the count is the one that the pages end with
    }
    for (int versuch = 1; plan.seitenGesamt != plan.seiten.getSeitenGesamt(); ++versuch) {
        if (versuch == MAX_PLAENE) {
            PRINT_ERROR(
                "Die Seitenanzahl von \"%s\" steht nach %d Versuchen nicht fest - Seitenzahlen koennen falsch sein",
                dokument_.getName(), MAX_PLAENE);
            break;
        }
        plan = plane(plan.seitenGesamt);
    }
    return plan;
}

HaruDokument::Plan HaruDokument::plane(std::int32_t seitenGesamt) const {
    HaruSeitenplan seiten(neueSeite(), feste_, seitenGesamt);
    HaruFluss fluss(elemente_, seiten);
    std::vector<HaruPlatz> plaetze = fluss.plane();
    const std::int32_t seitenAnzahl = std::max({fluss.getSeitenAnzahl(), mindestSeiten(), seitenGesamt});
    return {std::move(seiten), std::move(plaetze), seitenAnzahl};
}

std::int32_t HaruDokument::mindestSeiten() const {
    // A document that holds anything has a page, also where all that it holds is fixed.
    std::int32_t seiten = elemente_.empty() ? 0 : 1;
    for (const HaruElement* element : feste_) {
        const std::int32_t von = element->getPosInfo().getVon();
        const std::int32_t bis = element->getPosInfo().getBis();
        if (bis > 0 && (von < 0 || von <= bis)) {
            seiten = std::max(seiten, bis);  // the pages that it names by their numbers
        }
    }
    return seiten;
}

void HaruDokument::meldeFesteOhneSeite() const {
    if (!nurFeste()) {
        return;  // a range from the end that finds no page in a short document is as it should be
    }
    const std::int32_t seitenGesamt = plan_->seitenGesamt;
    for (const HaruElement* element : feste_) {
        const DruckPosInfo& position = element->getPosInfo();
        const HaruSeitenplan::Seiten seiten = HaruSeitenplan::seitenVon(position, seitenGesamt);
        if (seiten.von < 1 || std::min(seiten.bis, seitenGesamt) < seiten.von) {
            PRINT_ERROR(
                "Ein festes Element des Dokuments \"%s\", das nur feste Elemente hat, steht auf keiner seiner %d "
                "Seiten (Seitenbereich %d bis %d) - es wird nicht gedruckt!",
                dokument_.getName(), seitenGesamt, position.getVon(), position.getBis());
            PRINT_DEBUG("Nicht gedrucktes DruckElement: %s", element->getDruckElement().dumpToString());
        }
    }
}

void HaruDokument::zeichne() {
    auto imFluss = plan_->fluss.begin();
    std::vector<HaruElement*> zurueckgestellt;
    std::vector<const HaruPlatz*> seitenTexte;
    for (const auto& element : elemente_) {
        const DruckPosInfo& position = element->getPosInfo();
        if (position.getVon() == 0) {
            const HaruPlatz& platz = *imFluss++;
            if (element->hatSeitenText()) {
                seitenTexte.push_back(&platz);
            } else {
                zeichneImFluss(*element, platz);
            }
        } else if (needsPageCount(*element)) {
            zurueckgestellt.push_back(element.get());
        } else if (position.getBis() > 0) {
            renderOnPages(*element, position.getVon(), position.getBis());
        } else {
            renderOnPages(*element, position.getVon(), static_cast<std::int32_t>(seiten_.size()));
            statischeElemente_.push_back(element.get());
        }
    }

    const std::int32_t seitenGesamt = plan_->seitenGesamt;
    if (seitenGesamt > 0) {
        getPage(seitenGesamt);  // so that each page text reads the count of pages that exist
    }
    for (HaruElement* element : zurueckgestellt) {
        const HaruSeitenplan::Seiten seiten = HaruSeitenplan::seitenVon(element->getPosInfo(), seitenGesamt);
        renderOnPages(*element, seiten.von, std::min(seiten.bis, seitenGesamt));
    }
    for (const HaruPlatz* platz : seitenTexte) {
        zeichneImFluss(*elemente_[platz->index], *platz);
    }
}

void HaruDokument::zeichneImFluss(HaruElement& element, const HaruPlatz& platz) {
    if (platz.grund == HaruPlatz::Grund::MINDESTSEITE) {
        PRINT_DEBUG("Setze aktuelle Seite %d auf mindestseite %d", platz.vorher, platz.seite);
    } else if (platz.grund == HaruPlatz::Grund::NEUE_SEITE) {
        PRINT_DEBUG("Erzwinge Seitenumbruch");
    }
    const HaruSeite& seite = getPage(platz.seite);
    const HaruBereich gezeichnet = zeichne(element, seite, platz.platz);
    if (std::abs(gezeichnet.hoehe - platz.hoehe) > TOLERANZ) {
        PRINT_WARN("Fehler bei Berechnung der Elementhoehe!");
        PRINT_DEBUG("Fehler bei Berechnung der Elementhoehe fuer DruckElement: %s",
                    element.getDruckElement().dumpToString());
    }
    if (platz.hoehe <= 0) {
        return;  // what draws nothing covers nothing, wherever its spacing has put it
    }
    if (gezeichnet.y < seite.blatt.y - TOLERANZ) {
        PRINT_ERROR("Ein Element reicht ueber den oberen Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    } else if (gezeichnet.unten() > seite.blatt.unten() + TOLERANZ) {
        PRINT_ERROR("Ein Element reicht ueber den unteren Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    } else if (gezeichnet.x < seite.blatt.x - TOLERANZ || gezeichnet.rechts() > seite.blatt.rechts() + TOLERANZ) {
        // A text that does not wrap keeps its length, and one aligned to the right grows to the left.
        PRINT_ERROR("Ein Element reicht ueber den seitlichen Rand von Seite %d hinaus - Inhalt wurde abgeschnitten!",
                    seite.nummer);
    } else if (ausserhalbDesFlusses(gezeichnet, seite)) {
        PRINT_ERROR(
            "Ein Element reicht auf Seite %d ueber den Bereich des Fliesstexts hinaus - es ueberdeckt den Rand oder "
            "ein festes Element!",
            seite.nummer);
    }
}

HaruSeite& HaruDokument::getPage(std::int32_t nummer) {
    pdf_.requireRoomForPages(nummer - static_cast<std::int32_t>(seiten_.size()));
    while (static_cast<std::int32_t>(seiten_.size()) < nummer) {
        HaruSeite seite = plan_->seiten.seite(static_cast<std::int32_t>(seiten_.size()) + 1);
        seite.seitenGesamt = plan_->seitenGesamt;
        seite.page = pdf_.addPage();
        HPDF_Page_Concat(seite.page, 1, 0, 0, 1, 0, seite.blatt.hoehe);  // the origin moves to the top left corner
        seiten_.push_back(seite);
        for (HaruElement* statisch : statischeElemente_) {
            if (statisch->getPosInfo().getVon() <= seite.nummer) {
                renderStaticElement(*statisch, seiten_.back());
            }
        }
    }
    return seiten_[nummer - 1];
}

void HaruDokument::renderOnPages(HaruElement& element, std::int32_t von, std::int32_t bis) {
    if (von < 1 || bis < von) {
        return;
    }
    pdf_.requireRoomForPages(bis - static_cast<std::int32_t>(seiten_.size()));
    for (std::int32_t nummer = von; nummer <= bis; ++nummer) {
        renderStaticElement(element, getPage(nummer));
    }
}

void HaruDokument::renderStaticElement(HaruElement& element, HaruSeite& seite) {
    const DruckPosInfo& position = element.getPosInfo();
    if (!position.isAbsolut() && !position.isRelativ()) {
        PRINT_ERROR("%s", position.isAutomatic() ? "ERROR003" : "ERROR004");
        return;
    }
    zeichne(element, seite, HaruSeitenplan::platzAuf(element, seite));
}

HaruBereich HaruDokument::zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich bereich = element.zeichne(seite, platz);
    pdf_.throwIfFailed();
    gliederung_.registerBookmarkPosition(element.getDruckElement(), seite, bereich.y);
    return bereich;
}

}  // namespace vemo::print::druck::haru

/*
 * Turns one document of the print model into pages of the PDF. render() builds a drawing element
 * for each model element, lets the plan settle pages and places, and then draws by that plan.
 * Elements are known by their index in elemente_; feste_ holds the indexes of the fixed ones, the
 * others flow. zuege() puts both into one drawing order, getPage() creates the pages, and the
 * outline comes last because its bookmarks get their positions while the elements are drawn.
 */
#include "print/druck/haru/HaruDokument.h"

#include <algorithm>
#include <cmath>

#include "host/vemoutil/FormattedString.h"
#include "print/druck/haru/HaruContainer.h"
#include "print/druck/haru/HaruSeitenbereich.h"
#include "print/druck/haru/atome/HaruFiguren.h"
#include "print/druck/haru/atome/HaruText.h"
#include "print/util/PrintException.h"

namespace vemo::print::druck::haru {
namespace {

/// Measuring and drawing recurse, and a table row inside a column nests deeper with every line of the data.
constexpr int MAX_TIEFE = 100;

}  // namespace

// The order of the steps matters: the indexes in feste_ need the complete elemente_, and the
// reports and the drawing need plan_ and seitenzahl_.
void HaruDokument::render() {
    for (const auto& druckElement : dokument_.getElemente()) {
        if (auto element = createHaruElement(druckElement.get())) {
            elemente_.push_back(std::move(element));
        }
    }
    // Kinds without a drawing element were left out above, so from here on an index in elemente_
    // can be lower than the element's place in the document.
    if (elemente_.size() < dokument_.getElemente().size()) {
        PRINT_ERROR("ERROR001");
    }
    for (std::size_t index = 0; index < elemente_.size(); ++index) {
        if (!HaruSeitenbereich(*elemente_[index]).imFluss()) {
            feste_.push_back(index);
        }
    }
    // Only the margins are checked here; the document is printed all the same.
    if (!elemente_.empty() && neueSeite().inhalt.leer()) {
        PRINT_ERROR(
            "Die Raender des Dokuments \"%s\" lassen keinen Platz fuer den Inhalt - er wird ueber die Raender "
            "gedruckt!",
            dokument_.getName());
    }
    // Read before the first page is added, as ort() counts on from the pages that the PDF already
    // has.
    vorher_ = pdf_.getPageCount();
    plan_.emplace(sucheZahl());
    seitenzahl_ = plan_->seitenGesamt;  // the pages that the PDF has, whether the count held or not
    meldeFesteOhneSeite();
    zeichne();
    gliederung_.createOutlines(pdf_, seiten_.empty() ? nullptr : &seiten_.front(), mehrere_);
}

// Containers at depths 0 to 99 are built, and one at depth 100 throws. Each child is complete,
// with children of its own, before add() takes it, which the page text flag relies on. A null
// child is refused there.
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
    // The cast also matches classes derived from DruckText, so free and page texts end up here
    // too. A subclass that needs its own drawing element has to be tested before this line. A null
    // element fails every cast and gives null.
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

// A blank page with no number, PDF page or canvas yet. The right and lower bounds are positions,
// not widths: margins of 50 on a sheet 600 wide give 50 to 550. `frei` starts as the whole content
// area.
HaruSeite HaruDokument::neueSeite() const {
    constexpr float breite = HaruPdf::A4_BREITE;
    constexpr float hoehe = HaruPdf::A4_HOEHE;
    const DruckDokument::Rand rand = dokument_.getRand();
    const HaruSeite::Grenzen inhalt{punkte(rand.links, breite), punkte(rand.oben, hoehe),
                                    breite - punkte(rand.rechts, breite), hoehe - punkte(rand.unten, hoehe)};
    return {.blatt = {0, 0, breite, hoehe}, .inhalt = inhalt, .frei = inhalt};
}

void HaruDokument::meldeFesteOhneSeite() const {
    if (!nurFeste()) {
        return;  // a range from the end that finds no page in a short document is as it should be
    }
    const std::int32_t seitenGesamt = plan_->seitenGesamt;
    for (const std::size_t index : feste_) {
        const HaruElement* element = elemente_[index].get();
        const HaruSeitenbereich::Seiten seiten = HaruSeitenbereich(*element).seiten(seitenGesamt);
        // With 3 pages, a range of 5 to 8 is reported, because its end is cut to 3 and lies before
        // its start; 2 to 8 is not, since pages 2 and 3 remain.
        if (seiten.von < 1 || std::min(seiten.bis, seitenGesamt) < seiten.von) {
            const DruckPosInfo& position = element->getPosInfo();
            PRINT_ERROR(
                "Ein festes Element des Dokuments \"%s\", das nur feste Elemente hat, steht auf keiner seiner %d "
                "Seiten (Seitenbereich %d bis %d) - es wird nicht gedruckt!",
                dokument_.getName(), seitenGesamt, position.getVon(), position.getBis());
            PRINT_DEBUG("Nicht gedrucktes DruckElement: %s", element->getDruckElement().dumpToString());
        }
    }
}

// Keeps the order of the document. `ohne` may come unsorted, as it is searched from end to end.
// The pointers belong to elemente_ and are valid only as long as their elements stay there.
std::vector<HaruElement*> HaruDokument::feste(std::span<const std::size_t> ohne) const {
    std::vector<HaruElement*> feste;
    for (const std::size_t index : feste_) {
        if (std::ranges::find(ohne, index) == ohne.end()) {
            feste.push_back(elemente_[index].get());
        }
    }
    return feste;
}

// Counts from 1 and compares addresses, because elements left out by render() shift the indexes:
// if the second of three was left out, index 1 is the third element and the result is 3.
int HaruDokument::stelleImDokument(std::size_t index) const {
    const auto& alle = dokument_.getElemente();
    const DruckElement* gesucht = &elemente_[index]->getDruckElement();
    return static_cast<int>(std::ranges::find_if(alle, [gesucht](const auto& e) { return e.get() == gesucht; }) -
                            alle.begin()) +
           1;
}

// The order of the result is the order of drawing, so what comes later lies over what came before.
// Fixed elements that need the page count follow the rest, and flowing ones with page texts come
// at the very end. If 0 flows with a page text, 1 is fixed and needs the count, 2 is fixed and 3
// flows, the order is 2, 3, 1, 0.
std::vector<HaruPlatz> HaruDokument::zuege() const {
    std::vector<HaruPlatz> zuege;
    zuege.reserve(plan_->fluss.size());
    std::vector<std::size_t> spaeter;
    std::vector<const HaruPlatz*> seitenTexte;
    // Gives a fixed element one entry for each page of its range that exists, except the pages on
    // which the plan has it give way. The binary search needs those page numbers in ascending
    // order. The place itself stays unset, as zeichneFest() works it out for each page.
    const auto fest = [&](std::size_t index) {
        const HaruSeitenbereich::Seiten seiten = HaruSeitenbereich(*elemente_[index]).seiten(seitenzahl_);
        const auto weicht = plan_->weicht.find(index);
        for (std::int32_t nummer = std::max(seiten.von, 1); nummer <= std::min(seiten.bis, plan_->seitenGesamt);
             ++nummer) {
            if (weicht == plan_->weicht.end() || !std::ranges::binary_search(weicht->second, nummer)) {
                HaruPlatz platz;
                platz.index = index;
                platz.seite = nummer;
                zuege.push_back(platz);
            }
        }
    };
    const auto imFluss = [&](const HaruPlatz& platz) {
        // Held back as a pointer into the plan, which does not change while the list is built.
        if (elemente_[platz.index]->hatSeitenText()) {
            seitenTexte.push_back(&platz);
        } else {
            zuege.push_back(platz);
        }
    };
    // The flow in its order, and each fixed element after the flowing ones before it.
    auto fluss = plan_->fluss.begin();
    for (const std::size_t index : feste_) {
        // Relies on ascending indexes both in the flow and in feste_, so one pass merges them:
        // flow 0, 2, 3 and fixed 1, 4 give 0, 1, 2, 3, 4.
        for (; fluss != plan_->fluss.end() && fluss->index < index; ++fluss) {
            imFluss(*fluss);
        }
        if (HaruSeitenbereich(*elemente_[index]).brauchtSeitenzahl()) {
            spaeter.push_back(index);
        } else {
            fest(index);
        }
    }
    // What flows after the last fixed element, or the whole flow if there is none.
    std::for_each(fluss, plan_->fluss.cend(), imFluss);
    std::ranges::for_each(spaeter, fest);
    for (const HaruPlatz* platz : seitenTexte) {
        zuege.push_back(*platz);
    }
    return zuege;
}

void HaruDokument::zeichne() {
    // Creates every planned page first and in order, so that a page on which nothing is drawn
    // exists as well.
    if (plan_->seitenGesamt > 0) {
        getPage(plan_->seitenGesamt);
    }
    for (const HaruPlatz& zug : zuege()) {
        HaruElement& element = *elemente_[zug.index];
        if (HaruSeitenbereich(element).imFluss()) {
            zeichneImFluss(element, zug);
        } else {
            zeichneFest(element, zug);
        }
    }
}

// Page and place were settled by the plan; `grund` only explains in the log why a new page began.
void HaruDokument::zeichneImFluss(HaruElement& element, const HaruPlatz& platz) {
    if (platz.grund == HaruPlatz::Grund::MINDESTSEITE) {
        PRINT_DEBUG("Setze aktuelle Seite %d auf mindestseite %d", platz.vorher, platz.seite);
    } else if (platz.grund == HaruPlatz::Grund::NEUE_SEITE) {
        PRINT_DEBUG("Erzwinge Seitenumbruch");
    }
    const HaruSeite& seite = getPage(platz.seite);
    const HaruBereich gezeichnet = zeichne(element, seite, platz.platz);
    // Drawing has to reach the height that was planned, or the elements below would no longer fit
    // their places. A difference in either direction beyond the tolerance is logged, and the
    // printing goes on.
    if (std::abs(gezeichnet.hoehe - platz.hoehe) > HaruBereich::TOLERANZ) {
        PRINT_WARN("Fehler bei Berechnung der Elementhoehe!");
        PRINT_DEBUG("Fehler bei Berechnung der Elementhoehe fuer DruckElement: %s",
                    element.getDruckElement().dumpToString());
    }
    melde(platz.befund, seite);
}

// Reports what the plan found about a place, at most one message for each; a free place stays
// silent.
void HaruDokument::melde(const HaruBefund& befund, const HaruSeite& seite) const {
    switch (befund.art) {
        case HaruBefund::Art::FREI:
            break;
        case HaruBefund::Art::UEBER_OBEN:
            PRINT_ERROR("Ein Element reicht ueber den oberen Rand von %s hinaus - Inhalt wurde abgeschnitten!",
                        ort(seite));
            break;
        case HaruBefund::Art::UEBER_UNTEN:
            PRINT_ERROR("Ein Element reicht ueber den unteren Rand von %s hinaus - Inhalt wurde abgeschnitten!",
                        ort(seite));
            break;
        case HaruBefund::Art::UEBER_SEITE:
            // A text that does not wrap keeps its length, and one aligned to the right grows to the left.
            PRINT_ERROR("Ein Element reicht ueber den seitlichen Rand von %s hinaus - Inhalt wurde abgeschnitten!",
                        ort(seite));
            break;
        case HaruBefund::Art::UEBERDECKT:
            // Only what lies in a margin and covers no fixed ink runs into the margin alone: a place that the
            // printed pages find on a fixed element, where its plan found none, covers it too.
            if (befund.unterDemFesten >= 0 || !befund.imRand) {
                PRINT_ERROR(
                    "Ein Element reicht auf %s ueber den Bereich des Fliesstexts hinaus - es ueberdeckt ein "
                    "festes Element!",
                    ort(seite));
            } else {
                PRINT_ERROR("Ein Element reicht auf %s ueber den Bereich des Fliesstexts hinaus in den Rand!",
                            ort(seite));
            }
            break;
    }
}

// Counts pages over the whole PDF: page 2 of a document that follows 4 earlier pages is page 6.
// The document is named only when `mehrere_` is set.
VEmOString HaruDokument::ort(const HaruSeite& seite) const {
    const std::int32_t nummer = vorher_ + seite.nummer;
    return mehrere_ ? vemo::util::formatString("Seite %d (Dokument \"%s\")", nummer, dokument_.getName())
                    : vemo::util::formatString("Seite %d", nummer);
}

// Pages count from 1, so `nummer` has to be at least 1, and plan_ has to be set. Missing pages are
// added up to `nummer`: asked for 3 when only 1 exists, it requires room for two and adds 2 and 3.
// A page that exists is returned as it is.
HaruSeite& HaruDokument::getPage(std::int32_t nummer) {
    pdf_.requireRoomForPages(nummer - static_cast<std::int32_t>(seiten_.size()));
    while (static_cast<std::int32_t>(seiten_.size()) < nummer) {
        HaruSeite seite = plan_->seiten.seite(static_cast<std::int32_t>(seiten_.size()) + 1);
        seite.seitenGesamt = seitenzahl_;
        seite.page = pdf_.addPage();
        // Only the origin moves, not the direction of the axes: y still grows upwards in the PDF,
        // so a point 100 below the top edge has the y -100.
        HPDF_Page_Concat(seite.page, 1, 0, 0, 1, 0, seite.blatt.hoehe);  // the origin moves to the top left corner
        // The page keeps a pointer to its canvas, so papier_ must not move its elements when it
        // grows.
        seite.leinwand = &papier_.emplace_back(seite.page);
        seiten_.push_back(seite);
    }
    return seiten_[nummer - 1];
}

void HaruDokument::zeichneFest(HaruElement& element, const HaruPlatz& platz) {
    const DruckPosInfo& position = element.getPosInfo();
    // An element with neither kind of position has no place to be drawn at, so it is reported and
    // skipped, once for each page it was listed for.
    if (!position.isAbsolut() && !position.isRelativ()) {
        PRINT_ERROR("%s", position.isAutomatic() ? "ERROR003" : "ERROR004");
        return;
    }
    const HaruSeite& seite = getPage(platz.seite);
    zeichne(element, seite, HaruSeitenplan::platzAuf(element, seite));
}

// Flowing and fixed elements both pass through here, so each gets its bookmark position. An error
// in the PDF is raised right after the element that was being drawn, before a position is
// registered for it. The position is the top of what was really drawn, not of the place it was
// given.
HaruBereich HaruDokument::zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich bereich = element.zeichne(seite, platz);
    pdf_.throwIfFailed();
    gliederung_.registerBookmarkPosition(element.getDruckElement(), seite, bereich.y);
    return bereich;
}

}  // namespace vemo::print::druck::haru

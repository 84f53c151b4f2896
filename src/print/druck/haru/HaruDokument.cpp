#include "print/druck/haru/HaruDokument.h"

#include <algorithm>

#include "print/druck/haru/HaruContainer.h"
#include "print/druck/haru/HaruFluss.h"
#include "print/druck/haru/atome/HaruFiguren.h"
#include "print/druck/haru/atome/HaruText.h"
#include "print/util/PrintException.h"

namespace vemo::print::druck::haru {
namespace {

/// Measuring and drawing recurse, and a table row inside a column nests deeper with every line of the data.
constexpr int MAX_TIEFE = 100;

/// How often a document whose flow shows the page count is laid out before the layout that is kept. One more than one
/// is needed only where the room of the page numbers changes the count again.
constexpr int MAX_PROBEN = 3;

bool zeigtSeitenzahlImFluss(const std::unique_ptr<HaruElement>& element) {
    return element->getPosInfo().getVon() == 0 && element->hatSeitenText();
}

bool needsPageCount(const HaruElement& element) {
    const DruckPosInfo& position = element.getPosInfo();
    const bool endeBekannt = position.getBis() > 0 || position.getBis() == DruckPosInfoSeite::LETZTE;
    return position.getVon() < 0 || !endeBekannt || element.hatSeitenText();
}

}  // namespace

HaruDokument::HaruDokument(HaruFile& fonts, const DruckDokument& dokument, bool mehrere, std::int32_t seitenGesamt,
                           bool probe)
    : fonts_(fonts),
      pdf_(fonts.getHaruPdf()),
      dokument_(dokument),
      mehrere_(mehrere),
      probe_(probe),
      erwarteteSeiten_(seitenGesamt),
      gliederung_(dokument) {}

std::int32_t HaruDokument::getSeitenGesamt() const {
    return std::max(erwarteteSeiten_, getSeitenAnzahl());
}

bool HaruDokument::layout() {
    for (const auto& druckElement : dokument_.getElemente()) {
        if (auto element = createHaruElement(druckElement.get())) {
            elemente_.push_back(std::move(element));
        }
    }
    if (elemente_.size() < dokument_.getElemente().size()) {
        PRINT_ERROR("ERROR001");
    }
    if (!probe_ && std::ranges::any_of(elemente_, zeigtSeitenzahlImFluss)) {
        erwarteteSeiten_ = zaehleSeiten();
    }
    const bool passend = layoutElements();
    gliederung_.createOutlines(pdf_, seiten_.empty() ? nullptr : &seiten_.front(), mehrere_);
    return passend;
}

std::int32_t HaruDokument::zaehleSeiten() const {
    const util::QuietLog quiet;  // the layout that is kept says it all
    std::int32_t seiten = 0;
    for (int probe = 0; probe < MAX_PROBEN; ++probe) {
        HaruPdf pdf;
        HaruFile fonts(pdf);
        HaruDokument layout(fonts, dokument_, mehrere_, seiten, true);
        const bool passend = layout.layout();
        seiten = layout.getSeitenAnzahl();
        if (passend) {
            break;
        }
    }
    return seiten;
}

template <class Haru, class Druck>
std::unique_ptr<HaruElement> HaruDokument::createContainer(const Druck& container, int tiefe) {
    if (tiefe >= MAX_TIEFE) {
        PRINT_THROW(IllegalStateException, "Druckelemente sind tiefer als %d Ebenen verschachtelt", MAX_TIEFE);
    }
    auto haru = std::make_unique<Haru>(*this, container);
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

HaruSeite& HaruDokument::getPage(std::int32_t nummer) {
    pdf_.requireRoomForPages(nummer - getSeitenAnzahl());
    while (getSeitenAnzahl() < nummer) {
        createPage();
    }
    return seiten_[nummer - 1];
}

void HaruDokument::createPage() {
    const HPDF_Page page = pdf_.addPage();
    const float breite = HPDF_Page_GetWidth(page);
    const float hoehe = HPDF_Page_GetHeight(page);
    HPDF_Page_Concat(page, 1, 0, 0, 1, 0, hoehe);  // the origin moves to the top left corner

    const DruckDokument::Rand rand = dokument_.getRand();
    const HaruSeite::Grenzen inhalt{punkte(rand.links, breite), punkte(rand.oben, hoehe),
                                    breite - punkte(rand.rechts, breite), hoehe - punkte(rand.unten, hoehe)};
    seiten_.push_back({getSeitenAnzahl() + 1, page, {0, 0, breite, hoehe}, inhalt, inhalt});

    for (Statisch& statisch : statischeElemente_) {
        if (statisch.element->getPosInfo().getVon() <= getSeitenAnzahl()) {
            statisch.belegt = renderStaticElement(*statisch.element, seiten_.back());
        }
    }
}

HaruBereich HaruDokument::freierBereich(std::int32_t nummer) const {
    if (nummer <= getSeitenAnzahl()) {
        return seiten_[nummer - 1].frei.bereich();
    }
    HaruSeite neue = seiten_.back();
    neue.frei = neue.inhalt;
    for (const Statisch& statisch : statischeElemente_) {
        if (statisch.belegt && statisch.element->getPosInfo().getVon() <= nummer) {
            neue.belege(*statisch.belegt);
        }
    }
    return neue.frei.bereich();
}

bool HaruDokument::layoutElements() {
    HaruFluss fluss(*this, elemente_);
    std::vector<HaruElement*> zurueckgestellt;
    for (std::size_t index = 0; index < elemente_.size(); ++index) {
        HaruElement& element = *elemente_[index];
        const DruckPosInfo& position = element.getPosInfo();
        if (position.getVon() == 0) {
            fluss.platziere(index);
        } else if (needsPageCount(element)) {
            zurueckgestellt.push_back(&element);
        } else if (position.getBis() > 0) {
            renderOnPages(element, position.getVon(), position.getBis());
        } else {
            statischeElemente_.push_back({&element, renderOnPages(element, position.getVon(), getSeitenAnzahl())});
        }
    }

    erwarteteSeiten_ = 0;
    const auto vonVorn = [this](std::int32_t seite) { return seite < 0 ? seite + getSeitenAnzahl() + 1 : seite; };
    for (HaruElement* element : zurueckgestellt) {
        renderOnPages(*element, vonVorn(element->getPosInfo().getVon()), vonVorn(element->getPosInfo().getBis()));
    }
    return fluss.zeichneSeitenTexte();
}

std::optional<HaruBereich> HaruDokument::renderOnPages(HaruElement& element, std::int32_t von, std::int32_t bis) {
    std::optional<HaruBereich> belegt;
    if (von < 1 || bis < von) {
        return belegt;
    }
    pdf_.requireRoomForPages(bis - getSeitenAnzahl());
    for (std::int32_t nummer = von; nummer <= bis; ++nummer) {
        belegt = renderStaticElement(element, getPage(nummer));
    }
    return belegt;
}

std::optional<HaruBereich> HaruDokument::renderStaticElement(HaruElement& element, HaruSeite& seite) {
    const DruckPosInfo& position = element.getPosInfo();
    if (!position.isAbsolut() && !position.isRelativ()) {
        PRINT_ERROR("%s", position.isAutomatic() ? "ERROR003" : "ERROR004");
        return std::nullopt;
    }
    HaruBereich platz = position.isAbsolut() ? seite.blatt : seite.inhalt.bereich();
    platz.x += punkte(position.getX(), platz.breite);
    platz.y += punkte(position.getY(), platz.hoehe);

    const HaruBereich belegt = zeichne(element, seite, platz);
    if (position.isWasserzeichen()) {
        return std::nullopt;
    }
    seite.belege(belegt);
    return belegt;
}

HaruBereich HaruDokument::zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich bereich = element.zeichne(seite, platz);
    pdf_.throwIfFailed();
    gliederung_.registerBookmarkPosition(element.getDruckElement(), seite, bereich.y);
    return bereich;
}

}  // namespace vemo::print::druck::haru

#include "print/druck/haru/HaruDokument.h"

#include <algorithm>
#include <cmath>

#include <hpdf_consts.h>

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

/// How many plans the search for a page count makes at most. It doubles its step, and a document has at most
/// HPDF_LIMIT_MAX_ARRAY pages, so it needs far fewer.
constexpr int MAX_PLAENE = 64;

constexpr float TOLERANZ = 0.001F;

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
        if (!HaruSeitenbereich(*element).imFluss()) {
            feste_.push_back(element.get());
        }
    }
    if (!elemente_.empty() && neueSeite().inhalt.leer()) {
        PRINT_ERROR(
            "Die Raender des Dokuments \"%s\" lassen keinen Platz fuer den Inhalt - er wird ueber die Raender "
            "gedruckt!",
            dokument_.getName());
    }
    vorher_ = pdf_.getPageCount();
    plan_.emplace(plane());
    seitenzahl_ = plan_->seitenGesamt;  // the pages that the PDF has, whether the count held or not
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

HaruDokument::Plan HaruDokument::plane() {
    Plan plan = plane(0);
    if (!zaehltSeiten()) {
        return plan;  // the count is the one that the pages end with
    }
    const std::int32_t erste = std::max(plan.seitenGesamt, 1);
    plan = plane(erste);
    if (plan.abweichung() == 0) {
        return plan;  // as the flow alone has it, which is nearly always so
    }
    if (plan.abweichung() < 0) {
        return suche(0, std::move(plan));
    }
    // More pages give the flow more room where fixed elements stand on all pages but the last few. The step doubles
    // for as long as the pages that the plan lacks grow fewer; where they do not, no count holds.
    std::int32_t zuWenig = erste;
    std::int64_t schritt = plan.abweichung();
    Plan bester = std::move(plan);
    for (int versuch = 2; versuch < MAX_PLAENE; ++versuch, schritt *= 2) {
        const std::int64_t anzahl = zuWenig + schritt;
        if (anzahl > HPDF_LIMIT_MAX_ARRAY) {
            break;
        }
        Plan naechster = plane(static_cast<std::int32_t>(anzahl));
        if (naechster.abweichung() <= 0) {
            return suche(zuWenig, std::move(naechster));
        }
        if (naechster.abweichung() >= bester.abweichung()) {
            break;
        }
        zuWenig = static_cast<std::int32_t>(anzahl);
        bester = std::move(naechster);
    }
    return ohneSeitenzahl(bester);
}

HaruDokument::Plan HaruDokument::suche(std::int32_t zuWenig, Plan oben) {
    std::int32_t genug = oben.seiten.getSeitenGesamt();
    for (int versuch = 0; genug - zuWenig > 1 && versuch < MAX_PLAENE; ++versuch) {
        const std::int32_t mitte = zuWenig + (genug - zuWenig) / 2;
        Plan plan = plane(mitte);
        if (plan.abweichung() > 0) {
            zuWenig = mitte;
        } else {
            genug = mitte;
            oben = std::move(plan);
        }
    }
    if (oben.abweichung() < 0) {
        // The fewest pages that are enough end with fewer still: the count that they end with may hold.
        Plan kleiner = plane(oben.seitenGesamt);
        if (kleiner.abweichung() == 0) {
            oben = std::move(kleiner);
        }
    }
    return oben.abweichung() == 0 ? std::move(oben) : ohneSeitenzahl(oben);
}

HaruDokument::Plan HaruDokument::ohneSeitenzahl(const Plan& naechster) {
    // Where an element counted from the end stands depends on the count; kept clear of on every page on which it may
    // stand, it stands clear of the flow on those of the count that the plan ends with. Page texts may still change
    // the count by their length, which a few plans settle.
    constexpr int plaene = 3;
    Plan plan = plane(naechster.seitenGesamt, true);
    for (int versuch = 1; versuch < plaene && plan.abweichung() != 0; ++versuch) {
        plan = plane(plan.seitenGesamt, true);
    }
    sieheFesteNach(plan);
    PRINT_ERROR(
        "Fuer das Dokument \"%s\" haelt keine Seitenanzahl: der Umbruch fuer %d Seiten endet mit %d Seiten - der "
        "Fliesstext haelt sich von Elementen, deren Seiten vom Ende zaehlen, auf jeder Seite fern, auf der sie stehen "
        "koennen; es wird fuer %d Seiten gedruckt",
        dokument_.getName(), naechster.seiten.getSeitenGesamt(), naechster.seitenGesamt, plan.seitenGesamt);
    return plan;
}

HaruDokument::Plan HaruDokument::plane(std::int32_t seitenGesamt, bool jedeZahl) {
    HaruSeitenplan seiten(neueSeite(), feste_, seitenGesamt, jedeZahl);
    HaruFluss fluss(elemente_, seiten);
    std::vector<HaruPlatz> plaetze = fluss.plane();
    std::int32_t seitenAnzahl = std::max(fluss.getSeitenAnzahl(), mindestSeiten());
    // What stands on the last page makes it exist; kept clear of on every page, it stands on the last of the flow.
    if (!jedeZahl &&
        std::ranges::any_of(feste_, [](const HaruElement* e) { return HaruSeitenbereich(*e).stehtAufDerLetzten(); })) {
        seitenAnzahl = std::max(seitenAnzahl, seitenGesamt);
    }
    return {std::move(seiten), std::move(plaetze), seitenAnzahl};
}

bool HaruDokument::zaehltSeiten() const {
    return std::ranges::any_of(elemente_,
                               [](const auto& element) { return HaruSeitenbereich(*element).zaehltSeiten(); });
}

std::int32_t HaruDokument::mindestSeiten() const {
    // A document that holds anything has a page, also where all that it holds is fixed.
    std::int32_t seiten = elemente_.empty() ? 0 : 1;
    for (const HaruElement* element : feste_) {
        seiten = std::max(seiten, HaruSeitenbereich(*element).benannteSeiten());
    }
    return seiten;
}

void HaruDokument::sieheFesteNach(Plan& plan) {
    HaruSeitenplan gedruckt(neueSeite(), feste_, plan.seitenGesamt);
    HaruTinte tinte;
    for (HaruPlatz& platz : plan.fluss) {
        HaruBefund& befund = platz.befund;
        if (befund.art != HaruBefund::Art::UEBERDECKT || befund.imRand) {
            continue;
        }
        tinte.clear();
        elemente_[platz.index]->zeichne(gedruckt.seite(platz.seite).mit(tinte), platz.platz);
        if (!gedruckt.aufFesterTinte(platz.seite, tinte.flecken())) {
            befund = {};
        }
    }
}

void HaruDokument::meldeFesteOhneSeite() const {
    if (!nurFeste()) {
        return;  // a range from the end that finds no page in a short document is as it should be
    }
    const std::int32_t seitenGesamt = plan_->seitenGesamt;
    for (const HaruElement* element : feste_) {
        const HaruSeitenbereich::Seiten seiten = HaruSeitenbereich(*element).seiten(seitenGesamt);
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

std::vector<HaruPlatz> HaruDokument::zuege() const {
    std::vector<HaruPlatz> zuege;
    zuege.reserve(plan_->fluss.size());
    std::vector<std::size_t> spaeter;
    std::vector<const HaruPlatz*> seitenTexte;
    const auto fest = [&](std::size_t index) {
        const HaruSeitenbereich::Seiten seiten = HaruSeitenbereich(*elemente_[index]).seiten(seitenzahl_);
        for (std::int32_t nummer = std::max(seiten.von, 1); nummer <= std::min(seiten.bis, plan_->seitenGesamt);
             ++nummer) {
            HaruPlatz platz;
            platz.index = index;
            platz.seite = nummer;
            zuege.push_back(platz);
        }
    };
    auto imFluss = plan_->fluss.begin();
    for (std::size_t index = 0; index < elemente_.size(); ++index) {
        const HaruSeitenbereich bereich(*elemente_[index]);
        if (bereich.imFluss()) {
            const HaruPlatz& platz = *imFluss++;
            if (elemente_[index]->hatSeitenText()) {
                seitenTexte.push_back(&platz);
            } else {
                zuege.push_back(platz);
            }
        } else if (bereich.brauchtSeitenzahl()) {
            spaeter.push_back(index);
        } else {
            fest(index);
        }
    }
    std::ranges::for_each(spaeter, fest);
    for (const HaruPlatz* platz : seitenTexte) {
        zuege.push_back(*platz);
    }
    return zuege;
}

void HaruDokument::zeichne() {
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
    melde(platz.befund, seite);
}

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
            if (befund.unterDemFesten >= 0) {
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

VEmOString HaruDokument::ort(const HaruSeite& seite) const {
    const std::int32_t nummer = vorher_ + seite.nummer;
    return mehrere_ ? vemo::util::formatString("Seite %d (Dokument \"%s\")", nummer, dokument_.getName())
                    : vemo::util::formatString("Seite %d", nummer);
}

HaruSeite& HaruDokument::getPage(std::int32_t nummer) {
    pdf_.requireRoomForPages(nummer - static_cast<std::int32_t>(seiten_.size()));
    while (static_cast<std::int32_t>(seiten_.size()) < nummer) {
        HaruSeite seite = plan_->seiten.seite(static_cast<std::int32_t>(seiten_.size()) + 1);
        seite.seitenGesamt = seitenzahl_;
        seite.page = pdf_.addPage();
        HPDF_Page_Concat(seite.page, 1, 0, 0, 1, 0, seite.blatt.hoehe);  // the origin moves to the top left corner
        seite.leinwand = &papier_.emplace_back(seite.page);
        seiten_.push_back(seite);
    }
    return seiten_[nummer - 1];
}

void HaruDokument::zeichneFest(HaruElement& element, const HaruPlatz& platz) {
    const DruckPosInfo& position = element.getPosInfo();
    if (!position.isAbsolut() && !position.isRelativ()) {
        PRINT_ERROR("%s", position.isAutomatic() ? "ERROR003" : "ERROR004");
        return;
    }
    const HaruSeite& seite = getPage(platz.seite);
    zeichne(element, seite, HaruSeitenplan::platzAuf(element, seite));
}

HaruBereich HaruDokument::zeichne(HaruElement& element, const HaruSeite& seite, const HaruBereich& platz) {
    const HaruBereich bereich = element.zeichne(seite, platz);
    pdf_.throwIfFailed();
    gliederung_.registerBookmarkPosition(element.getDruckElement(), seite, bereich.y);
    return bereich;
}

}  // namespace vemo::print::druck::haru

// How the layout of a document finds its page count.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <hpdf_consts.h>

#include "host/vemoutil/FormattedString.h"
#include "print/druck/haru/HaruDokument.h"
#include "print/druck/haru/HaruSeitenbereich.h"
#include "print/util/PrintException.h"

namespace vemo::print::druck::haru {
namespace {

/// "1-4, 6": pages in their order, runs of them by their ends.
std::string alsFolge(const std::vector<std::int32_t>& seiten) {
    std::string folge;
    for (std::size_t von = 0; von < seiten.size();) {
        std::size_t bis = von;
        while (bis + 1 < seiten.size() && seiten[bis + 1] == seiten[bis] + 1) {
            ++bis;
        }
        folge += (folge.empty() ? "" : ", ") + std::to_string(seiten[von]);
        if (bis > von) {
            folge += "-" + std::to_string(seiten[bis]);
        }
        von = bis + 1;
    }
    return folge;
}

}  // namespace

HaruDokument::Plan HaruDokument::sucheZahl() {
    Plan plan = plane(0);
    if (!zaehltSeiten()) {
        return plan;  // the count is the one that the pages end with
    }
    const std::int32_t erste = std::max(plan.seitenGesamt, 1);
    plan = plane(erste);
    if (plan.abweichung() == 0) {
        return wenigerSeiten(std::move(plan));  // as the flow alone has it, which is nearly always so
    }
    if (plan.abweichung() < 0) {
        return suche(0, std::move(plan));
    }
    // More pages give the flow more room where fixed elements stand on all pages but the last few, and none where they
    // stand on the pages before the end. Planned for more pages, the flow ends no earlier: a count between one and the
    // count that its plan ends with cannot hold. And each page more that a plan is made for adds at most one to the
    // pages that it ends with, so that the pages that it lacks never grow with the count: where a count lacks none,
    // every count above it lacks none either, and the smallest that lacks none is found by halving. The pages that a
    // plan lacks shrink by about as much from one plan to the next as from the plan before, which gives the next count
    // to try; where they do not shrink, the step doubles. No count holds where a plan lacks pages and so does every
    // plan for more pages (mitteBleibtLeer), or where a PDF would need more pages than it can have; the plan that lacks
    // the fewest, of the fewest pages, comes nearest.
    Plan unten = std::move(plan);  // the highest count tried that lacks pages
    std::optional<Plan> davor;     // the one tried before it
    Plan bester = unten;
    std::int64_t schritt = unten.abweichung();
    while (unten.seiten.getSeitenGesamt() < HPDF_LIMIT_MAX_ARRAY) {
        const std::int32_t zuWenig = unten.seiten.getSeitenGesamt();
        std::int64_t anzahl = zuWenig + schritt;
        if (davor && davor->abweichung() > unten.abweichung()) {
            // As the last two plans show it, the pages that a plan lacks shrink by this much for each page more.
            const std::int64_t mehr = zuWenig - davor->seiten.getSeitenGesamt();
            const std::int64_t weniger = davor->abweichung() - unten.abweichung();
            anzahl = zuWenig + (unten.abweichung() * mehr + weniger - 1) / weniger;
        } else if (davor) {
            schritt *= 2;
            anzahl = zuWenig + schritt;
        }
        anzahl = std::clamp<std::int64_t>(std::max<std::int64_t>(anzahl, unten.seitenGesamt), zuWenig + 1,
                                          HPDF_LIMIT_MAX_ARRAY);
        Plan naechster = plane(static_cast<std::int32_t>(anzahl));
        if (naechster.abweichung() <= 0) {
            return suche(std::max(zuWenig, std::min(unten.seitenGesamt, naechster.seiten.getSeitenGesamt()) - 1),
                         std::move(naechster));
        }
        if (naechster.abweichung() < bester.abweichung()) {
            bester = naechster;
        }
        if (mitteBleibtLeer(naechster)) {
            break;
        }
        davor = std::move(unten);
        unten = std::move(naechster);
    }
    return ohneSeitenzahl(bester);
}

HaruDokument::Plan HaruDokument::wenigerSeiten(Plan haelt, std::int32_t haeltNicht) {
    // The flow without the elements counted from the end may need more pages than with them: an element that no page
    // holds goes on to the next page where that leaves more of it room, and stays where the next page is one of the
    // last, which such an element takes room of. A count below may hold then, and the smallest that holds is taken,
    // also below the count that the search over the count finds, whose halving takes counts below a plan's end for
    // lacking pages. The walk is short: the plans for a count and for the one below it lay the flow alike up to the
    // pages that ranges counted from the end name differently for them, and each count further down holds only where
    // the last pages take the flow of one page more before them; it stops at the first count that does not hold.
    const bool vomEnde = std::ranges::any_of(
        feste_, [this](std::size_t index) { return HaruSeitenbereich(*elemente_[index]).zaehltVomEnde(); });
    while (vomEnde && haelt.seitenGesamt > std::max({mindestSeiten(), 1, haeltNicht + 1})) {
        Plan weniger = plane(haelt.seitenGesamt - 1);
        if (weniger.abweichung() != 0) {
            break;
        }
        haelt = std::move(weniger);
    }
    return haelt;
}

bool HaruDokument::mitteBleibtLeer(const Plan& plan) const {
    // Past the last page that a range or a constraint names from the front, and before the first that a range names
    // from the end, every page is like the one before it. Where the flow passes one of those pages by, as what comes
    // next fits none of them, it passes every such page by, and the plan for one page more is this plan with one such
    // page more: it lacks as many pages, and so does every plan after it.
    const std::int32_t seitenGesamt = plan.seiten.getSeitenGesamt();
    std::int32_t vorn = 0;
    std::int32_t hinten = seitenGesamt + 1;
    for (const auto& element : elemente_) {
        const DruckPosInfo& position = element->getPosInfo();
        const std::int32_t von = position.getVon();
        const std::int32_t bis = position.getBis();
        vorn = std::max({vorn, position.getBedingung().mindestSeite, von, bis});
        if (von < 0) {
            hinten = std::min(hinten, seitenGesamt + 1 + von);
        }
        if (bis < 0 && bis != DruckPosInfoSeite::LETZTE) {
            hinten = std::min(hinten, seitenGesamt + 2 + bis);  // the page after the last on which it stands
        }
    }
    std::int32_t bisher = 0;  // the last page that holds flow so far
    for (const HaruPlatz& platz : plan.fluss) {
        if (std::max(bisher, vorn) + 1 < std::min(platz.seite, hinten)) {
            return true;
        }
        bisher = std::max(bisher, platz.seite);
    }
    return false;
}

HaruDokument::Plan HaruDokument::suche(std::int32_t zuWenig, Plan oben) {
    std::int32_t genug = oben.seiten.getSeitenGesamt();
    std::int32_t geplant = 0;  // the highest count planned here that lacks pages
    while (genug - zuWenig > 1) {
        const std::int32_t mitte = zuWenig + (genug - zuWenig) / 2;
        Plan plan = plane(mitte);
        if (plan.abweichung() > 0) {
            // Nearly always no count below the one that this plan ends with holds either; where one just below the
            // count found does, wenigerSeiten takes it.
            zuWenig = std::clamp(plan.seitenGesamt - 1, mitte, genug - 1);
            geplant = std::max(geplant, mitte);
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
    return oben.abweichung() == 0 ? wenigerSeiten(std::move(oben), geplant) : ohneSeitenzahl(oben);
}

HaruDokument::Plan HaruDokument::ohneSeitenzahl(const Plan& naechster) {
    // Where an element counted from the end stands depends on the count; kept clear of on every page on which it may
    // stand, it stands clear of the flow on those of the count that the plan ends with. Page texts may still change
    // the count by their length, which a few plans settle.
    const auto planeFuerJedeZahl = [&](std::span<const std::size_t> ohne) {
        constexpr int plaene = 3;
        Plan plan = plane(naechster.seitenGesamt, {.jedeZahl = true, .ohne = ohne});
        for (int versuch = 1; versuch < plaene && plan.abweichung() != 0; ++versuch) {
            plan = plane(plan.seitenGesamt, {.jedeZahl = true, .ohne = ohne});
        }
        weicheDemFluss(plan);
        return plan;
    };
    Plan plan = planeFuerJedeZahl({});
    if (!plan.weicht.empty()) {
        // Where the flow meets such an element even so, it found no place clear of it, and so none clear of what else
        // stands there either. It is laid out without keeping clear of those elements, which yield where it meets them.
        std::vector<std::size_t> ohne;
        std::ranges::transform(plan.weicht, std::back_inserter(ohne), [](const auto& weicht) { return weicht.first; });
        plan = planeFuerJedeZahl(ohne);
    }
    std::string weichen;
    for (const auto& [index, seiten] : plan.weicht) {
        const DruckPosInfo& position = elemente_[index]->getPosInfo();
        std::vector<std::int32_t> imPdf;
        std::ranges::transform(seiten, std::back_inserter(imPdf),
                               [this](std::int32_t seite) { return vorher_ + seite; });
        weichen += vemo::util::formatString("%s Element %d (Seitenbereich %d bis %d) auf Seite %s",
                                            weichen.empty() ? ":" : ";", stelleImDokument(index), position.getVon(),
                                            position.getBis(), alsFolge(imPdf));
    }
    PRINT_ERROR(
        "Fuer das Dokument \"%s\" haelt keine Seitenanzahl: der Umbruch fuer %d Seiten endet mit %d Seiten - es wird "
        "fuer %d Seiten gedruckt, und der Fliesstext haelt sich von Elementen, deren Seiten vom Ende zaehlen, auf jeder "
        "Seite fern, auf der sie stehen koennen; wo er sie dennoch trifft, werden sie nicht gedruckt%s",
        dokument_.getName(), naechster.seiten.getSeitenGesamt(), naechster.seitenGesamt, plan.seitenGesamt,
        weichen.empty() ? " - das ist nirgends der Fall" : weichen);
    return plan;
}

HaruDokument::Plan HaruDokument::plane(std::int32_t seitenGesamt, const Planung& wie) {
    HaruSeitenplan seiten(neueSeite(), feste(wie.ohne), seitenGesamt, wie.jedeZahl);
    HaruFluss fluss(elemente_, seiten);
    std::vector<HaruPlatz> plaetze = fluss.plane();
    std::int32_t seitenAnzahl = std::max(fluss.getSeitenAnzahl(), mindestSeiten());
    // What stands on the last page makes it exist; kept clear of on every page, it stands on the last of the flow.
    if (!wie.jedeZahl && std::ranges::any_of(feste_, [this](std::size_t index) {
            return HaruSeitenbereich(*elemente_[index]).stehtAufDerLetzten();
        })) {
        seitenAnzahl = std::max(seitenAnzahl, seitenGesamt);
    }
    return {std::move(seiten), std::move(plaetze), seitenAnzahl, fluss.getSeitenAnzahl(), {}};
}

void HaruDokument::weicheDemFluss(Plan& plan) {
    HaruSeitenplan gedruckt(neueSeite(), feste(), plan.seitenGesamt);
    std::map<const HaruElement*, std::size_t> indexVon;
    for (const std::size_t index : feste_) {
        indexVon[elemente_[index].get()] = index;
    }
    HaruTinte tinte;
    for (HaruPlatz& platz : plan.fluss) {
        HaruBefund& befund = platz.befund;
        tinte.clear();
        elemente_[platz.index]->zeichne(gedruckt.seite(platz.seite).mit(tinte), platz.platz);
        bool bleibtUeberdeckt = false;
        for (const HaruElement* fest : gedruckt.festeUnter(platz.seite, tinte.flecken())) {
            if (HaruSeitenbereich(*fest).zaehltVomEnde()) {
                std::vector<std::int32_t>& seiten = plan.weicht[indexVon.at(fest)];
                const auto stelle = std::ranges::lower_bound(seiten, platz.seite);
                if (stelle == seiten.end() || *stelle != platz.seite) {
                    seiten.insert(stelle, platz.seite);
                }
            } else {
                bleibtUeberdeckt = true;
            }
        }
        if (bleibtUeberdeckt && befund.frei()) {
            befund.art = HaruBefund::Art::UEBERDECKT;
        } else if (!bleibtUeberdeckt && befund.art == HaruBefund::Art::UEBERDECKT && !befund.imRand) {
            befund = {};
        }
    }
}

bool HaruDokument::zaehltSeiten() const {
    return std::ranges::any_of(elemente_,
                               [](const auto& element) { return HaruSeitenbereich(*element).zaehltSeiten(); });
}

std::int32_t HaruDokument::mindestSeiten() const {
    // A document that holds anything has a page, also where all that it holds is fixed.
    std::int32_t seiten = elemente_.empty() ? 0 : 1;
    for (const std::size_t index : feste_) {
        seiten = std::max(seiten, HaruSeitenbereich(*elemente_[index]).benannteSeiten());
    }
    return seiten;
}

}  // namespace vemo::print::druck::haru

// How the layout of a document finds its page count.
#include <algorithm>

#include <hpdf_consts.h>

#include "print/druck/haru/HaruDokument.h"
#include "print/druck/haru/HaruSeitenbereich.h"
#include "print/util/PrintException.h"

namespace vemo::print::druck::haru {
namespace {

/// How many plans the search for a page count makes at most. It doubles its step, and a document has at most
/// HPDF_LIMIT_MAX_ARRAY pages, so it needs far fewer.
constexpr int MAX_PLAENE = 64;

}  // namespace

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
    HaruSeitenplan seiten(neueSeite(), feste(), seitenGesamt, jedeZahl);
    HaruFluss fluss(elemente_, seiten);
    std::vector<HaruPlatz> plaetze = fluss.plane();
    std::int32_t seitenAnzahl = std::max(fluss.getSeitenAnzahl(), mindestSeiten());
    // What stands on the last page makes it exist; kept clear of on every page, it stands on the last of the flow.
    if (!jedeZahl && std::ranges::any_of(feste_, [this](std::size_t index) {
            return HaruSeitenbereich(*elemente_[index]).stehtAufDerLetzten();
        })) {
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
    for (const std::size_t index : feste_) {
        seiten = std::max(seiten, HaruSeitenbereich(*elemente_[index]).benannteSeiten());
    }
    return seiten;
}

void HaruDokument::sieheFesteNach(Plan& plan) {
    HaruSeitenplan gedruckt(neueSeite(), feste(), plan.seitenGesamt);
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

}  // namespace vemo::print::druck::haru

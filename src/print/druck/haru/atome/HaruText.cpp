/*
 * Measures a text, wraps it where it is too wide, and draws it line by line with its underlines
 * and frame. Width, band and drawing all pass through vorbereiten(), which fills the measurements
 * that lege() and its helpers then read. The wrapped lines are kept between calls, and an empty
 * list of them means that the text is drawn as one line. To find how far a turned text reaches,
 * the same lege() that draws it on the page is run on a recording canvas.
 */
#include "print/druck/haru/atome/HaruText.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/vemoutil/StringUtil.h"
#include "print/druck/haru/HaruDokument.h"
#include "print/druck/haru/HaruLeinwand.h"
#include "print/druck/haru/atome/HaruFiguren.h"
#include "print/util/Log.h"
#include "print/util/PrintableText.h"

namespace vemo::print::druck::haru {
namespace {

/// A line can break on either side of any other character. Amounts such as "1.234,56€" are one word.
bool isWordCharacter(char c) {
    // In Latin-9 each of these characters is a single byte, so one `char` can be looked up among
    // them.
    constexpr std::string_view others = "ÄÖÜäöüß()[]{}:.,§²³€"_latin9;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || vemo::util::isDigit(c) ||
           others.find(c) != std::string_view::npos;
}

/// The length of the next line, at least 1, when the first `fitting` characters fit.
std::size_t findBreak(std::string_view text, std::size_t fitting) {
    // At least one character is taken even when none fits, or umbrechen() would never finish.
    // `text` must not be empty, as the upper bound would then lie below the lower one.
    const std::size_t end = std::clamp<std::size_t>(fitting, 1, text.size());
    if (end == text.size() || !isWordCharacter(text[end])) {
        return end;
    }
    // Go back to the start of the word that the limit cuts. For "Hallo Welt" with 7 fitting, index
    // 7 is inside "Welt", so the break moves back to 6 and the line is "Hallo " with its blank.
    std::size_t wordStart = end;
    while (wordStart > 0 && isWordCharacter(text[wordStart - 1])) {
        --wordStart;
    }
    // A word that begins the line and is too long for it is cut at the limit.
    return wordStart > 0 ? wordStart : end;
}

const HPDF_BYTE* bytesOf(std::string_view text) {
    return reinterpret_cast<const HPDF_BYTE*>(text.data());
}

/// libharu would drop all that follows a NUL, and a line has no room for a tab or a line break.
bool isDrawable(std::string_view text) {
    return std::ranges::none_of(text,
                                [](char c) { return util::isUnprintable(c) || c == '\t' || c == '\n' || c == '\r'; });
}

/// The text as it is measured and drawn.
VEmOString drawable(VEmOString text) {
    return isDrawable(text) ? text : util::printableText(text, util::TabsAndBreaks::AS_BLANK);
}

}  // namespace

HaruText::HaruText(HaruDokument& dokument, const DruckText& text)
    : dokument_(dokument), text_(text), seitenText_(text.getTyp() == DruckAtom::TEXT_SEITE) {}

float HaruText::getBreite(const HaruSeite& seite, float refBreite) {
    vorbereiten(seite, refBreite);
    return breite_;
}

HaruBand HaruText::getBand(const HaruSeite& seite, float /*refHoehe*/, float refBreite) {
    vorbereiten(seite, refBreite);
    return band_;
}

HaruElement::Vertikal HaruText::getVertikal() const {
    // UNTEN wins when both flags are set, and with neither the text hangs from the top.
    if (text_.getAusrichtung() & DruckAttribute::UNTEN) {
        return Vertikal::UNTEN;
    }
    return text_.getAusrichtung() & DruckAttribute::MITTE ? Vertikal::MITTE : Vertikal::OBEN;
}

float HaruText::breiteVon(std::string_view zeichen) const {
    const HPDF_TextWidth width = HPDF_Font_TextWidth(font_, bytesOf(zeichen), static_cast<HPDF_UINT>(zeichen.size()));
    // Font widths are in thousandths of the font size: a width of 2500 at size 12 is 30 points.
    return static_cast<float>(width.width) * text_.getGroesse() / 1000;
}

void HaruText::vorbereiten(const HaruSeite& seite, float refBreite) {
    // The missing font marks the first call. Later calls return early, except for a page text
    // whose page number or page count has changed.
    if (!font_) {
        font_ = dokument_.getFont(text_.getSchriftart(), text_.isFett(), text_.isKursiv());
        const HPDF_Box box = HPDF_Font_GetBBox(font_);
        ascent_ = box.top * text_.getGroesse() / 1000;
        descent_ = box.bottom * text_.getGroesse() / 1000;
        if (!seitenText_ && !isDrawable(text_.getText())) {
            gezeichnet_ = drawable(text_.getText());
        }
    } else if (!seitenText_ || (nummer_ == seite.nummer && anzahl_ == seite.seitenGesamt)) {
        return;
    }
    if (seitenText_) {
        nummer_ = seite.nummer;
        anzahl_ = seite.seitenGesamt;
        // The cast relies on the type that the constructor tested for `seitenText_`.
        gezeichnet_ = drawable(static_cast<const DruckTextSeite&>(text_).getTextFuerSeite(nummer_, anzahl_));
    }

    // The horizontal margin refers to the text's own width where it has one, while the spacings
    // and the vertical margin refer to the ascent.
    const float breite = text_.getBreite().isNull() ? refBreite : punkte(text_.getBreite(), refBreite);
    davor_ = punkte(text_.getPlatzDavor(), ascent_);
    dazwischen_ = punkte(text_.getPlatzDazwischen(), ascent_);
    randVertikal_ = punkte(text_.getRand(), ascent_);
    randHorizontal_ = punkte(text_.getRand(), breite);
    band_ = {};
    if (inhalt().empty()) {
        return;
    }

    const float verfuegbar = breite - 2 * randHorizontal_;
    const float danach = punkte(text_.getPlatzDanach(), ascent_);
    zeilen_.clear();
    breite_ = breiteVon(inhalt());
    if (breite_ <= verfuegbar || text_.getKeinUmbruch()) {
        hoehe_ = davor_ + zeilenHoehe() + danach + 2 * randVertikal_;
    } else {
        // One gap is taken off in advance, because umbrechen() adds a gap with every line. Three
        // lines of 10 with gaps of 2 give -2 + 3 * 12 = 34, which is three lines and two gaps.
        hoehe_ = davor_ + danach + 2 * randVertikal_ - dazwischen_;
        umbrechen(verfuegbar);
    }
    band_ = band(getVertikal(), hoehe_);
    // This must follow the wrapping, since lege() reads the lines and the height. Laying the text
    // at y 0 gives an extent relative to its place, as the band needs it.
    if (istGedreht()) {  // it reaches as far as its turned lines do
        HaruTinte tinte;
        lege(seite.mit(tinte), {0, 0, refBreite, 0});
        const HaruBereich gedreht = tinte.umrissDerOrte();
        band_.umfasse(gedreht.y, gedreht.unten());
    }
}

void HaruText::umbrechen(float verfuegbar) {
    breite_ = 0;
    for (std::string_view rest = inhalt(); !rest.empty();) {
        // libharu is asked only how many characters fit, without its own word wrap; findBreak()
        // chooses the break.
        const HPDF_UINT passend = HPDF_Font_MeasureText(font_, bytesOf(rest), static_cast<HPDF_UINT>(rest.size()),
                                                        verfuegbar, text_.getGroesse(), 0, 0, HPDF_FALSE, nullptr);
        const std::string_view zeile = rest.substr(0, findBreak(rest, passend));
        breite_ = std::max(breite_, breiteVon(zeile));
        hoehe_ += dazwischen_ + zeilenHoehe();
        zeilen_.push_back(vemo::util::trimRight(zeile, " "));
        // Blanks at the break are skipped so that the next line doesn't begin with them. If only
        // blanks remain, the search finds nothing and the minimum removes the whole rest, which
        // ends the loop.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', zeile.size()), rest.size()));
    }
}

HaruBereich HaruText::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    PRINT_TRACE("HaruText::zeichne");
    vorbereiten(seite, platz.breite);
    return lege(seite, platz);
}

HaruBereich HaruText::lege(const HaruSeite& seite, const HaruBereich& platz) {
    HaruLeinwand& leinwand = *seite.leinwand;
    leinwand.setTextColour(text_.getTextFarbe());
    // The band's top shifts the area according to the vertical alignment.
    HaruBereich flaeche{platz.x, platz.y + band(getVertikal(), hoehe_).oben, breite_, hoehe_};
    const float fixeBreite = punkte(text_.getBreite(), platz.breite);
    float grundlinie = ersteGrundlinie(flaeche.y);
    const auto zeile = [&](const VEmOString& inhalt, float zeilenBreite) {
        const float start = anfang(zeilenBreite, platz.x, fixeBreite);
        leinwand.showText(font_, text_.getGroesse(), inhalt, start + einzug(), grundlinie, text_.getWinkel());
        unterstreiche(leinwand, start + einzug(), grundlinie, zeilenBreite);
        // The start is returned without the indent, so the area reported for the text includes its
        // margin.
        return start;
    };

    if (zeilen_.empty()) {
        flaeche.x = zeile(inhalt(), breite_);
    }
    for (const VEmOString& text : zeilen_) {
        // The area begins at the leftmost line, which matters when lines of different widths are
        // centred or right-aligned.
        flaeche.x = std::min(flaeche.x, zeile(text, breiteVon(text)));
        grundlinie += dazwischen_ + zeilenHoehe();
    }
    zeichneRahmen(seite, platz, flaeche);
    return flaeche;
}

float HaruText::ersteGrundlinie(float oben) const {
    // With `oben` 100, an ascent of 9, 2 before the text and a margin of 3, the baseline is at
    // 114, or at 111 for MITTE.
    return oben + ascent_ + davor_ + (getVertikal() == Vertikal::MITTE ? 0 : randVertikal_);
}

bool HaruText::istGedreht() const {
    const float winkel = text_.getWinkel();
    // An angle that is NaN or infinite counts as unturned here.
    return winkel != 0 && std::isfinite(winkel);
}

float HaruText::anfang(float zeilenBreite, float x, float fixeBreite) const {
    // From x 10 within a width of 100, a line of 60 begins at 50 when right-aligned, at 30 when
    // centred and otherwise at 10. A line wider than `fixeBreite` begins left of x in the first
    // two cases.
    if (text_.getAusrichtung() & DruckAttribute::RECHTS) {
        return x + (fixeBreite - zeilenBreite);
    }
    if (text_.getAusrichtung() & DruckAttribute::ZENTRIERT) {
        return x + (fixeBreite - zeilenBreite) / 2;
    }
    return x;
}

float HaruText::einzug() const {
    if (text_.getAusrichtung() & DruckAttribute::RECHTS) {
        // The margin lies on the right here, so the characters move left.
        return -randHorizontal_;
    }
    return text_.getAusrichtung() & DruckAttribute::ZENTRIERT ? 0 : randHorizontal_;
}

// Underlines are drawn unturned.
void HaruText::unterstreiche(HaruLeinwand& leinwand, float x, float grundlinie, float zeilenBreite) const {
    if (!text_.isUnterstreichen()) {
        return;
    }
    // The descent is negative, so the underline lies below the baseline: a descent of -4 puts it 2
    // lower with a pen of 0.8.
    const float y = grundlinie - descent_ / 2;
    leinwand.setPen(-descent_ / 5, DruckLinie::DURCHGEZOGEN, text_.getTextFarbe());
    leinwand.addLine(x, y, x + zeilenBreite, y);
    leinwand.stroke();
}

void HaruText::zeichneRahmen(const HaruSeite& seite, const HaruBereich& platz, const HaruBereich& bereich) const {
    if (text_.getRahmen() == DruckAttribute::KEIN_RAHMEN || inhalt().empty()) {
        return;
    }
    HaruBereich rechteck = text_.getRahmen() & DruckAttribute::GERAHMT ? bereich : platz;
    // A width set on the text overrides the horizontal extent of either rectangle, so the frame
    // doesn't shrink to short lines.
    if (!text_.getBreite().isNull()) {
        rechteck.x = platz.x;
        rechteck.breite = punkte(text_.getBreite(), platz.breite);
    }
    HaruRahmen(text_).zeichne(seite, rechteck);
}

}  // namespace vemo::print::druck::haru

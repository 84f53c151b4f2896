#include "print/druck/haru/atome/HaruText.h"

#include <algorithm>
#include <cmath>

#include "host/vemoutil/StringUtil.h"
#include "print/druck/haru/HaruDokument.h"
#include "print/druck/haru/atome/HaruFiguren.h"
#include "print/util/Log.h"
#include "print/util/PrintableText.h"

namespace vemo::print::druck::haru {
namespace {

/// A line can break on either side of any other character. Amounts such as "1.234,56€" are one word.
bool isWordCharacter(char c) {
    constexpr std::string_view others = "ÄÖÜäöüß()[]{}:.,§²³€"_latin9;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || vemo::util::isDigit(c) ||
           others.find(c) != std::string_view::npos;
}

/// The length of the next line, at least 1, when the first `fitting` characters fit.
std::size_t findBreak(std::string_view text, std::size_t fitting) {
    const std::size_t end = std::clamp<std::size_t>(fitting, 1, text.size());
    if (end == text.size() || !isWordCharacter(text[end])) {
        return end;
    }
    std::size_t wordStart = end;
    while (wordStart > 0 && isWordCharacter(text[wordStart - 1])) {
        --wordStart;
    }
    return wordStart > 0 ? wordStart : end;
}

const HPDF_BYTE* bytesOf(std::string_view text) {
    return reinterpret_cast<const HPDF_BYTE*>(text.data());
}

/// libharu would drop all that follows a NUL, and a line has no room for a tab or a line break.
bool isDrawable(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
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

float HaruText::getHoehe(const HaruSeite& seite, float /*refHoehe*/, float refBreite) {
    vorbereiten(seite, refBreite);
    return hoehe_;
}

HaruElement::Vertikal HaruText::getVertikal() const {
    if (text_.getAusrichtung() & DruckAttribute::UNTEN) {
        return Vertikal::UNTEN;
    }
    return text_.getAusrichtung() & DruckAttribute::MITTE ? Vertikal::MITTE : Vertikal::OBEN;
}

float HaruText::breiteVon(std::string_view zeichen) const {
    const HPDF_TextWidth width = HPDF_Font_TextWidth(font_, bytesOf(zeichen), static_cast<HPDF_UINT>(zeichen.size()));
    return static_cast<float>(width.width) * text_.getGroesse() / 1000;
}

void HaruText::vorbereiten(const HaruSeite& seite, float refBreite) {
    if (!font_) {
        font_ = dokument_.getFont(text_.getSchriftart(), text_.isFett(), text_.isKursiv());
        const HPDF_Box box = HPDF_Font_GetBBox(font_);
        ascent_ = box.top * text_.getGroesse() / 1000;
        descent_ = box.bottom * text_.getGroesse() / 1000;
        if (!seitenText_ && !isDrawable(text_.getText())) {
            gezeichnet_ = drawable(text_.getText());
        }
    } else if (!seitenText_ || (nummer_ == seite.nummer && anzahl_ == dokument_.getSeitenGesamt())) {
        return;
    }
    if (seitenText_) {
        nummer_ = seite.nummer;
        anzahl_ = dokument_.getSeitenGesamt();
        gezeichnet_ = drawable(static_cast<const DruckTextSeite&>(text_).getTextFuerSeite(nummer_, anzahl_));
    }

    const float breite = text_.getBreite().isNull() ? refBreite : punkte(text_.getBreite(), refBreite);
    davor_ = punkte(text_.getPlatzDavor(), ascent_);
    dazwischen_ = punkte(text_.getPlatzDazwischen(), ascent_);
    randVertikal_ = punkte(text_.getRand(), ascent_);
    randHorizontal_ = punkte(text_.getRand(), breite);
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
        hoehe_ = davor_ + danach + 2 * randVertikal_ - dazwischen_;
        umbrechen(verfuegbar);
    }
}

void HaruText::umbrechen(float verfuegbar) {
    breite_ = 0;
    for (std::string_view rest = inhalt(); !rest.empty();) {
        const HPDF_UINT passend = HPDF_Font_MeasureText(font_, bytesOf(rest), static_cast<HPDF_UINT>(rest.size()),
                                                        verfuegbar, text_.getGroesse(), 0, 0, HPDF_FALSE, nullptr);
        const std::string_view zeile = rest.substr(0, findBreak(rest, passend));
        breite_ = std::max(breite_, breiteVon(zeile));
        hoehe_ += dazwischen_ + zeilenHoehe();
        zeilen_.push_back(vemo::util::trimRight(zeile, " "));
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', zeile.size()), rest.size()));
    }
}

HaruBereich HaruText::zeichne(const HaruSeite& seite, const HaruBereich& platz) {
    PRINT_TRACE("HaruText::zeichne");
    vorbereiten(seite, platz.breite);
    seite.setTextColour(text_.getTextFarbe());

    const Vertikal vertikal = getVertikal();
    HaruBereich bereich{platz.x, platz.y - oberhalb(vertikal, hoehe_), breite_, hoehe_};
    const float fixeBreite = punkte(text_.getBreite(), platz.breite);
    float grundlinie = bereich.y + ascent_ + davor_ + (vertikal == Vertikal::MITTE ? 0 : randVertikal_);

    if (zeilen_.empty()) {
        bereich.x = zeichneZeile(seite, inhalt(), breite_, platz.x, fixeBreite, grundlinie);
        PRINT_DEBUG("Benutze Rahmen: %d", text_.getRahmen());
    }
    for (const VEmOString& zeile : zeilen_) {
        bereich.x = std::min(bereich.x, zeichneZeile(seite, zeile, breiteVon(zeile), platz.x, fixeBreite, grundlinie));
        grundlinie += dazwischen_ + zeilenHoehe();
    }
    zeichneRahmen(seite, platz, bereich);
    return bereich;
}

float HaruText::zeichneZeile(const HaruSeite& seite, const VEmOString& zeile, float zeilenBreite, float x,
                             float fixeBreite, float grundlinie) const {
    float einzug = randHorizontal_;
    if (text_.getAusrichtung() & DruckAttribute::RECHTS) {
        x += fixeBreite - zeilenBreite;
        einzug = -randHorizontal_;
    } else if (text_.getAusrichtung() & DruckAttribute::ZENTRIERT) {
        x += (fixeBreite - zeilenBreite) / 2;
        einzug = 0;
    }
    schreibe(seite, zeile, x + einzug, grundlinie);
    if (text_.isUnterstreichen()) {
        const float y = grundlinie - descent_ / 2;
        seite.setPen(-descent_ / 5);
        seite.addLine(x + einzug, y, x + einzug + zeilenBreite, y);
        seite.stroke();
    }
    return x;
}

void HaruText::schreibe(const HaruSeite& seite, const VEmOString& zeile, float x, float grundlinie) const {
    HPDF_Page_BeginText(seite.page);
    HPDF_Page_SetFontAndSize(seite.page, font_, text_.getGroesse());
    if (const float winkel = text_.getWinkel(); winkel != 0 && std::isfinite(winkel)) {
        const float bogen = winkel / 180 * 3.1415925F;
        const float cos = std::cos(bogen);
        const float sin = std::sin(bogen);
        HPDF_Page_SetTextMatrix(seite.page, cos, sin, -sin, cos, x, -grundlinie);
    } else {
        HPDF_Page_MoveTextPos(seite.page, x, -grundlinie);
    }
    HPDF_Page_ShowText(seite.page, zeile.c_str());
    HPDF_Page_EndText(seite.page);
}

void HaruText::zeichneRahmen(const HaruSeite& seite, const HaruBereich& platz, const HaruBereich& bereich) const {
    if (text_.getRahmen() == DruckAttribute::KEIN_RAHMEN || inhalt().empty()) {
        return;
    }
    HaruBereich rechteck = text_.getRahmen() & DruckAttribute::GERAHMT ? bereich : platz;
    if (!text_.getBreite().isNull()) {
        rechteck.x = platz.x;
        rechteck.breite = punkte(text_.getBreite(), platz.breite);
    }
    HaruRahmen(text_).zeichne(seite, rechteck);
}

}  // namespace vemo::print::druck::haru

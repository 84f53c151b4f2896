#pragma once

#include <optional>
#include <vector>

#include "print/druck/DruckText.h"
#include "print/druck/haru/HaruElement.h"

namespace vemo::print::druck::haru {

class HaruDokument;
class HaruLeinwand;

/// Breaks a text into lines and draws them.
///
/// The text is measured once, so the reference width of the first call decides where it breaks. Only a page text is
/// measured again, for each page number and page count.
class HaruText : public HaruElement {
public:
    HaruText(HaruDokument& dokument, const DruckText& text);

    const DruckElement& getDruckElement() const override { return text_; }
    HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) override;
    float getBreite(const HaruSeite& seite, float refBreite) override;
    /// A turned text reaches as far as its turned lines do.
    HaruBand getBand(const HaruSeite& seite, float refHoehe, float refBreite) override;
    Vertikal getVertikal() const override;
    bool hatSeitenText() const override { return seitenText_; }
    bool isText() const override { return true; }

private:
    void vorbereiten(const HaruSeite& seite, float refBreite);
    void umbrechen(float verfuegbar);
    /// Draws the text at `platz` and returns its area. It is called after vorbereiten() has measured the text for
    /// that page.
    HaruBereich lege(const HaruSeite& seite, const HaruBereich& platz);

    const VEmOString& inhalt() const { return gezeichnet_ ? *gezeichnet_ : text_.getText(); }
    float breiteVon(std::string_view zeichen) const;
    float zeilenHoehe() const { return ascent_ - descent_; }
    /// Where the first baseline lies when the text's area begins at `oben`.
    float ersteGrundlinie(float oben) const;
    bool istGedreht() const;

    /// Where the line's area begins when it is aligned within `fixeBreite` from `x`.
    float anfang(float zeilenBreite, float x, float fixeBreite) const;
    /// Where the line's first character begins from there.
    float einzug() const;
    void unterstreiche(HaruLeinwand& leinwand, float x, float grundlinie, float zeilenBreite) const;
    void zeichneRahmen(const HaruSeite& seite, const HaruBereich& platz, const HaruBereich& bereich) const;

    HaruDokument& dokument_;
    const DruckText& text_;
    const bool seitenText_;

    HPDF_Font font_ = nullptr;  // null until the text has been measured
    std::int32_t nummer_ = 0;
    std::int32_t anzahl_ = 0;
    std::optional<VEmOString> gezeichnet_;  // the text as it is drawn, where that is not the element's own
    std::vector<VEmOString> zeilen_;        // empty when the text is not wrapped

    float ascent_ = 0;
    float descent_ = 0;  // negative
    float breite_ = 0;
    float hoehe_ = 0;
    HaruBand band_;
    float davor_ = 0;
    float dazwischen_ = 0;
    float randVertikal_ = 0;
    float randHorizontal_ = 0;
};

}  // namespace vemo::print::druck::haru

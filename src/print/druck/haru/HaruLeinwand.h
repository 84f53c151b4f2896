// What the elements of a page draw on: the page of the PDF, or a recorder of the ink that they would put there.
#pragma once

#include <vector>

#include <hpdf.h>

#include "host/vemoutil/VEmOString.h"
#include "print/druck/haru/HaruSeite.h"

namespace vemo::print::druck::haru {

/// The drawing operations of the elements. Lengths are points; y runs down from the top edge of the page.
class HaruLeinwand {
public:
    virtual ~HaruLeinwand() = default;

    virtual void setTextColour(DruckFarbe::Farbe farbe) = 0;
    /// The pen holds for the lines and rectangles that follow; stroke() draws them.
    virtual void setPen(float dicke, DruckLinie::LinienArt art, DruckFarbe::Farbe farbe) = 0;
    virtual void addLine(float x1, float y1, float x2, float y2) = 0;
    virtual void addRectangle(const HaruBereich& rechteck) = 0;
    virtual void stroke() = 0;
    /// One line of text whose baseline begins at `x`, `grundlinie`, turned by `winkel` degrees counterclockwise.
    virtual void showText(HPDF_Font font, float groesse, const VEmOString& zeile, float x, float grundlinie,
                          float winkel) = 0;
};

/// Draws on a page of the PDF, whose origin has been moved to its top left corner.
class HaruPapier final : public HaruLeinwand {
public:
    explicit HaruPapier(HPDF_Page page) : page_(page) {}

    void setTextColour(DruckFarbe::Farbe farbe) override;
    void setPen(float dicke, DruckLinie::LinienArt art, DruckFarbe::Farbe farbe) override;
    void addLine(float x1, float y1, float x2, float y2) override;
    void addRectangle(const HaruBereich& rechteck) override;
    void stroke() override { HPDF_Page_Stroke(page_); }
    void showText(HPDF_Font font, float groesse, const VEmOString& zeile, float x, float grundlinie,
                  float winkel) override;

private:
    HPDF_Page page_;
};

/// Records where the ink of what is drawn goes, and draws nothing. Each stroked path leaves one blot: a line with its
/// pen, a rectangle with all that it encloses and its pen. Each line of text leaves one, the box of its glyphs from the
/// font's top to its bottom. Each blot has a place too, where the layout puts it: a rectangle without the half of its
/// pen that lies outside it, anything else as it is inked.
class HaruTinte final : public HaruLeinwand {
public:
    void setTextColour(DruckFarbe::Farbe /*farbe*/) override {}
    void setPen(float dicke, DruckLinie::LinienArt /*art*/, DruckFarbe::Farbe /*farbe*/) override { dicke_ = dicke; }
    void addLine(float x1, float y1, float x2, float y2) override;
    void addRectangle(const HaruBereich& rechteck) override;
    void stroke() override;
    void showText(HPDF_Font font, float groesse, const VEmOString& zeile, float x, float grundlinie,
                  float winkel) override;

    /// In the order in which they were drawn.
    const std::vector<HaruBereich>& flecken() const { return flecken_; }
    /// The places of the blots, in the same order.
    const std::vector<HaruBereich>& orte() const { return orte_; }
    bool leer() const { return flecken_.empty(); }
    /// The area that all blots lie in. Empty where nothing was drawn.
    HaruBereich umriss() const { return umriss(flecken_); }
    /// The area that the places of all blots lie in.
    HaruBereich umrissDerOrte() const { return umriss(orte_); }
    /// Forgets what was drawn, and keeps the room for what comes.
    void clear();

private:
    static HaruBereich umriss(const std::vector<HaruBereich>& bereiche);
    void umfasse(const HaruBereich& flaeche, const HaruBereich& ort);
    void legeAb(const HaruBereich& fleck, const HaruBereich& ort);

    float dicke_ = 0;
    bool pfadOffen_ = false;
    HaruBereich pfad_;     // of the path that is not stroked yet
    HaruBereich pfadOrt_;  // where the layout puts it
    std::vector<HaruBereich> flecken_;
    std::vector<HaruBereich> orte_;
};

}  // namespace vemo::print::druck::haru

#pragma once

#include <array>

#include "print/druck/DruckText.h"
#include "print/druck/haru/HaruPdf.h"

namespace vemo::print::druck::haru {

/// The fonts of one PDF: three families in four styles. Where TrueType fonts are asked for (HaruSettings.h) and one
/// cannot be had, the base font stands in for it.
class HaruFile {
public:
    /// FAILED and MISSING tell of the last TrueType font that could not be had.
    enum truetype_status_t : std::int32_t { TRUETYPE_FAILED = 0, TRUETYPE_OK = 1, TRUETYPE_MISSING = 2 };

    explicit HaruFile(HaruPdf& pdf);

    /// Throws HaruException for an unknown family.
    HPDF_Font getFont(DruckText::SchriftArt art, bool fett, bool kursiv);

    HaruPdf& getHaruPdf() const { return pdf_; }
    truetype_status_t getTrueTypeStatus() const { return trueTypeStatus_; }

private:
    struct Schrift {
        VEmOString name;
        HPDF_Font font = nullptr;  // fetched at its first use, which puts it into the PDF
    };

    void registerFonts();
    /// `dateiname` is empty for the base font.
    void registerFont(Schrift& schrift, const VEmOString& dateiname, const char* haruName);
    /// The name under which libharu knows the file's font, or else `haruName`.
    VEmOString loadTrueTypeFont(const VEmOString& dateiname, const char* haruName);

    HaruPdf& pdf_;
    std::array<Schrift, 12> schriften_;
    truetype_status_t trueTypeStatus_ = TRUETYPE_OK;
};

}  // namespace vemo::print::druck::haru

#pragma once

#include <unordered_map>

#include "print/druck/DruckDokument.h"
#include "print/druck/haru/HaruPdf.h"
#include "print/druck/haru/HaruSeite.h"

namespace vemo::print::druck::haru {

/// The entries of one document in the PDF outline: its name, and its bookmarks below that.
class HaruGliederung {
public:
    explicit HaruGliederung(const DruckDokument& dokument);

    /// Only the first place at which an element is printed counts.
    void registerBookmarkPosition(const DruckElement& element, const HaruSeite& seite, float y);

    /// A document that is alone in its file and has no bookmarks gets no entry. `ersteSeite` is null without pages.
    void createOutlines(HaruPdf& pdf, const HaruSeite* ersteSeite, bool mehrere);

private:
    struct Ziel {
        HPDF_Page page = nullptr;
        float top = 0;  // from the bottom edge, as PDF counts
    };

    static HPDF_Outline createOutline(HaruPdf& pdf, HPDF_Outline parent, const VEmOString& titel, Ziel ziel,
                                      bool offen);

    const DruckDokument& dokument_;
    std::unordered_map<const DruckElement*, Ziel> ziele_;
};

}  // namespace vemo::print::druck::haru

/*
 * Gives one PDF its twelve fonts, registering names at construction and fetching a font handle
 * when a style is first asked for. The constructor fills schriften_ in the order of FONTS, and
 * getFont computes its index from that same order. With TrueType switched on, each file is checked
 * and loaded into the PDF; a font that fails falls back to its base font name and is noted in
 * trueTypeStatus_, so a bad font file does not stop the document.
 */
#include "print/druck/haru/HaruFile.h"

#include <optional>

#include "host/platform/FontsFolder.h"
#include "host/vemoutil/FileUtil.h"
#include "print/druck/haru/HaruException.h"
#include "print/druck/haru/HaruSettings.h"

// Read while a HaruFile is constructed; a later change does not affect the fonts that one has
// registered.
bool HARU_USE_TRUETYPE_FONTS = false;
bool HARU_EMBED_TRUETYPE_FONTS = true;

namespace vemo::print::druck::haru {
namespace {

struct FontSource {
    const char* haruName;
    const char* trueTypeFile;
};

/// For each family: regular, bold, italic, bold italic.
constexpr FontSource FONTS[] = {
    {"Courier", "cour.ttf"},
    {"Courier-Bold", "courbd.ttf"},
    {"Courier-Oblique", "couri.ttf"},
    {"Courier-BoldOblique", "courbi.ttf"},
    {"Helvetica", "arial.ttf"},
    {"Helvetica-Bold", "arialbd.ttf"},
    {"Helvetica-Oblique", "ariali.ttf"},
    {"Helvetica-BoldOblique", "arialbi.ttf"},
    {"Times-Roman", "times.ttf"},
    {"Times-Bold", "timesbd.ttf"},
    {"Times-Italic", "timesi.ttf"},
    {"Times-BoldItalic", "timesbi.ttf"},
};

/// Ends in "/".
std::optional<VEmOString> getWindowsFontDirectory() {
    VEmOString folder;
    if (const std::uint32_t error = platform::getFontsFolder(folder)) {
        PRINT_ERROR(
            "Konnte das Windows Schriftartenverzeichnis nicht finden. Windows meldet beim Lookup per SHGetFolderPath "
            "den Fehlercode: %u",
            error);
        return std::nullopt;
    }
    // The file names of FONTS are appended directly to this, so the separator has to be here.
    folder += '/';
    PRINT_DEBUG("Windows Schriftarten Verzeichnis: %s", folder);
    return folder;
}

/// Whether the file holds its table directory and all the tables that this lists. libharu does not notice the end of a
/// font file, and crashes on one that is cut short.
bool isCompleteFontFile(const VEmOString& dateiname) {
    constexpr std::size_t headerSize = 12;
    constexpr std::size_t entrySize = 16;
    VEmOString bytes;
    // The header must be there before the table count at offset 4 is read from it; a negative
    // result is turned away too.
    if (vemo::util::readBinaryFromFile(dateiname, bytes) < std::int64_t{headerSize}) {
        return false;
    }
    const auto bigEndian = [&](std::size_t at, std::size_t size) {
        std::uint64_t number = 0;
        for (const char byte : std::string_view(bytes).substr(at, size)) {
            // Without the cast, a byte from 0x80 up would be sign-extended where char is signed
            // and overwrite the higher bits.
            number = number << 8 | static_cast<unsigned char>(byte);
        }
        return number;
    };
    // With 2 tables the directory ends at 12 + 16 * 2 = 44, so a file of 40 bytes is rejected
    // before any entry is read.
    const std::size_t directoryEnd = headerSize + entrySize * bigEndian(4, 2);
    bool complete = directoryEnd <= bytes.size();
    for (std::size_t entry = headerSize; complete && entry < directoryEnd; entry += entrySize) {
        // Both numbers have 32 bits and are added in 64, so the sum cannot wrap. A table at offset
        // 44 with length 100 needs a file of at least 144 bytes.
        complete = bigEndian(entry + 8, 4) + bigEndian(entry + 12, 4) <= bytes.size();  // offset and length
    }
    return complete;
}

}  // namespace

HaruFile::HaruFile(HaruPdf& pdf) : pdf_(pdf) {
    registerFonts();
}

void HaruFile::registerFonts() {
    const std::optional<VEmOString> folder = HARU_USE_TRUETYPE_FONTS ? getWindowsFontDirectory() : std::nullopt;
    // The folder is also empty when TrueType is switched off, which is no failure and leaves the
    // status at TRUETYPE_OK.
    if (HARU_USE_TRUETYPE_FONTS && !folder) {
        trueTypeStatus_ = TRUETYPE_MISSING;
    }
    for (std::size_t i = 0; i < schriften_.size(); ++i) {
        registerFont(schriften_[i], folder ? *folder + FONTS[i].trueTypeFile : "", FONTS[i].haruName);
    }
}

void HaruFile::registerFont(Schrift& schrift, const VEmOString& dateiname, const char* haruName) {
    if (dateiname.empty()) {
        PRINT_DEBUG("Registriere Haru Schriftart >%s<.", haruName);
        schrift.name = haruName;
    } else {
        schrift.name = loadTrueTypeFont(dateiname, haruName);
    }
}

VEmOString HaruFile::loadTrueTypeFont(const VEmOString& dateiname, const char* haruName) {
    if (!vemo::util::fileExists(dateiname)) {
        trueTypeStatus_ = TRUETYPE_MISSING;
        PRINT_ERROR("Schriftart >%s< nicht gefunden! Benutze stattdessen Haru Schriftart >%s<.", dateiname, haruName);
        return haruName;
    }
    try {
        if (!isCompleteFontFile(dateiname)) {
            // Thrown before libharu sees the file, and caught below, so that a truncated file
            // takes the same fallback as a failed load.
            throw HaruException(PRINT_LOCATION, HPDF_TTF_INVALID_FOMAT, 0);
        }
        const std::string path = vemo::util::toSystemPath(dateiname);
        const char* name = HPDF_LoadTTFontFromFile(pdf_.get(), path.c_str(), HARU_EMBED_TRUETYPE_FONTS);
        pdf_.throwIfFailed();
        if (name) {
            PRINT_INFO("Schriftart >%s< erfolgreich registriert als >%s<", dateiname, name);
            return name;
        }
        PRINT_FATAL(
            "Unbekannter Fehler waehrend der Registrierung der Schriftart >%s<. Benutze stattdessen Haru Schriftart "
            ">%s<.",
            dateiname, haruName);
    } catch (const HaruException& e) {
        PRINT_ERROR(
            "Haru-Fehler waehrend der Registrierung der Schriftart >%s<. Benutze stattdessen Haru Schriftart >%s<. "
            "Fehlernachricht: >%s<",
            dateiname, haruName, e.getMessage());
    } catch (const std::exception& e) {
        PRINT_FATAL(
            "Fehler waehrend der Registrierung der Schriftart >%s<. Benutze stattdessen Haru Schriftart >%s<. "
            "Fehlernachricht: >%s<",
            dateiname, haruName, e.what());
    }
    trueTypeStatus_ = TRUETYPE_FAILED;
    // Clears the error state of the PDF after the failed load, since getFont checks that same PDF
    // and would otherwise risk reporting this old error.
    pdf_.resetError();
    return haruName;
}

HPDF_Font HaruFile::getFont(DruckText::SchriftArt art, bool fett, bool kursiv) {
    if (art < DruckText::COURIER || art > DruckText::TIMES) {
        throw HaruException(PRINT_LOCATION, HPDF_INVALID_FONT_NAME, 0);
    }
    // Relies on the families being numbered 0 to 2. Family 1 in bold italic gives 4 * 1 + 2 + 1 =
    // 7, which is Helvetica-BoldOblique in FONTS.
    Schrift& schrift = schriften_[4 * art + (kursiv ? 2 : 0) + (fett ? 1 : 0)];
    PRINT_DEBUG("Benutze Schriftart >%s<", schrift.name);
    if (!schrift.font) {
        schrift.font = HPDF_GetFont(pdf_.get(), schrift.name.c_str(), HaruPdf::ENCODING);
        pdf_.throwIfFailed();
    }
    return schrift.font;
}

}  // namespace vemo::print::druck::haru

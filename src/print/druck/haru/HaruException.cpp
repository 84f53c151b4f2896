/*
 * Turns the error number and detail number of a libharu failure into a German message and into a
 * kind that calling code can branch on. The text for file errors and getErrorKind both go through
 * kindOf, so they agree for the same pair of numbers.
 */
#include "print/druck/haru/HaruException.h"

#include <cerrno>

#include <hpdf.h>

namespace vemo::print::druck::haru {
namespace {

using Kind = OutputChannelException::error_kind_t;

/// The detail number of a file error is the errno.
Kind kindOf(std::int32_t fehlercode, std::int32_t detailcode) {
    if (fehlercode == HPDF_FILE_IO_ERROR && detailcode == EPIPE) {
        return Kind::NO_SPACE;
    }
    if (fehlercode == HPDF_FILE_OPEN_ERROR && (detailcode == ENOENT || detailcode == EINVAL)) {
        return Kind::INVALID_PATH;
    }
    if (fehlercode == HPDF_FILE_OPEN_ERROR && detailcode == EACCES) {
        return Kind::ACCESS_DENIED;
    }
    // Also reached by errors that are not file errors, whose detail number is never looked at.
    return Kind::UNKNOWN;
}

// Expects one of the two file errors, as describe ensures: the default branch words everything but
// HPDF_FILE_IO_ERROR as a failed open.
const char* describeFileError(std::int32_t fehlercode, std::int32_t detailcode) {
    switch (kindOf(fehlercode, detailcode)) {
        case Kind::NO_SPACE:
            return "PDF I/O Fehler: nicht genuegend Speicherplatz vorhanden";
        case Kind::INVALID_PATH:
            return "Kann PDF Datei nicht zum Schreiben oeffnen: ungueltige Pfad- oder Dateiangabe";
        case Kind::ACCESS_DENIED:
            return "Kann PDF Datei nicht zum Schreiben oeffnen: Zugriff verweigert";
        default:
            return fehlercode == HPDF_FILE_IO_ERROR ? "PDF I/O Fehler"
                                                    : "Kann PDF Datei nicht zum Schreiben öffnen"_latin9;
    }
}

VEmOString describe(std::int32_t fehlercode, std::int32_t detailcode) {
    if (fehlercode != HPDF_FILE_IO_ERROR && fehlercode != HPDF_FILE_OPEN_ERROR) {
        // The error number is printed in hexadecimal, the detail number in decimal: 255 and 2 give
        // "Fehlercode=00FF, Detailcode=2".
        return PRINT_MESSAGE("Fehlercode=%04X, Detailcode=%d", fehlercode, detailcode);
    }
    return PRINT_MESSAGE("%s (Fehlercode=%04X, Detail=%d)", describeFileError(fehlercode, detailcode), fehlercode,
                         detailcode);
}

}  // namespace

HaruException::HaruException(std::string_view location, std::int32_t fehlercode, std::int32_t detailcode)
    : HaruException(describe(fehlercode, detailcode), location, fehlercode, detailcode) {}

Kind HaruException::getErrorKind() const {
    return kindOf(fehlercode_, detailcode_);
}

}  // namespace vemo::print::druck::haru

/*
 * Renders the documents of a print file one after another into a single PDF, saves it, copies the
 * bytes into a buffer and hands that to the writer in one call. The PDF object lives for one
 * ausgabe call. The writer gets nothing until every document is drawn, so an exception while
 * drawing leaves it without output.
 */
#include "print/druck/haru/HaruEngine.h"

#include <algorithm>

#include "host/vemoutil/VemoException.h"
#include "print/druck/haru/HaruDokument.h"
#include "print/output/OutputChannelException.h"

namespace vemo::print::druck::haru {
namespace {

void handOver(const std::vector<unsigned char>& bytes, output::OutputWriter& writer) {
    try {
        writer.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    } catch (const vemo::exception::VemoException& e) {
        PRINT_ERROR("PDF konnte nicht vollstaendig erstellt werden! - Ergebnisdokument moeglicherweise korrupt");
        throw OutputChannelException("Fehler bei Ausgabe von PDF in Puffer - Ergebnisdokument moeglicherweise korrupt",
                                     PRINT_LOCATION, OutputChannelException::WRITER_FAILED, e);
    }
}

}  // namespace

bool HaruEngine::ausgabe(const DruckFile& datei, output::OutputWriter& writer) {
    PRINT_TRACE("HaruEngine::ausgabe");
    HaruPdf pdf;
    renderHPDFDoc(pdf, datei);
    if (verschluesselung_) {
        PRINT_FATAL("Verschlüsselte PDF werden nicht mehr unterstützt!");
        PRINT_THROW(IllegalStateException, "Verschlüsselte PDF werden nicht mehr unterstützt! - Abbruch.");
    }
    if (pdf.getPageCount() == 0) {
        PRINT_ERROR("Der Druck ergibt keine einzige Seite - es wird kein PDF erstellt");
        return false;
    }

    const std::uint32_t size = pdf.save();
    PRINT_DEBUG("Erstelltes PDF belegt %u bytes", size);
    std::vector<unsigned char> bytes(size);
    const std::uint32_t read = pdf.read(bytes);
    if (read != size) {
        PRINT_ERROR(
            "PDF belegt %u Bytes, es konnten jedoch nur %u Bytes intern ausgelesen werden! - Ergebnisdokument "
            "moeglicherweise korrupt",
            size, read);
    }
    // A short read is handed over all the same: with 1000 bytes saved and 900 read, the writer
    // gets the whole 1000-byte buffer and the caller gets false.
    handOver(bytes, writer);
    return read == size;
}

void HaruEngine::renderHPDFDoc(HaruPdf& pdf, const DruckFile& datei) {
    PRINT_TRACE("HaruEngine::renderHPDFDoc");
    HaruFile fonts(pdf);
    const bool mehrere = datei.getDokumentAnzahl() > 1;
    const auto hatLesezeichen = [](const auto& dokument) { return dokument && dokument->getLesezeichenAnzahl() > 0; };
    if (mehrere || std::ranges::any_of(datei.getDokumente(), hatLesezeichen)) {
        HPDF_SetPageMode(pdf.get(), HPDF_PAGE_MODE_USE_OUTLINE);
    }
    for (const auto& dokument : datei.getDokumente()) {
        if (dokument) {
            // render() may run only once per object, so each document gets its own; they share the
            // fonts and the PDF, to which each appends its pages.
            HaruDokument(fonts, *dokument, mehrere).render();
        }
    }
}

void HaruEngine::setHPDFPermissions(HaruPdf& pdf, const VEmOString& ownerPasswort) {
    PRINT_TRACE("HaruEngine::setHPDFPermissions");
    constexpr HPDF_UINT keyBytes = 16;
    // The password has to come first: libharu sets up encryption with it, and the next two calls
    // fail without that. The empty user password lets a reader open the file without being asked
    // for one.
    HPDF_SetPassword(pdf.get(), ownerPasswort.c_str(), "");
    HPDF_SetEncryptionMode(pdf.get(), HPDF_ENCRYPT_R3, keyBytes);
    HPDF_SetPermission(pdf.get(),
                       HPDF_ENABLE_PRINT | PDF_PERMISSION_ACCESSIBILITY_SUPPORT | PDF_PERMISSION_HIGH_QUALITY_PRINTING);
    pdf.throwIfFailed();
}

}  // namespace vemo::print::druck::haru

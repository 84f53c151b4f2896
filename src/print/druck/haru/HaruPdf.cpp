/*
 * Fills one libharu document with pages and hands out the result in two steps: save() writes it to
 * libharu's stream in memory and returns its size, then read() copies bytes into a buffer that the
 * caller has sized. A noted failure stays until resetError(), so each later throwIfFailed() throws
 * again.
 */
#include "print/druck/haru/HaruPdf.h"

#include "print/druck/haru/HaruException.h"

namespace vemo::print::druck::haru {

// libharu keeps `this` for the handler, so the object has to stay at its address.
HaruPdf::HaruPdf() : doc_(HPDF_New(noteError, this)) {
    if (!doc_) {
        constexpr std::string_view message = "PDF-Dokumentinstanz kann intern nicht angelegt werden";
        PRINT_FATAL("%s", message);
        throw HaruException(message, PRINT_LOCATION, 0, 0);
    }
}

void HaruPdf::noteError(HPDF_STATUS fehlercode, HPDF_STATUS detailcode, void* self) noexcept {
    auto& pdf = *static_cast<HaruPdf*>(self);
    // Later failures often only follow from the first, so its codes are kept.
    if (pdf.fehlercode_ == HPDF_OK) {
        pdf.fehlercode_ = fehlercode;
        pdf.detailcode_ = detailcode;
    }
}

void HaruPdf::throwIfFailed() const {
    if (fehlercode_ != HPDF_OK) {
        throw HaruException(PRINT_LOCATION, static_cast<std::int32_t>(fehlercode_),
                            static_cast<std::int32_t>(detailcode_));
    }
}

void HaruPdf::resetError() {
    HPDF_ResetError(doc_);
    // The detail code may stay: it is read only together with a failure, and noteError() sets
    // both.
    fehlercode_ = HPDF_OK;
}

// The sum is formed in 64 bits, so a huge count cannot wrap round and pass the test.
void HaruPdf::requireRoomForPages(std::int64_t count) const {
    // libharu keeps all pages in one PDF array.
    if (pageCount_ + count > HPDF_LIMIT_MAX_ARRAY) {
        throw HaruException(PRINT_MESSAGE("Das PDF haette %d Seiten, moeglich sind hoechstens %d", pageCount_ + count,
                                          HPDF_LIMIT_MAX_ARRAY),
                            PRINT_LOCATION, HPDF_ARRAY_COUNT_ERR, 0);
    }
}

HPDF_Page HaruPdf::addPage() {
    const HPDF_Page page = HPDF_AddPage(doc_);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    throwIfFailed();
    // Counted only after the check, so that a page that failed is not included.
    ++pageCount_;
    return page;
}

std::uint32_t HaruPdf::save() {
    throwIfFailed();
    const HPDF_STATUS status = HPDF_SaveToStream(doc_);
    if (status == HPDF_INVALID_DOCUMENT) {
        PRINT_FATAL("Interner Fehler - PDF-Handle ist fehlerhaft - Abbruch");
        PRINT_THROW(IllegalStateException, "Interner Fehler - PDF-Handle ist fehlerhaft !");
    }
    if (status == HPDF_FAILD_TO_ALLOC_MEM) {
        PRINT_FATAL_THROW(OutOfMemoryException,
                          "Interner Fehler - Kann keinen Speicher fuer PDF-Generierung allokieren - Abbruch!");
    }
    if (status != HPDF_OK) {
        noteError(status, 0, this);  // libharu does not call the handler for every failure
    }
    // Rewinds the stream, so that read() starts at the first byte.
    HPDF_ResetStream(doc_);
    throwIfFailed();
    return HPDF_GetStreamSize(doc_);
}

std::uint32_t HaruPdf::read(std::vector<unsigned char>& buffer) {
    // Goes in as the room in the buffer and comes back as the number of bytes delivered.
    auto size = static_cast<HPDF_UINT32>(buffer.size());
    HPDF_ReadFromStream(doc_, buffer.data(), &size);
    throwIfFailed();
    return size;
}

}  // namespace vemo::print::druck::haru

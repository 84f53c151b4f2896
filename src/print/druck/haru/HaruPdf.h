#pragma once

#include <cstdint>
#include <vector>

#include <hpdf.h>

namespace vemo::print::druck::haru {

/// Owns one libharu document.
///
/// libharu is C, so no exception may pass through it. Its error handler only notes the first failure, and
/// throwIfFailed() turns that into a HaruException. Until then further calls are harmless: libharu checks its handles.
class HaruPdf {
public:
    /// The encoding of all text.
    static constexpr const char* ENCODING = "ISO8859-15";
    /// The size of every page, in points, as libharu has it for A4, so that pages can be planned before they exist.
    static constexpr float A4_BREITE = 595.276F;
    static constexpr float A4_HOEHE = 841.89F;

    HaruPdf();
    ~HaruPdf() { HPDF_Free(doc_); }
    HaruPdf(const HaruPdf&) = delete;
    HaruPdf& operator=(const HaruPdf&) = delete;

    HPDF_Doc get() const { return doc_; }

    void throwIfFailed() const;
    /// Makes the document usable again after a failure that the caller has dealt with.
    void resetError();

    /// Throws HaruException if the document cannot take that many more pages.
    void requireRoomForPages(std::int64_t count) const;
    /// A4 portrait, A4_BREITE by A4_HOEHE.
    HPDF_Page addPage();
    std::int32_t getPageCount() const { return pageCount_; }

    /// Finishes the document and returns its size in bytes.
    std::uint32_t save();
    /// Fills the buffer with the saved document and returns how many bytes there were.
    std::uint32_t read(std::vector<unsigned char>& buffer);

private:
    static void HPDF_STDCALL noteError(HPDF_STATUS fehlercode, HPDF_STATUS detailcode, void* self) noexcept;

    HPDF_STATUS fehlercode_ = HPDF_OK;
    HPDF_STATUS detailcode_ = 0;
    std::int32_t pageCount_ = 0;
    HPDF_Doc doc_;  // last: creating it may call noteError
};

}  // namespace vemo::print::druck::haru

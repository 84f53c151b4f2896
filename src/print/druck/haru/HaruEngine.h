#pragma once

#include "print/druck/DruckEngine.h"

namespace vemo::print::druck::haru {

class HaruPdf;

/// Prints all documents of a print file as one PDF of A4 pages.
class HaruEngine : public DruckEngine {
public:
    static constexpr std::uint32_t PDF_PERMISSION_ACCESSIBILITY_SUPPORT = 0x200;
    static constexpr std::uint32_t PDF_PERMISSIONS_DOCUMENT_ASSEMBLY = 0x400;
    static constexpr std::uint32_t PDF_PERMISSION_HIGH_QUALITY_PRINTING = 0x800;

    /// Encrypted output is not supported: with this on, ausgabe throws IllegalStateException.
    void enableEncryption(bool verschluesselung) { verschluesselung_ = verschluesselung; }

    /// False when the file yields no page, in which case the writer gets nothing, or when the PDF may be damaged.
    /// Throws HaruException when libharu fails and OutputChannelException when the writer does.
    bool ausgabe(const DruckFile& datei, output::OutputWriter& writer) override;

    /// Allows whoever lacks the password to read and print only. ausgabe does not use it.
    static void setHPDFPermissions(HaruPdf& pdf, const VEmOString& ownerPasswort);

private:
    static void renderHPDFDoc(HaruPdf& pdf, const DruckFile& datei);

    bool verschluesselung_ = false;
};

}  // namespace vemo::print::druck::haru

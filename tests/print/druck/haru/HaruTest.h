/*
 * Builds a small print model in memory, runs it through the engine and parses the resulting PDF so
 * that tests can match words and positions. A test first fills `dokument` through the static
 * helpers, then calls `print()`, which goes through `ausgabe()` and `buffer`.
 */
#pragma once

#include "host/vemoutil/Latin9.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/druck/DruckRechteck.h"
#include "print/druck/DruckText.h"
#include "print/druck/haru/HaruEngine.h"
#include "print/output/OutputWriterVEmOBuffer.h"
#include "support/LogCapture.h"
#include "support/PdfMatchers.h"

/// Prints a hand-made print model. `dokument` has no margins, so its flow is 210 by 297 mm.
class HaruTest : public testing::Test {
protected:
    // Shared by `addText()`, `LINE` and `IsAt()`, so changing it moves the printed text and the
    // expectations together.
    static constexpr float SIZE = 10;
    static constexpr double LINE = lineHeight(SIZE);

    HaruTest() { datei.add(&dokument, false); }

    static DruckPosition mm(double length) { return DruckPosition(length); }

    static DruckPosInfo flowing(double x = 0, DruckPosZwangsbedingung bedingung = {}) { return {bedingung, mm(x)}; }
    static DruckPosInfo on(const char* pages, double x, double y,
                           DruckPosInfo::DruckModus modus = DruckPosInfo::WASSERZEICHEN) {
        return {DruckPosInfoSeite(pages), modus, mm(x), mm(y)};
    }
    static DruckPosInfo offset(const char* x, const char* y) {
        return {DruckPosInfoSeite(), DruckPosInfo::ABSOLUT, DruckPosition(x), DruckPosition(y)};
    }

    // `Text` may be another element type, provided it can be constructed from the same arguments
    // as `DruckText`.
    template <class Text = DruckText>
    static Text& addText(DruckContainer& container, std::string_view utf8, const DruckPosInfo& posInfo = {}) {
        return container.emplace<Text>(posInfo, vemo::util::utf8ToLatin9(utf8), SIZE, DruckText::NORMAL,
                                       DruckText::HELVETICA);
    }
    static DruckRechteck& addRectangle(DruckContainer& container, double breite, double hoehe,
                                       const DruckPosInfo& posInfo = {}) {
        return container.emplace<DruckRechteck>(posInfo, mm(breite), mm(hoehe));
    }

    /// Where the line of the word begins.
    static testing::Matcher<PdfDocument::Word> IsAt(int page, double x, double y) { return IsWordAt(page, x, y, SIZE); }

    bool ausgabe() {
        // The writer is local, so it is already destroyed when `print()` reads `buffer`.
        vemo::print::output::OutputWriterVEmOBuffer writer(&buffer);
        return engine.ausgabe(datei, writer);
    }

    PdfDocument print() {
        // A failed run is recorded but does not stop here; the buffer is still parsed.
        EXPECT_TRUE(ausgabe());
        return PdfDocument(buffer.getBytes());
    }

    LogCapture log;
    // Declared before `datei`, which holds its address, so it is destroyed after it.
    DruckDokument dokument{"Dokument"};
    DruckFile datei;
    VEmOMemoryBuffer buffer;
    vemo::print::druck::haru::HaruEngine engine;
};

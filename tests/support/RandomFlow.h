#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "print/druck/DruckDokument.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckLinie.h"
#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"
#include "support/PdfDocument.h"

/// A random flow of rows, boxes, columns, texts, page numbers and lines, nested, aligned, spaced, framed, chained and
/// broken over pages as page descriptions make them, some of them higher than a page. A small marker text stands before
/// each element and after the last, so that the PDF shows the room that the flow kept for the element: what lies
/// between its two markers. The words of an element name it, and are short, so that no text breaks one.
class RandomFlow {
public:
    struct Element {
        int words = 0;
        int strokes = 0;
        bool late = false;  // it shows a page number, and so is drawn once all pages exist
    };
    static constexpr float MARKER_SIZE = 4;

    RandomFlow(DruckDokument& dokument, unsigned seed) : random_(seed), prefix_("s" + std::to_string(seed)) {
        const double left = length(0, 20);
        const double top = length(0, 25);
        const double bottom = length(0, 25);
        dokument.setRand(DruckPosition(left), DruckPosition(0.0), DruckPosition(top), DruckPosition(bottom));
        pageWidth_ = 210 - left;
        pageHeight_ = 297 - top - bottom;
        sheetBelowTop_ = 297 - top;
        const int count = between(3, 30);
        newPages_ = between(0, 50);
        chains_ = between(0, 60);
        // The first element of the document may ask for a new page, and begin a chain.
        bool chained = chance(chains_);
        for (int index = 0; index < count; ++index) {
            addMarker(dokument, index, {.zusammenhaengend = chained, .neueSeite = index == 0 && chance(newPages_)});
            elements_.emplace_back();
            chained = chance(chains_);  // with the next element, through the marker between them
            addElement(dokument, index, chained);
        }
        addMarker(dokument, count);
    }

    const std::vector<Element>& elements() const { return elements_; }
    std::string marker(std::size_t index) const { return prefix_ + "m" + std::to_string(index); }
    /// The index of the element that printed the word, or -1. The words on the pages of the flow are its own.
    static int elementOf(std::string_view word) {
        const bool named = word.size() > 1 && word[0] == 'e' && word[1] >= '0' && word[1] <= '9';
        return named ? std::stoi(std::string(word.substr(1))) : -1;
    }

private:
    static constexpr DruckAttribute::Ausrichtung ALIGNMENTS[] = {
        DruckAttribute::LINKS,      DruckAttribute::ZENTRIERT,      DruckAttribute::RECHTS,
        DruckAttribute::LINKSMITTE, DruckAttribute::ZENTRIERTMITTE, DruckAttribute::RECHTSMITTE,
        DruckAttribute::LINKSUNTEN, DruckAttribute::ZENTRIERTUNTEN, DruckAttribute::RECHTSUNTEN,
    };

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    double length(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    DruckPosition maybe(int percent, double low, double high) {
        return chance(percent) ? DruckPosition(length(low, high)) : DruckPosition();
    }

    std::string word() const { return "e" + std::to_string(index_); }

    void addMarker(DruckContainer& dokument, std::size_t index, DruckPosZwangsbedingung rule = {}) {
        dokument.emplace<DruckText>(DruckPosInfo(rule, {}), marker(index), MARKER_SIZE, DruckText::NORMAL,
                                    DruckText::HELVETICA);
    }

    void addElement(DruckContainer& dokument, int index, bool chained) {
        index_ = index;
        const DruckPosZwangsbedingung rule{.zusammenhaengend = chained, .neueSeite = chance(newPages_)};
        const double x = length(0, 30);
        switch (between(0, 10)) {
            case 0:
                addPageText(dokument, DruckPosInfo(rule, DruckPosition(x)), pageWidth_ - x);
                break;
            case 1:
                addLine(dokument, x, pageWidth_ - x, rule);
                break;
            case 2:
                dokument.emplace<DruckTrennlinie>(DruckPosInfo(rule, {}), DruckPosition(length(0.1, 1)),
                                                  DruckLinie::DURCHGEZOGEN);
                ++elements_.back().strokes;
                break;
            case 3:
                addHigh(dokument, DruckPosInfo(rule, DruckPosition(x)), pageWidth_ - x);
                break;
            default:
                addChild(dokument, x, pageWidth_ - x, 0, rule);
        }
    }

    void addChild(DruckContainer& parent, double x, double width, int depth, DruckPosZwangsbedingung rule = {}) {
        const DruckPosInfo position(rule, DruckPosition(x));
        switch (depth < 2 ? between(0, 7) : between(0, 3)) {
            case 0:
            case 1:
                addText(parent, position, width);
                break;
            case 2:
                addLine(parent, x, width, rule);
                break;
            case 3:
                if (chance(30)) {
                    addPageText(parent, position, width);
                } else {
                    addText(parent, position, width);
                }
                break;
            case 4:
                addRow(parent, position, width, depth);
                break;
            case 5:
            case 6:
                addBox(parent, position, width, depth);
                break;
            default: {
                DruckPosInfo fixed = position;
                fixed.setFixeBreite(DruckPosition(width));
                addStack(parent.emplace<DruckSpalte>(fixed), width, depth);
            }
        }
    }

    void addText(DruckContainer& parent, const DruckPosInfo& position, double width) {
        std::string inhalt = word();
        for (int more = between(0, 2); more > 0; --more) {
            inhalt += " " + word();
        }
        auto& text = parent.emplace<DruckText>(position, inhalt, static_cast<float>(between(6, 10)), DruckText::NORMAL,
                                               DruckText::HELVETICA);
        text.setBreite(DruckPosition(length(std::min(25.0, width), width)));
        text.setAusrichtung(ALIGNMENTS[between(0, 8)]);
        text.setRand(maybe(30, 0, 2));
        text.setPlatzDavor(maybe(20, 0, 4));
        text.setPlatzDanach(maybe(20, 0, 4));
        if (chance(20)) {
            text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
            text.setRahmenDicke(DruckPosition(length(0.1, 0.5)));
            ++elements_.back().strokes;
        }
        elements_.back().words += static_cast<int>(std::ranges::count(inhalt, ' ')) + 1;
    }

    // The page count wraps the text or not, as the width falls.
    void addPageText(DruckContainer& parent, const DruckPosInfo& position, double width) {
        parent
            .emplace<DruckTextSeite>(position, word() + "p${haru.seitennummer} " + word() + "n${haru.seitengesamt}", 8,
                                     DruckText::NORMAL, DruckText::HELVETICA)
            .setBreite(DruckPosition(length(std::min(12.0, width), std::min(20.0, width))));
        elements_.back().words += 2;
        elements_.back().late = true;
    }

    /// At the foot of what is above it, in its row, box or column.
    void addLine(DruckContainer& parent, double x, double width, DruckPosZwangsbedingung rule) {
        DruckPosInfo position(DruckPosInfoSeite(), DruckPosInfo::RELATIV, DruckPosition(x), DruckPosition("100%"));
        position.setBedingung(rule);
        parent.emplace<DruckLinieWaagrecht>(position, DruckPosition(length(5, width)), DruckPosition(length(0.1, 1)),
                                            DruckLinie::DURCHGEZOGEN);
        ++elements_.back().strokes;
    }

    void addRow(DruckContainer& parent, DruckPosInfo position, double width, int depth) {
        position.setFixeBreite(DruckPosition(width));
        auto& zeile = parent.emplace<DruckZeile>(position);
        // Within a container a row may be drawn back over what is above it; in the flow it would overlap the marker.
        const double least = depth > 0 ? -4 : 0;
        zeile.setPlatzDavor(maybe(40, least, 6));
        zeile.setPlatzDanach(maybe(40, least, 6));
        const int count = between(1, 3);
        const double slot = width / count;
        for (int child = 0; child < count; ++child) {
            addChild(zeile, slot * child + 1, slot - 2, depth + 1);
        }
    }

    void addBox(DruckContainer& parent, const DruckPosInfo& position, double width, int depth) {
        const bool framed = chance(50);
        auto& box = parent.emplace<DruckFliesstextBox>(
            position, ALIGNMENTS[3 * between(0, 2)],
            framed ? DruckAttribute::RAHMEN_GESCHLOSSEN : DruckAttribute::KEIN_RAHMEN, DruckLinie::DURCHGEZOGEN,
            DruckPosition(length(0.1, 0.5)), maybe(40, 5, 40));
        box.setBreite(DruckPosition(width));
        elements_.back().strokes += framed ? 1 : 0;
        addStack(box, width, depth);
    }

    /// A box as high as half a page up to more than a page, but not off the sheet at the top of a page: alone, or in a
    /// row beside smaller children.
    void addHigh(DruckContainer& dokument, const DruckPosInfo& position, double width) {
        DruckContainer* parent = &dokument;
        DruckPosInfo boxPosition = position;
        double boxWidth = width;
        if (chance(50)) {
            auto& zeile = dokument.emplace<DruckZeile>(position);
            zeile.setPlatzDavor(maybe(40, 0, 6));
            parent = &zeile;
            boxPosition = DruckPosInfo({}, DruckPosition(0.0));
            boxWidth = width / 2 - 1;
            addChild(zeile, width / 2, width / 2 - 1, 1);
        }
        auto& box = parent->emplace<DruckFliesstextBox>(
            boxPosition, ALIGNMENTS[3 * between(0, 2)], DruckAttribute::RAHMEN_GESCHLOSSEN, DruckLinie::DURCHGEZOGEN,
            DruckPosition(length(0.1, 0.5)), DruckPosition(length(pageHeight_ / 2, sheetBelowTop_ - 7)));
        box.setBreite(DruckPosition(boxWidth));
        ++elements_.back().strokes;
        addText(box, DruckPosInfo(), boxWidth);
    }

    void addStack(DruckContainer& stack, double width, int depth) {
        for (int child = between(1, depth == 0 ? 3 : 2); child > 0; --child) {
            if (chance(10)) {
                stack.emplace<DruckTrennlinie>(DruckPosInfo(), DruckPosition(0.5), DruckLinie::DURCHGEZOGEN);
                ++elements_.back().strokes;
            } else {
                const double x = length(0, width / 4);
                addChild(stack, x, width - x, depth + 1);
            }
        }
    }

    std::mt19937 random_;
    std::string prefix_;
    double pageWidth_ = 0;
    double pageHeight_ = 0;
    double sheetBelowTop_ = 0;
    int newPages_ = 0;
    int chains_ = 0;
    int index_ = 0;
    std::vector<Element> elements_;
};

/// Each element's ink lies between its markers, or the edge of the page where the flow broke, no two elements' ink
/// overlaps, and the flow leaves no page empty: it begins on `firstPage`, the one after the document before it, and
/// puts ink on every page up to its last, which it returns (0 when it cannot tell).
int findFaults(const PdfDocument& pdf, const RandomFlow& flow, int firstPage, std::vector<std::string>& faults);

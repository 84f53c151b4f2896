#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "print/druck/DruckDokument.h"

/// A random print document as page descriptions make them. Its flow holds rows, boxes, columns, texts, page numbers and
/// lines, nested, aligned, spaced, framed, chained and broken over pages; some columns reach into the side margins,
/// some elements fit no page, and some are no more than spacing. Its fixed elements are anything that a form designer
/// draws at a fixed place, in any order and anywhere in the description: texts, page texts, framed texts, rectangles,
/// lines of any thickness (0 too), framed boxes wider than what they hold or holding nothing, in the margins, beside
/// the middle on either side, across it, or taking half of the content area or all of it, in absolute and relative
/// mode, on the pages "1-", "1", "2-", "l", "v" or "1-v". Some are watermarks, which the flow may cover. Some documents
/// hold fixed elements only. Nothing is placed so as to suit a rule of the layout.
///
/// Every word names what printed it: "e3B" is the second text of flowing element 3, "e3Bp2" and "e3Bn5" its page number
/// and page count, "f1" fixed element 1, "f1p2" and "f1n5" its page number and count, and "m3" the marker before
/// flowing element 3. A marker is a small text before some of the elements and sometimes after the last, so that the
/// PDF shows the room that the flow kept between them; an element without one may come first on its page. The strokes
/// of fixed elements are dashed, those of watermarks dotted, those of the flow and of rectangles solid. Words are
/// short, so that no text breaks one.
class RandomFlow {
public:
    /// Millimetres from the top left corner of the page.
    struct Area {
        double left = 0, top = 0, right = 0, bottom = 0;

        double height() const { return bottom - top; }
    };

    struct Element {
        int words = 0;
        int strokes = 0;
        bool late = false;     // it shows a page number, and so is drawn once all pages exist
        bool newPage = false;  // it shares no page with ink before it
        double left = 0;       // of the width that its own x and width give it
        double right = 0;
    };

    /// A flowing element (its index) or a marker (-1 - the index of the element that it comes before), in flow order.
    struct Item {
        int owner;
        bool withNext;  // kept on the page of the item after it
    };

    /// The children of one row, box or column, each by the texts in it.
    struct Family {
        struct Child {
            int firstText, endText;
            bool drawnBack;  // its negative space before or y asks to overlap what is above it
        };
        int element;
        std::vector<Child> children;
    };

    struct Fixed {
        DruckPosInfoSeite pages;
        Area area;               // where it stands on the page
        bool words;              // it has words, by which it is known; otherwise it is known by its strokes
        bool rectangle = false;  // a solid stroke that covers just its area
        bool watermark = false;  // the flow may cover it
        std::string place{};     // where on the page, in words
        int element = 0;         // where it stands among the elements of the document, counted from 1
    };

    static constexpr float MARKER_SIZE = 4;

    /// `writtenOutFor` a page count: the ranges "l", "v" and "1-v" are written out for it ("1-v" as "1-(n-1)"), so
    /// that they depend on no count; the document is otherwise the same.
    RandomFlow(DruckDokument& dokument, unsigned seed, int writtenOutFor = 0);

    /// The name of the document.
    static std::string name(unsigned seed) { return "s" + std::to_string(seed); }
    const std::string& name() const { return name_; }
    unsigned seed() const { return seed_; }

    Area content() const { return content_; }
    const std::vector<Element>& elements() const { return elements_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<Family>& families() const { return families_; }
    const std::vector<Fixed>& fixed() const { return fixed_; }

private:
    enum class Place {
        TOP_MARGIN,
        FOOT_MARGIN,
        SIDE_MARGIN,
        ANYWHERE,
        BESIDE_THE_MIDDLE,
        ACROSS_THE_MIDDLE,
        BOX,
        LARGE
    };

    // Where the range is empty, its lower end.
    int between(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(random_); }
    double length(double low, double high) { return std::uniform_real_distribution(low, std::max(low, high))(random_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    double maybe(int percent, double low, double high) { return chance(percent) ? length(low, high) : 0; }
    std::string word();

    std::vector<ZeigerHandler<DruckElement>> makeFixed(bool only);
    ZeigerHandler<DruckElement> makeFixed(Place place, const char* pages);
    ZeigerHandler<DruckElement> makeFixedAt(Place place, const char* pages);
    ZeigerHandler<DruckElement> makeMarginMark(Place place, const DruckPosInfoSeite& pages, DruckPosInfo::DruckModus);
    ZeigerHandler<DruckElement> makeFixedText(Area within, double size, const DruckPosInfoSeite& pages,
                                              DruckPosInfo::DruckModus modus, int kind);
    ZeigerHandler<DruckElement> makeFixedBox(Area at, bool empty, const DruckPosInfoSeite& pages,
                                             DruckPosInfo::DruckModus modus);
    /// Where an element that the page has at `x`, `y` (millimetres from its corner) is placed in that mode.
    DruckPosInfo at(const DruckPosInfoSeite& pages, DruckPosInfo::DruckModus modus, double x, double y) const;
    std::string fixedName() const { return "f" + std::to_string(fixed_.size()); }

    void addFlow(DruckDokument& dokument, const std::vector<ZeigerHandler<DruckElement>>& fixed, int count);
    void addMarker(DruckContainer& dokument, std::size_t index, DruckPosZwangsbedingung rule);
    void addElement(DruckContainer& dokument, int index, int count, bool chained);

    // Each returns the most that it can take of the height.
    double addShape(DruckContainer& parent, DruckPosZwangsbedingung rule, double x, double width);
    double addChild(DruckContainer& parent, double x, double width, int depth, DruckPosZwangsbedingung rule = {},
                    DruckPosition y = {});
    double addText(DruckContainer& parent, const DruckPosInfo& position, double width);
    double addPageText(DruckContainer& parent, const DruckPosInfo& position, double width);
    double addLine(DruckContainer& parent, double x, double width, DruckPosZwangsbedingung rule);
    double addRow(DruckContainer& parent, DruckPosInfo position, double width, int depth);
    double addBox(DruckContainer& parent, const DruckPosInfo& position, double width, int depth);
    double addHigh(DruckContainer& dokument, const DruckPosInfo& position, double width);
    double addStack(DruckContainer& stack, double width, int depth);

    std::mt19937 random_;
    unsigned seed_;
    int writtenOutFor_;
    std::string name_;
    Area content_;
    bool sized_ = false;  // the element was made as high as it is meant to be
    int newPages_ = 0;
    int chains_ = 0;
    int texts_ = 0;  // of the element being made
    std::vector<Element> elements_;
    std::vector<Item> items_;
    std::vector<Family> families_;
    std::vector<Fixed> fixed_;
};

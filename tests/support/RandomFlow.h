#pragma once

#include <random>
#include <span>
#include <string>
#include <vector>

#include "print/druck/DruckDokument.h"

/// A random print document as page descriptions make them. Its flow holds rows, boxes, columns, texts, page numbers and
/// lines, nested, aligned, spaced, framed, chained and broken over pages; some elements fit no page, some fit none but
/// the later ones, and some are no more than spacing. Its fixed elements stand in the margins, at the top, at the foot
/// or across the middle, in absolute and relative mode, on the pages "1-", "1", "2-", "l" or "v", page numbers among
/// them, anywhere in the description. Some documents hold fixed elements only. As an author would place them, those at
/// the top and at the foot take a quarter of the content area at most, and one across the middle stands alone, clearly
/// above or below the centre, so that the area that they leave the flow does not depend on their order.
///
/// Every word names what printed it: "e3B" is the second text of flowing element 3, "e3Bp2" and "e3Bn5" its page number
/// and page count, "f1" fixed element 1, "f1p2" and "f1n5" its page number and count, and "m3" the marker before
/// flowing element 3. A marker is a small text before some of the elements and sometimes after the last, so that the
/// PDF shows the room that the flow kept between them; an element without one may come first on its page. The strokes
/// of fixed elements are dashed, those of the flow solid. Words are short, so that no text breaks one.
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
        bool tooHigh = false;  // no page holds it, so it runs over and says so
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
        Area area;   // what it takes of the page
        bool words;  // it has words, by which it is known; otherwise it is known by its stroke
    };

    static constexpr float MARKER_SIZE = 4;

    RandomFlow(DruckDokument& dokument, unsigned seed);

    /// The name of the document.
    static std::string name(unsigned seed) { return "s" + std::to_string(seed); }
    const std::string& name() const { return name_; }

    Area content() const { return content_; }
    const std::vector<Element>& elements() const { return elements_; }
    const std::vector<Family>& families() const { return families_; }
    const std::vector<Fixed>& fixed() const { return fixed_; }

    /// What fixed elements that take the areas `covered` leave of the content area for the flow: each moves the edge on
    /// whose side of the centre it lies, and one across the centre leaves the part above it where it lies lower and the
    /// part below where it lies higher.
    static Area freeArea(Area content, std::span<const Area> covered);

private:
    enum class Place { TOP_MARGIN, FOOT_MARGIN, SIDE, TOP, FOOT, MIDDLE };

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    double length(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    double maybe(int percent, double low, double high) { return chance(percent) ? length(low, high) : 0; }
    std::string word();

    std::vector<ZeigerHandler<DruckElement>> makeFixed(bool only);
    ZeigerHandler<DruckElement> makeFixed(Place place, const char* pages);
    /// What every page, the first, the later ones and none hold.
    void measureFreeAreas();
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
    std::string name_;
    Area content_;
    double fits_ = 0;            // an element no higher than this fits every page
    double firstPageHolds_ = 0;  // one higher than this does not fit the first page
    double laterPagesHold_ = 0;  // one no higher than this fits every later page
    double overAll_ = 0;         // one higher than this fits none
    double lowestTop_ = 0;       // of the content that a page leaves the flow
    bool sized_ = false;         // the element was made as high as it is meant to be
    int newPages_ = 0;
    int chains_ = 0;
    int texts_ = 0;  // of the element being made
    std::vector<Element> elements_;
    std::vector<Family> families_;
    std::vector<Fixed> fixed_;
};

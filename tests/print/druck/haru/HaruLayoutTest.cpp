#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "HaruTest.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruException.h"
#include "print/util/Log.h"

using namespace testing;
using vemo::print::druck::haru::HaruException;

namespace {

using HaruLayout = HaruTest;

constexpr DruckPosZwangsbedingung WITH_NEXT{.zusammenhaengend = true};
constexpr DruckPosZwangsbedingung NEW_PAGE{.neueSeite = true};

TEST_F(HaruLayout, StacksElementsWithTheirSpacingInsideTheMargins) {
    dokument.setRand(DruckPosition("10%"), mm(9), mm(30), mm(67));
    addText(dokument, "eins", flowing(5)).setPlatzDanach(mm(3));
    DruckRechteck& rechteck = addRectangle(dokument, 40, 100);
    rechteck.setPlatzDavor(DruckPosition("10%"));
    rechteck.setPlatzDanach(mm(2));
    addText(dokument, "zwei", offset("50%", "70")).setPlatzDavor(mm(1));
    addRectangle(dokument, 40, 80);
    addText(dokument, "drei");

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.word("eins"), IsAt(1, 26, 30));
    EXPECT_THAT(pdf.strokes(1), ElementsAre(IsRectangle(21, 43 + LINE, 61, 143 + LINE)));
    EXPECT_THAT(pdf.word("zwei"), IsAt(1, 111, 146 + LINE));
    EXPECT_THAT(pdf.word("drei"), IsAt(2, 21, 110));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(HaruLayout, ConstraintsMoveAnElementAndWhatIsChainedToIt) {
    addText(dokument, "a", flowing(0, {.mindestSeite = 2}));
    addText(dokument, "b", flowing(0, {.mindestSeite = 1, .neueSeite = true}));
    addRectangle(dokument, 10, 297 - 3.5 * LINE);
    addText(dokument, "c", flowing(0, WITH_NEXT));
    addText(dokument, "d", flowing(0, WITH_NEXT));
    addText(dokument, "e");
    addText(dokument, "f", flowing(0, WITH_NEXT));
    addText(dokument, "g", flowing(0, {.mindestSeite = 6}));

    const PdfDocument pdf = print();
    std::vector<int> pages;
    std::ranges::transform(pdf.words(), std::back_inserter(pages), &PdfDocument::Word::page);
    EXPECT_THAT(pages, ElementsAre(2, 3, 4, 4, 4, 6, 6));
}

TEST_F(HaruLayout, NoPageIsLeftEmptyAndAChainLongerThanAPageBreaksOnceItIsFull) {
    const int perPage = static_cast<int>(297 / LINE);
    const int belowIt = static_cast<int>((297 - 100) / LINE);
    const auto chain = [this](int count) {
        for (int i = 0; i < count; ++i) {
            addText(dokument, "x", flowing(0, WITH_NEXT));
        }
    };
    const auto pages = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> result;
        for (const auto& [page, count] : runs) {
            result.insert(result.end(), count, page);
        }
        return result;
    };
    const struct {
        const char* what;
        std::function<void()> elements;
        std::vector<int> pages;
        int pageCount;
    } cases[] = {
        {"a chain longer than a page", [&] { chain(100); }, pages({{1, perPage}, {2, 100 - perPage}}), 2},
        {"the same after other content",
         [&] {
             addRectangle(dokument, 10, 100);
             chain(100);
         },
         pages({{1, belowIt}, {2, 100 - belowIt}}), 2},
        {"a chain that fits on a page moves there whole",
         [&] {
             addRectangle(dokument, 10, 250);
             chain(20);
         },
         pages({{2, 20}}), 2},
        {"a new page first",
         [&] {
             addText(dokument, "x", flowing(0, NEW_PAGE));
             addText(dokument, "x", flowing(0, NEW_PAGE));
         },
         {1, 2},
         2},
        {"a first element higher than the page",
         [&] {
             addRectangle(dokument, 10, 300);
             addText(dokument, "x");
         },
         {2},
         2},
        {"one that does not fit below a letterhead, but on a page of its own",
         [&] {
             addRectangle(dokument, 10, 100, on("1", 0, 0, DruckPosInfo::ABSOLUT));
             addRectangle(dokument, 10, 250);
             addText(dokument, "x");
         },
         {2},
         2},
        {"one that fits below no letterhead that every page has begins on the first",
         [&] {
             addRectangle(dokument, 10, 100, on("1-", 0, 0, DruckPosInfo::ABSOLUT));
             addRectangle(dokument, 10, 250);
             addText(dokument, "x");
         },
         {2},
         2},
        {"the same when the next page exists already",
         [&] {
             addRectangle(dokument, 10, 100, on("1-2", 0, 0, DruckPosInfo::ABSOLUT));
             addRectangle(dokument, 10, 250);
             addText(dokument, "x");
         },
         {2},
         2},
        {"a chain longer than what a letterhead on every page leaves begins on the first",
         [&] {
             addRectangle(dokument, 10, 100, on("1-", 0, 0, DruckPosInfo::ABSOLUT));
             chain(60);
         },
         pages({{1, belowIt}, {2, 60 - belowIt}}), 2},
        {"a chain ends before an element that begins a page",
         [&] {
             addRectangle(dokument, 10, 290);
             addText(dokument, "x", flowing(0, WITH_NEXT));
             addText(dokument, "x", flowing(0, NEW_PAGE));
         },
         {1, 2},
         2},
        {"an element with a page range is no part of a chain",
         [&] {
             addRectangle(dokument, 10, 297 - 2.5 * LINE);
             addText(dokument, "x", flowing(0, WITH_NEXT));
             addText(dokument, "fest", on("2", 0, 100));
             chain(1);
             addText(dokument, "x");
         },
         {2, 2, 2},
         2},
    };
    for (const auto& [what, elements, expected, pageCount] : cases) {
        SCOPED_TRACE(what);
        dokument = DruckDokument("d");
        elements();
        const PdfDocument pdf = print();
        EXPECT_EQ(pdf.pagesOf("x"), expected);
        EXPECT_EQ(pdf.pageCount(), pageCount);
    }
}

// The rule written plainly: a chain is weighed once, at its first element, against the rest of the page and against a
// whole page, and no break is made from a page that the flow has not used yet.
TEST_F(HaruLayout, ChainsAreWeighedOnceAtTheirFirstElement) {
    struct Item {
        int height;
        DruckPosZwangsbedingung rule;
    };
    std::mt19937 random(1);
    std::vector<Item> items(400);
    for (Item& item : items) {
        item.height = 10 * static_cast<int>(1 + random() % 6);
        item.rule = {random() % 30 == 0 ? static_cast<int>(random() % 250) : 0, random() % 8 != 0, random() % 60 == 0};
    }

    std::vector<int> expected;
    int page = 1;
    int used = 0;
    bool chained = false;
    for (auto item = items.begin(); item != items.end(); ++item) {
        int target = page;
        if (item->rule.mindestSeite > page) {
            target = item->rule.mindestSeite;
        } else if (item->rule.neueSeite && used > 0) {
            target = page + 1;
        } else if (used + item->height > 297) {
            target = page + (used > 0 ? 1 : 0);
        } else if (item->rule.zusammenhaengend && !chained) {
            int sum = item->height;
            for (auto next = item + 1; next != items.end(); ++next) {
                if (next->rule.mindestSeite > page) {
                    target = next->rule.mindestSeite;
                    break;
                }
                if (next->rule.neueSeite) {
                    break;
                }
                sum += next->height;
                if (sum > 297 || !next->rule.zusammenhaengend) {
                    break;
                }
            }
            if (target == page && sum <= 297 && used + sum > 297) {
                target = page + 1;
            }
        }
        used = (target == page ? used : 0) + item->height;
        chained = item->rule.zusammenhaengend;
        expected.push_back(page = target);

        auto& zeile = dokument.emplace<DruckZeile>(flowing(0, item->rule));
        addText(zeile, "x");
        addRectangle(zeile, 5, item->height);
    }
    EXPECT_EQ(print().pagesOf("x"), expected);
}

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

/// What the PDF shows of one flow: where each element and marker has put ink, as the stretch from its top to its
/// bottom, on which page.
struct Ink {
    int page;
    double top, bottom;
    int owner;  // the element, or -1 - the index of a marker
};

/// The elements that drew the strokes of a page, in the order of drawing: those that the flow draws as it places them,
/// in their order, and then those that are drawn late, on the page of their words. `next` is the first element that the
/// pages before have not drawn.
std::vector<int> strokeOwners(const RandomFlow& flow, int page, std::size_t strokes, const std::vector<int>& pageOf,
                              std::size_t& next) {
    const std::vector<RandomFlow::Element>& elements = flow.elements();
    std::vector<int> late;
    std::size_t lateStrokes = 0;
    for (std::size_t element = 0; element < elements.size(); ++element) {
        if (elements[element].late && pageOf[element] == page) {
            late.push_back(static_cast<int>(element));
            lateStrokes += elements[element].strokes;
        }
    }
    std::vector<int> owners;
    for (; next < elements.size() && owners.size() + lateStrokes < strokes; ++next) {
        if (!elements[next].late) {
            owners.insert(owners.end(), elements[next].strokes, static_cast<int>(next));
        }
    }
    for (const int element : late) {
        owners.insert(owners.end(), elements[element].strokes, element);
    }
    return owners;
}

/// Each element's ink lies between its markers, or the edge of the page where the flow broke, no two elements' ink
/// overlaps, and the flow leaves no page empty: it begins on `firstPage`, the one after the document before it, and
/// puts ink on every page up to its last, which it returns (0 when it cannot tell).
int findFaults(const PdfDocument& pdf, const RandomFlow& flow, int firstPage, std::vector<std::string>& faults) {
    constexpr double tolerance = 0.05;
    const std::size_t count = flow.elements().size();
    std::vector<Ink> ink;
    std::vector<PdfDocument::Word> markers;
    std::vector<int> words(count);
    std::vector<int> pageOf(count);  // of the element's words
    for (std::size_t index = 0; index <= count; ++index) {
        if (pdf.pagesOf(flow.marker(index)).empty()) {
            faults.push_back(flow.marker(index) + " is missing");
            return 0;
        }
        markers.push_back(pdf.word(flow.marker(index)));
        const double top = lineTop(markers.back(), RandomFlow::MARKER_SIZE);
        ink.push_back({markers.back().page, top, top + lineHeight(RandomFlow::MARKER_SIZE), -1 - int(index)});
    }
    for (const PdfDocument::Word& word : pdf.words()) {
        const bool inTheFlow = markers.front().page <= word.page && word.page <= markers.back().page;
        if (const int element = inTheFlow ? RandomFlow::elementOf(word.text) : -1; element >= 0) {
            ink.push_back({word.page, word.top, word.bottom, element});
            ++words[element];
            pageOf[element] = word.page;
        }
    }
    std::vector<int> strokes(count);
    std::size_t next = 0;
    for (int page = markers.front().page; page <= markers.back().page; ++page) {
        const std::vector<PdfDocument::Stroke> onPage = pdf.strokes(page);
        const std::vector<int> owners = strokeOwners(flow, page, onPage.size(), pageOf, next);
        for (std::size_t index = 0; index < std::min(onPage.size(), owners.size()); ++index) {
            const PdfDocument::Stroke& stroke = onPage[index];
            const double pen = stroke.isRectangle ? 0 : stroke.width / 2;  // a frame's edge is the edge of its room
            ink.push_back(
                {page, std::min(stroke.y1, stroke.y2) - pen, std::max(stroke.y1, stroke.y2) + pen, owners[index]});
            ++strokes[owners[index]];
        }
        if (onPage.size() > owners.size()) {
            faults.push_back("the flow of " + flow.marker(0) + ": " + std::to_string(onPage.size() - owners.size()) +
                             " strokes too many on page " + std::to_string(page));
        }
    }
    for (std::size_t element = 0; element < count; ++element) {
        const RandomFlow::Element& expected = flow.elements()[element];
        if (words[element] != expected.words || strokes[element] != expected.strokes) {
            faults.push_back("the element after " + flow.marker(element) + ": " + std::to_string(words[element]) +
                             " words of " + std::to_string(expected.words) + ", " + std::to_string(strokes[element]) +
                             " strokes of " + std::to_string(expected.strokes));
        }
    }

    std::vector<int> pages(count);
    for (const Ink& item : ink) {
        if (item.owner < 0) {
            continue;
        }
        if (const int earlier = std::exchange(pages[item.owner], item.page); earlier != 0 && earlier != item.page) {
            faults.push_back("the element after " + flow.marker(item.owner) + " is split over pages");
        }
        const PdfDocument::Word& before = markers[item.owner];
        const PdfDocument::Word& after = markers[item.owner + 1];
        const double from = before.page == item.page
                                ? lineTop(before, RandomFlow::MARKER_SIZE) + lineHeight(RandomFlow::MARKER_SIZE)
                                : 0;
        const double to = after.page == item.page ? lineTop(after, RandomFlow::MARKER_SIZE) : 297;
        const bool onItsPage = before.page <= item.page && item.page <= after.page;
        if (!onItsPage || item.top < from - tolerance || item.bottom > to + tolerance) {
            std::ostringstream fault;
            fault << "the element after " << flow.marker(item.owner) << ": ink from " << item.top << " to "
                  << item.bottom << " on page " << item.page << ", room from " << from << " to " << to;
            faults.push_back(fault.str());
        }
    }
    const auto name = [&](int owner) {
        return owner < 0 ? flow.marker(-1 - owner) : "the element after " + flow.marker(owner);
    };
    for (const Ink& a : ink) {
        for (const Ink& b : ink) {
            if (a.owner < b.owner && a.page == b.page &&
                std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > tolerance) {
                faults.push_back(name(a.owner) + " overlaps " + name(b.owner));
            }
        }
    }
    if (firstPage != 0 && markers.front().page != firstPage) {
        faults.push_back("the flow of " + flow.marker(0) + " begins on page " + std::to_string(markers.front().page) +
                         ", not " + std::to_string(firstPage));
    }
    for (int page = markers.front().page; page <= markers.back().page; ++page) {
        if (std::ranges::none_of(ink, [page](const Ink& item) { return item.page == page; })) {
            faults.push_back("the flow of " + flow.marker(0) + " leaves page " + std::to_string(page) + " empty");
        }
    }
    return markers.back().page;
}

// One generator of shapes and one rule for all of them. Each document is the flow of one seed.
TEST_F(HaruLayout, EveryElementDrawsInsideTheRoomThatTheFlowKeptForIt) {
    constexpr unsigned seeds = 150;
    std::vector<RandomFlow> flows;
    for (unsigned seed = 0; seed < seeds; ++seed) {
        auto flow = makeZeiger<DruckDokument>("s" + std::to_string(seed));
        flows.emplace_back(*flow, seed);
        datei.add(flow);
    }
    const PdfDocument pdf = print();
    std::vector<std::string> faults = log.messages();
    int firstPage = 1;
    for (const RandomFlow& flow : flows) {
        const int lastPage = findFaults(pdf, flow, firstPage, faults);
        firstPage = lastPage == 0 ? 0 : lastPage + 1;
    }
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(HaruLayout, PageRangesAndPageNumbers) {
    addText<DruckTextSeite>(dokument, "Seite ${haru.seitennummer} von ${haru.seitengesamt}", on("1-", 20, 280));
    addText(dokument, "immer", on("2-", 20, 100));
    addText(dokument, "ende", on("v-l", 20, 110));
    addText(dokument, "mitte", on("2-v", 20, 120));
    addText(dokument, "nie", on("4-3", 20, 130));
    addText(dokument, "fluss", flowing(0, {.mindestSeite = 3}));
    addText(dokument, "spaet", on("1-", 20, 140));
    addText(dokument, "fest", on("4-5", 20, 150));

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.lines(1), ElementsAre("spaet", "Seite 1 von 5"));
    EXPECT_THAT(pdf.lines(2), ElementsAre("immer", "mitte", "spaet", "Seite 2 von 5"));
    EXPECT_THAT(pdf.lines(3), ElementsAre("fluss", "immer", "mitte", "spaet", "Seite 3 von 5"));
    EXPECT_THAT(pdf.lines(4), ElementsAre("immer", "ende", "mitte", "spaet", "fest", "Seite 4 von 5"));
    EXPECT_THAT(pdf.lines(5), ElementsAre("immer", "ende", "spaet", "fest", "Seite 5 von 5"));
}

// The count that the first trial finds gives the number two lines, which moves the last row onto page 100, whose
// number needs three: the layout is tried again until the room of the number holds what it shows.
TEST_F(HaruLayout, APageCountInTheFlowIsTriedUntilItsRoomHoldsIt) {
    constexpr float size = 40;
    constexpr int rowsPerPage = static_cast<int>(297 / lineHeight(size));
    dokument
        .emplace<DruckTextSeite>(DruckPosInfo(), "${haru.seitengesamt}", size, DruckText::NORMAL,
                                 DruckText::HELVETICA)
        .setBreite(mm(12));  // one digit to a line
    for (int row = 1; row < 99 * rowsPerPage; ++row) {
        dokument.emplace<DruckText>(DruckPosInfo(), "x", size, DruckText::NORMAL, DruckText::HELVETICA);
    }
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.pageCount(), 100);
    EXPECT_EQ(pdf.text().substr(0, 6), "1\n0\n0\n");
    EXPECT_THAT(pdf.word("x"), IsWordAt(1, 0, 3 * lineHeight(size), size));
    EXPECT_THAT(log.messages(), IsEmpty());
}

// The layouts that find the page count for the flow are tried out without a word, but the host's other threads go on
// logging meanwhile, at the level that the host has set. The host logs as the library does, from before the print
// until after it, so that some of its lines fall into the trials.
TEST_F(HaruLayout, FindingThePageCountLeavesTheLogOfOtherThreadsAlone) {
    addText<DruckTextSeite>(dokument, "Seite ${haru.seitennummer} von ${haru.seitengesamt}");
    for (int line = 0; line < 2000; ++line) {
        addText(dokument, "x");
    }
    std::atomic<bool> printing = true;
    std::atomic<int> written = 0;
    std::thread host([&] {
        for (; printing; ++written) {
            PRINT_ERROR("host");
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    while (written == 0) {
        std::this_thread::yield();
    }
    print();
    printing = false;
    host.join();
    EXPECT_EQ(log.errors().size(), written);
    EXPECT_EQ(Logger::getLevel(), log4cxx::Level::WARN);
}

TEST_F(HaruLayout, FixedElementsPushTheFlowAwayFromTheirSide) {
    dokument.setRand(mm(10), mm(0), mm(10), mm(0));
    addRectangle(dokument, 100, 30, on("1", 20, 20, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 20, 200, on("2", 5, 50, DruckPosInfo::RELATIV));
    addRectangle(dokument, 20, 200, on("3", 150, 50, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 200, 170, on("4", 0, 0, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 200, 200, on("5", 0, 100, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 200, 200, on("6", 0, 0, DruckPosInfo::WASSERZEICHEN));
    addRectangle(dokument, 200, 10, on("6", 0, 200, DruckPosInfo::ABSOLUT));
    DruckPosInfo halfway = offset("50%", "0");
    addText(dokument, "x", halfway);
    halfway.setBedingung(NEW_PAGE);
    for (int page = 2; page <= 5; ++page) {
        addText(dokument, "x", halfway);
    }
    addText(dokument, "x", flowing());
    addRectangle(dokument, 10, 190);

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.words(), ElementsAre(IsAt(1, 110, 50), IsAt(2, 122.5, 10), IsAt(3, 80, 10), IsAt(4, 110, 170),
                                         IsAt(5, 0, 0), IsAt(6, 10, 10)));
    EXPECT_EQ(pdf.pageCount(), 7);
}

TEST_F(HaruLayout, SaysWhenContentRunsOffThePage) {
    dokument.setRand(mm(0), mm(0), mm(10), mm(20));
    addRectangle(dokument, 10, 280);  // into the margin only
    addRectangle(dokument, 10, 290);
    addText(dokument, "danach");
    EXPECT_THAT(print().word("danach"), IsAt(3, 0, 10));
    EXPECT_THAT(log.messages(), ElementsAre(AllOf(HasSubstr("Seite 2"), HasSubstr("abgeschnitten"))));
}

TEST_F(HaruLayout, ReportsWhatItCannotPrintAndPrintsTheRest) {
    dokument.add(nullptr, true);
    dokument.emplace<DruckBlock>(DruckPosInfo());
    addText(dokument, "nein", on("1", 0, 0, DruckPosInfo::AUTOMATISCH));
    addText(dokument, "nein", on("1", 0, 0, DruckPosInfo::DruckModus{9}));
    addText(dokument, "ja");
    EXPECT_EQ(print().text(), "ja\n");
    EXPECT_THAT(log.messages(), ElementsAre("ERROR001", "ERROR003", "ERROR004"));
}

TEST_F(HaruLayout, APageBeyondTheLimitFailsBeforeAnyIsMade) {
    for (const DruckPosInfo& posInfo :
         {flowing(0, {.mindestSeite = 32768}), on("1-99999999999", 0, 0), on("l-40000", 0, 0)}) {
        dokument = DruckDokument("d");
        addText(dokument, "auf jeder Seite", on("2-", 0, 0, DruckPosInfo::AUTOMATISCH));
        addText(dokument, "Seite 1");
        addText(dokument, "x", posInfo);
        EXPECT_THAT([&] { ausgabe(); }, ThrowsMessage<HaruException>(HasSubstr("hoechstens 32767")));
    }
    EXPECT_THAT(log.messages(), IsEmpty()) << "a second page would have reported its fixed element";
}

TEST_F(HaruLayout, BookmarksLeadToWhereTheirElementFirstStands) {
    addRectangle(dokument, 10, 50);
    const DruckLesezeichen* kapitel = dokument.addLesezeichen("Übersicht in €"_latin9, &addText(dokument, "a"));
    dokument.addLesezeichen("mehrmals", &addText(dokument, "b", on("2-3", 0, 70)));
    dokument.addLesezeichen(kapitel, "unter dem Blatt", &addText(dokument, "c", on("1", 0, 400)));
    dokument.addLesezeichen("nie", &addText(dokument, "d", on("9-", 0, 0)));

    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.outlines(), ElementsAre(FieldsAre("Dokument", 0, 1, NearMm(0), true),
                                            FieldsAre("Übersicht in €", 1, 1, NearMm(50), false),
                                            FieldsAre("unter dem Blatt", 2, 1, NearMm(297), _),
                                            FieldsAre("mehrmals", 1, 2, NearMm(70), _), FieldsAre("nie", 1, 0, _, _)));
    EXPECT_THAT(buffer.getBytes(), HasSubstr("/PageMode /UseOutlines"));
}

}  // namespace

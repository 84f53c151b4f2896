#include "support/FlowFaults.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include "print/druck/DruckText.h"
#include "support/PdfMatchers.h"

namespace {

constexpr double TOLERANCE = 0.05;
constexpr double HAIRLINE = 0.1;  // what a line of thickness 0 is taken to cover across
constexpr RandomFlow::Area PAPER{0, 0, 210, 297};

using Area = RandomFlow::Area;

bool overlap(const Area& a, const Area& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > TOLERANCE &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > TOLERANCE;
}

bool inside(const Area& inner, const Area& outer) {
    return inner.left > outer.left - TOLERANCE && inner.right < outer.right + TOLERANCE &&
           inner.top > outer.top - TOLERANCE && inner.bottom < outer.bottom + TOLERANCE;
}

Area join(const Area& a, const Area& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

/// Whether `drawn` runs along the edges of `area`, within a millimetre.
bool alongTheEdges(const Area& area, const Area& drawn) {
    return std::abs(drawn.left - area.left) < 1 && std::abs(drawn.top - area.top) < 1 &&
           std::abs(drawn.right - area.right) < 1 && std::abs(drawn.bottom - area.bottom) < 1;
}

std::string str(const Area& area) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << '(' << area.left << ", " << area.top << ")-(" << area.right << ", "
         << area.bottom << ')';
    return text.str();
}

/// Where a stroke is placed: a rectangle by what it frames, a line by its pen across it.
Area placeOf(const PdfDocument::Stroke& stroke) {
    const double pen = stroke.isRectangle ? 0 : std::max(stroke.width, HAIRLINE) / 2;
    const bool upright = !stroke.isRectangle && stroke.x1 == stroke.x2;
    return {std::min(stroke.x1, stroke.x2) - (upright ? pen : 0), std::min(stroke.y1, stroke.y2) - (upright ? 0 : pen),
            std::max(stroke.x1, stroke.x2) + (upright ? pen : 0), std::max(stroke.y1, stroke.y2) + (upright ? 0 : pen)};
}

/// What a stroke inks: the pen of a rectangle on every side, that of a line across it (the PDF ends a line where its
/// path ends, with no cap), and a line of thickness 0 as the thinnest that a printer draws.
Area inkOf(const PdfDocument::Stroke& stroke) {
    const double pen = std::max(stroke.width, HAIRLINE) / 2;
    const double penY = !stroke.isRectangle && stroke.x1 == stroke.x2 ? 0 : pen;
    const double penX = !stroke.isRectangle && stroke.y1 == stroke.y2 ? 0 : pen;
    return {std::min(stroke.x1, stroke.x2) - penX, std::min(stroke.y1, stroke.y2) - penY,
            std::max(stroke.x1, stroke.x2) + penX, std::max(stroke.y1, stroke.y2) + penY};
}

/// What the glyphs of a word ink. Poppler boxes a word of Helvetica from its ascender, 718/1000 of the size above the
/// baseline, to its descender, 207/1000 below it; of the letters that the random flows print only the p reaches below
/// the baseline, by 218/1000, the f above the box, by 10/1000, and round letters and digits below the baseline, by up
/// to 19/1000; the round capitals overshoot the box above by as much. Of other letters it knows nothing.
constexpr std::string_view MEASURED = "0123456789efmnpABCDEFGHIKLMNOPRSTUVWXYZ";

Area glyphsOf(const PdfDocument::Word& word) {
    const double em = (word.bottom - word.top) / (0.718 + 0.207);
    const double baseline = word.bottom - 0.207 * em;
    const bool descender = word.text.find('p') != std::string::npos;
    const bool round = word.text.find_first_of("CGOS") != std::string::npos;
    const double above = round ? 0.019 : 0.010;
    return {word.left, word.top - above * em, word.right, baseline + (descender ? 0.218 : 0.019) * em};
}

/// Its pages move with the page count: "l", "v" and "1-v", not "1-" or "2-", which run to the end however long.
bool countedFromTheEnd(const RandomFlow::Fixed& fixed) {
    const std::int32_t bis = fixed.pages.getBis();
    return fixed.pages.getVon() < 0 || (bis < 0 && bis != DruckPosInfoSeite::LETZTE);
}

/// What a word says of what printed it.
struct Name {
    char kind = 0;  // 'e' for a flowing element, 'f' for a fixed one, 'm' for a marker
    int index = 0;
    int text = -1;    // of a flowing element
    char number = 0;  // 'p' for a page number, 'n' for a page count
    int value = 0;
};

std::optional<Name> parse(std::string_view word) {
    Name name;
    const auto number = [&word](int& value) {
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        word.remove_prefix(end - word.data());
        return error == std::errc();
    };
    if (word.empty() || std::string_view("efm").find(word[0]) == std::string_view::npos) {
        return std::nullopt;
    }
    name.kind = word[0];
    word.remove_prefix(1);
    if (!number(name.index)) {
        return std::nullopt;
    }
    if (name.kind == 'e') {
        if (word.empty() || word[0] < 'A' || word[0] > 'Z') {
            return std::nullopt;
        }
        name.text = word[0] - 'A';
        word.remove_prefix(1);
    }
    if (name.kind != 'm' && !word.empty() && (word[0] == 'p' || word[0] == 'n')) {
        name.number = word[0];
        word.remove_prefix(1);
        if (!number(name.value)) {
            return std::nullopt;
        }
    }
    return word.empty() ? std::optional(name) : std::nullopt;
}

/// Where an element, a marker or a fixed element has put ink.
struct Ink {
    Area area;      // all that it inks
    Area place;     // what its layout placed: a frame without the pen, a word from its ascender to its descender
    int owner;      // the flowing element, or -1 - the index of a marker; of fixed ink, the fixed element or -1
    int text = -1;  // of the flowing element
    bool watermark = false;  // of fixed ink
};

/// What the log must say of one document: the ERRORs that it needs, and those that it may have.
struct Errors {
    std::size_t needed = 0;
    std::size_t allowed = 0;
    std::set<int> sheets;  // where an ERROR may point to
    bool noCount = false;  // it may say that no page count holds
};

/// The faults of one document, which begins on `sheet` of the PDF and has `pages` pages.
class Checker {
public:
    /// `yielded`: the fixed elements, by their place among the elements of the document, and the sheets that the log
    /// says they are left out of where no page count holds.
    Checker(const PdfDocument& pdf, const RandomFlow& flow, int sheet, int pages, std::vector<std::string>& faults,
            const std::set<std::pair<int, int>>& yielded)
        : pdf_(pdf),
          flow_(flow),
          sheet_(sheet),
          pages_(pages),
          faults_(faults),
          flowInk_(pages),
          fixedInk_(pages),
          pageOf_(flow.elements().size()),
          words_(flow.elements().size()),
          strokes_(flow.elements().size()),
          yielded_(yielded) {}

    Errors run() {
        readWords();
        readStrokes();
        checkContent();
        for (int page = 1; page <= pages_; ++page) {
            checkFlow(page);
            checkFixed(page);
        }
        checkChildren();
        checkNewPages();
        checkPages();
        return errors_;
    }

private:
    void fault(int page, const std::string& kind, const std::string& what) {
        const std::string where =
            page == 0 ? " on no page"
                      : " page " + std::to_string(page) + " (sheet " + std::to_string(sheet_ + page - 1) + ")";
        faults_.push_back(flow_.name() + where + ": " + kind + ": " + what);
    }

    static std::string nameOf(int owner) {
        return owner < 0 ? "m" + std::to_string(-1 - owner) : "e" + std::to_string(owner);
    }

    bool onPage(const RandomFlow::Fixed& fixed, int page) const { return onPage(fixed, page, pages_); }

    /// Whether it stands on that page of a document of `pages` pages.
    static bool onPage(const RandomFlow::Fixed& fixed, int page, int pages) {
        const auto fromFront = [pages](std::int32_t number) { return number < 0 ? number + pages + 1 : number; };
        const std::int32_t from = fromFront(fixed.pages.getVon());
        return from >= 1 && from <= page && page <= fromFront(fixed.pages.getBis());
    }

    /// The width that an element's own x and width give it, or the content area's.
    std::pair<double, double> spanOf(int owner) const {
        const Area content = flow_.content();
        if (owner < 0) {
            return {content.left, content.right};
        }
        const RandomFlow::Element& element = flow_.elements()[owner];
        return {element.left, element.right};
    }

    /// The fixed ink but watermarks that stands on a page of a document of `pages` pages: what this document draws
    /// there but the elements that such a document leaves off it, and of those that come, the ink that they draw on
    /// another page, as they stand at the same place on every page.
    std::vector<Area> standing(int page, int pages) const {
        std::vector<Area> ink;
        if (page <= pages_) {
            for (const Ink& fixed : fixedInk_[page - 1]) {
                const bool leaves = pages != pages_ && fixed.owner >= 0 && onPage(flow_.fixed()[fixed.owner], page) &&
                                    !onPage(flow_.fixed()[fixed.owner], page, pages);
                if (!fixed.watermark && !leaves) {
                    ink.push_back(fixed.area);
                }
            }
        }
        for (std::size_t index = 0; index < flow_.fixed().size(); ++index) {
            const RandomFlow::Fixed& fixed = flow_.fixed()[index];
            if (!fixed.watermark && (page > pages_ || !onPage(fixed, page)) && onPage(fixed, page, pages)) {
                const std::vector<Area> drawn = drawnElsewhere(static_cast<int>(index), page);
                ink.insert(ink.end(), drawn.begin(), drawn.end());
            }
        }
        return ink;
    }

    /// The highest band of the content area that no fixed ink but watermarks crosses between `left` and `right`, of
    /// the page as it stands in a document of `pages` pages, or of this one.
    double freeBand(int page, double left, double right, double from = 0, int pages = 0) const {
        Area content = flow_.content();
        content.top = std::max(content.top, from);
        std::vector<std::pair<double, double>> taken;
        for (const Area& area : standing(page, pages == 0 ? pages_ : pages)) {
            if (area.right > left + TOLERANCE && area.left < right - TOLERANCE) {
                taken.emplace_back(area.top, area.bottom);
            }
        }
        std::ranges::sort(taken);
        double band = 0;
        double top = content.top;
        for (const auto& [from, to] : taken) {
            band = std::max(band, std::min(from, content.bottom) - top);
            top = std::max(top, to);
        }
        return std::max(band, content.bottom - top);
    }

    /// Whether some page of the document has a band where ink of this height and width stands clear of fixed ink. The
    /// flow keeps its order: an element has no page before the last that holds ink of an element before it, and on
    /// that page only the room below that ink. And an element takes the last page with all that comes after it: where
    /// the band there does not hold them all, the element that goes there makes the document longer, so that what
    /// stands on the pages before the last stands on that page too.
    bool fitsSomePage(const Area& ink, double left, double right, int owner) const {
        int from = 1;
        double below = 0;
        int inkBefore = 0;  // the last page with ink of an element or a marker before it
        for (int page = 1; page <= pages_; ++page) {
            for (const Ink& before : flowInk_[page - 1]) {
                if (before.owner >= 0 && before.owner < owner) {
                    below = page == from ? std::max(below, before.area.bottom) : before.area.bottom;
                    from = page;
                }
                if (owner >= 0 && (before.owner >= 0 ? before.owner < owner : -1 - before.owner <= owner)) {
                    inkBefore = page;
                }
            }
        }
        // One that asks for a page of its own begins after the page of any ink before it.
        if (owner >= 0 && flow_.elements()[owner].newPage && inkBefore >= from) {
            from = inkBefore + 1;
            below = 0;
        }
        // What comes after it takes at least as much height as it spans on each page, its spacing within that too.
        double after = 0;
        for (const std::vector<Ink>& inks : flowInk_) {
            std::optional<Area> span;
            for (const Ink& later : inks) {
                if ((later.owner >= 0 ? later.owner : -1 - later.owner) > owner) {
                    span = span ? join(*span, later.area) : later.area;
                }
            }
            after += span ? span->height() : 0;
        }
        for (int page = from; page <= pages_; ++page) {
            const double top = page == from ? below : 0;
            double band = freeBand(page, left, right, top);
            if (page == pages_ && ink.height() + after > band + TOLERANCE) {
                band = freeBand(page, left, right, top, pages_ + 1);
            }
            if (ink.height() < band + TOLERANCE) {
                return true;
            }
        }
        // Or the page that a document one page longer adds, which as its last page takes all that comes after it too.
        double band = freeBand(pages_ + 1, left, right, 0, pages_ + 1);
        if (ink.height() + after > band + TOLERANCE) {
            band = freeBand(pages_ + 1, left, right, 0, pages_ + 2);
        }
        return ink.height() < band + TOLERANCE;
    }

    void readWords() {
        const int elements = static_cast<int>(flow_.elements().size());
        for (const PdfDocument::Word& word : pdf_.wordsAsDrawn()) {
            const int page = word.page - sheet_ + 1;
            if (page < 1 || page > pages_) {
                continue;
            }
            const Area area{word.left, word.top, word.right, word.bottom};
            const Area glyphs = glyphsOf(word);
            const std::optional<Name> name = parse(word.text);
            const bool known = name && (name->kind == 'e'   ? name->index < elements
                                        : name->kind == 'm' ? name->index <= elements
                                                            : name->index < std::ssize(flow_.fixed()));
            if (!known) {
                fault(page, "garbled", "the word \"" + word.text + "\" at " + str(area));
                continue;
            }
            if (word.text.find_first_not_of(MEASURED) != std::string::npos) {
                fault(page, "text the finder cannot measure", "the word \"" + word.text + "\" at " + str(area));
            }
            if (name->kind == 'f') {
                fixedInk_[page - 1].push_back({glyphs, area, name->index, 0, flow_.fixed()[name->index].watermark});
            } else if (name->kind == 'm') {
                const double top = lineTop(word, RandomFlow::MARKER_SIZE);
                const Area line{word.left, top, word.right, top + lineHeight(RandomFlow::MARKER_SIZE)};
                flowInk_[page - 1].push_back({glyphs, line, -1 - name->index});
            } else {
                flowInk_[page - 1].push_back({glyphs, area, name->index, name->text});
                ++words_[name->index];
                pageOf_[name->index] = page;
            }
            const int expected = name->number == 'p' ? page : pages_;
            if (name->number != 0 && name->value != expected) {
                fault(page, "page text",
                      word.text + " shows " + std::to_string(name->value) + ", not " + std::to_string(expected));
            }
        }
    }

    std::string fixedName(const Ink& fixed) const {
        if (fixed.owner < 0) {
            return "fixed ink";
        }
        const RandomFlow::Fixed& element = flow_.fixed()[fixed.owner];
        return "f" + std::to_string(fixed.owner) + " (" + element.place + ")";
    }

    /// The fixed element of this page whose edges the stroke runs along, if any.
    std::optional<int> fixedAlong(const Area& drawn, int page) const {
        for (std::size_t index = 0; index < flow_.fixed().size(); ++index) {
            if (onPage(flow_.fixed()[index], page) && alongTheEdges(flow_.fixed()[index].area, drawn)) {
                return static_cast<int>(index);
            }
        }
        return std::nullopt;
    }

    /// The fixed rectangle of this page that the stroke draws, if any.
    std::optional<int> fixedRectangle(const PdfDocument::Stroke& stroke, int page) const {
        const Area drawn = placeOf(stroke);
        for (std::size_t index = 0; index < flow_.fixed().size(); ++index) {
            const RandomFlow::Fixed& fixed = flow_.fixed()[index];
            if (fixed.rectangle && onPage(fixed, page) && inside(drawn, fixed.area) && inside(fixed.area, drawn)) {
                return static_cast<int>(index);
            }
        }
        return std::nullopt;
    }

    /// Dashed strokes are of fixed elements, dotted ones of watermarks, solid ones of fixed rectangles where they
    /// frame one and of the flow otherwise: first those that it draws as it places them, in their order, and then
    /// those of the elements that are drawn late, on the page of their words.
    void readStrokes() {
        const std::vector<RandomFlow::Element>& elements = flow_.elements();
        std::size_t next = 0;  // the first element that the pages before have not drawn
        for (int page = 1; page <= pages_; ++page) {
            std::vector<PdfDocument::Stroke> solid;
            for (const PdfDocument::Stroke& stroke : pdf_.strokes(sheet_ + page - 1)) {
                const std::optional<int> rectangle = stroke.dash.empty() ? fixedRectangle(stroke, page) : std::nullopt;
                if (stroke.dash.empty() && !rectangle) {
                    solid.push_back(stroke);
                } else {
                    const bool watermark = rectangle ? flow_.fixed()[*rectangle].watermark : stroke.dash == "1 2";
                    const int owner = rectangle.value_or(fixedAlong(placeOf(stroke), page).value_or(-1));
                    fixedInk_[page - 1].push_back({inkOf(stroke), placeOf(stroke), owner, -1, watermark});
                }
            }
            std::vector<int> late;
            std::size_t lateStrokes = 0;
            for (std::size_t element = 0; element < elements.size(); ++element) {
                if (elements[element].late && pageOf_[element] == page) {
                    late.push_back(static_cast<int>(element));
                    lateStrokes += elements[element].strokes;
                }
            }
            std::vector<int> owners;
            for (; next < elements.size() && owners.size() + lateStrokes < solid.size(); ++next) {
                if (!elements[next].late) {
                    owners.insert(owners.end(), elements[next].strokes, static_cast<int>(next));
                }
            }
            for (const int element : late) {
                owners.insert(owners.end(), elements[element].strokes, element);
            }
            for (std::size_t index = 0; index < std::min(solid.size(), owners.size()); ++index) {
                flowInk_[page - 1].push_back({inkOf(solid[index]), placeOf(solid[index]), owners[index]});
                ++strokes_[owners[index]];
            }
            if (solid.size() > owners.size()) {
                fault(page, "garbled", std::to_string(solid.size() - owners.size()) + " strokes too many");
            }
        }
    }

    /// Every word and stroke of an element is drawn whole, once, on one page.
    void checkContent() {
        for (std::size_t element = 0; element < flow_.elements().size(); ++element) {
            const RandomFlow::Element& expected = flow_.elements()[element];
            if (words_[element] != expected.words || strokes_[element] != expected.strokes) {
                fault(pageOf_[element], "lost",
                      "e" + std::to_string(element) + " has " + std::to_string(words_[element]) + " words of " +
                          std::to_string(expected.words) + ", " + std::to_string(strokes_[element]) + " strokes of " +
                          std::to_string(expected.strokes));
            }
        }
        std::vector<std::set<int>> split(flow_.elements().size());
        for (int page = 1; page <= pages_; ++page) {
            for (const Ink& ink : flowInk_[page - 1]) {
                if (ink.owner >= 0) {
                    split[ink.owner].insert(page);
                    extent_[ink.owner] = extent_.contains(ink.owner) ? join(extent_[ink.owner], ink.place) : ink.place;
                    inked_[ink.owner] = inked_.contains(ink.owner) ? join(inked_[ink.owner], ink.area) : ink.area;
                }
            }
        }
        for (std::size_t element = 0; element < split.size(); ++element) {
            if (split[element].size() > 1) {
                fault(*split[element].begin(), "lost", "e" + std::to_string(element) + " is split over pages");
            }
        }
    }

    /// An element higher than the content area fits no page; it may run over the foot, and says so.
    bool higherThanThePage(int owner) const {
        return owner >= 0 && extent_.at(owner).height() > flow_.content().height() + TOLERANCE;
    }

    /// The flow inks the paper and the content area, or the margin that its own x and width reach into, clear of fixed
    /// ink but watermarks; and each element below those before it and above those after it. Where an element fits no
    /// page, whatever the layout does with it on the paper is no fault, but it may say so, and one higher than the page
    /// must.
    void checkFlow(int page) {
        const Area content = flow_.content();
        const std::vector<Ink>& inks = flowInk_[page - 1];
        const auto order = [](int owner) { return owner < 0 ? 2 * (-1 - owner) : 2 * owner + 1; };
        std::set<std::pair<int, int>> said;
        for (const Ink& ink : inks) {
            const auto [left, right] = spanOf(ink.owner);
            const bool tooHigh = higherThanThePage(ink.owner);
            // Its pen may reach above the content area, but below it, it is ink that a band must hold.
            Area extent = ink.owner >= 0 ? extent_.at(ink.owner) : ink.place;
            extent.bottom = std::max(extent.bottom, ink.owner >= 0 ? inked_.at(ink.owner).bottom : ink.area.bottom);
            const bool fits = !tooHigh && fitsSomePage(extent, left, right, ink.owner);
            // A marker is an element of the flow too: where it fits no band, it may say so.
            if (said.insert({ink.owner, -1}).second) {
                if (tooHigh) {
                    ++errors_.needed;
                }
                if (!fits) {
                    ++errors_.allowed;
                    errors_.sheets.insert(sheet_ + page - 1);
                }
            }
            // Off the paper it is lost to the reader, also where it fits no page.
            const auto misplaced = [&](const std::string& kind, const std::string& what, int with,
                                       bool always = false) {
                if ((fits || always) && said.insert({ink.owner, with}).second) {
                    fault(page, kind, nameOf(ink.owner) + " at " + str(ink.area) + what);
                    ++errors_.allowed;  // reported already
                    errors_.sheets.insert(sheet_ + page - 1);
                }
            };
            const Area room{std::min(content.left, left), content.top, std::max(content.right, right),
                            tooHigh ? 297 : content.bottom};
            if (!inside(ink.place, room)) {
                misplaced("outside the content area", ", which is " + str(room), -2);
            }
            if (!inside(ink.place, PAPER) && !(tooHigh && ink.place.bottom > PAPER.bottom)) {
                misplaced("off the paper", "", -3, true);
            }
            for (const Ink& fixed : fixedInk_[page - 1]) {
                if (!fixed.watermark && overlap(ink.area, fixed.area)) {
                    misplaced("over a fixed element", " over " + fixedName(fixed) + " at " + str(fixed.area),
                              -1000 - fixed.owner);
                }
            }
            for (const Ink& later : inks) {
                if (order(later.owner) > order(ink.owner) && ink.place.bottom > later.place.top + TOLERANCE &&
                    said.insert({ink.owner, later.owner}).second) {
                    fault(page, "outside its room",
                          nameOf(ink.owner) + " at " + str(ink.place) + " reaches below the top of " +
                              nameOf(later.owner) + " at " + str(later.place));
                }
            }
        }
    }

    /// The ink that a fixed element draws on the first page but `page` where it is drawn; it stands at the same place
    /// on every page. Where it is drawn on none, the place that it is given, a line as the thinnest that a printer
    /// draws.
    std::vector<Area> drawnElsewhere(int element, int page) const {
        std::vector<Area> drawn;
        for (int other = 1; other <= pages_ && drawn.empty(); ++other) {
            for (const Ink& ink : fixedInk_[other - 1]) {
                if (other != page && ink.owner == element) {
                    drawn.push_back(ink.area);
                }
            }
        }
        if (drawn.empty()) {
            Area given = flow_.fixed()[element].area;
            const double penX = given.right - given.left < HAIRLINE ? HAIRLINE / 2 : 0;
            const double penY = given.bottom - given.top < HAIRLINE ? HAIRLINE / 2 : 0;
            drawn.push_back({given.left - penX, given.top - penY, given.right + penX, given.bottom + penY});
        }
        return drawn;
    }

    void checkFixed(int page) {
        for (std::size_t index = 0; index < flow_.fixed().size(); ++index) {
            const RandomFlow::Fixed& fixed = flow_.fixed()[index];
            // One without words is known by a stroke along its edges.
            const bool there = std::ranges::any_of(fixedInk_[page - 1], [&](const Ink& ink) {
                return fixed.words ? ink.owner == static_cast<int>(index) && ink.text == 0
                                   : alongTheEdges(fixed.area, ink.place);
            });
            // A stroke along its edges may be that of another element without words that has the same edges.
            const bool twin = std::ranges::any_of(flow_.fixed(), [&](const RandomFlow::Fixed& other) {
                return &other != &fixed && !fixed.words && !other.words && onPage(other, page) &&
                       alongTheEdges(fixed.area, other.area);
            });
            // Where no page count holds, one counted from the end is left out where the log says so, and only where
            // the flow there meets the ink that it draws on the other pages.
            const bool named = yielded_.contains({fixed.element, sheet_ + page - 1});
            const bool yields =
                named && countedFromTheEnd(fixed) &&
                std::ranges::any_of(drawnElsewhere(static_cast<int>(index), page), [&](const Area& ink) {
                    return std::ranges::any_of(flowInk_[page - 1],
                                               [&](const Ink& flow) { return overlap(flow.area, ink); });
                });
            const std::string name = "f" + std::to_string(index) + " (" + std::to_string(fixed.pages.getVon()) +
                                     " to " + std::to_string(fixed.pages.getBis()) + ")";
            if (named && ((there && !twin) || !onPage(fixed, page))) {
                fault(page, "log: untrue", name + " is said to be left out");
            } else if (there != onPage(fixed, page) && !(there && twin) && !yields) {
                fault(page, there ? "fixed element outside its range" : "fixed element missing",
                      name + " at " + str(fixed.area));
            }
        }
    }

    /// An element that asks for a page of its own shares the first page of its ink with no ink that comes before it.
    void checkNewPages() {
        for (int element = 0; element < std::ssize(flow_.elements()); ++element) {
            if (!flow_.elements()[element].newPage) {
                continue;
            }
            for (int page = 1; page <= pages_; ++page) {
                const auto own = [&](const Ink& ink) { return ink.owner == element; };
                const auto before = [&](const Ink& ink) {
                    return ink.owner >= 0 ? ink.owner < element : -1 - ink.owner <= element;
                };
                if (!std::ranges::any_of(flowInk_[page - 1], own)) {
                    continue;
                }
                if (const auto other = std::ranges::find_if(flowInk_[page - 1], before);
                    other != flowInk_[page - 1].end()) {
                    fault(page, "no page of its own",
                          "e" + std::to_string(element) + " asks for one, and " + nameOf(other->owner) +
                              " comes before it on its page");
                }
                break;
            }
        }
    }

    /// Only where a child is drawn back over what is above it may it overlap its siblings.
    void checkChildren() {
        for (const RandomFlow::Family& family : flow_.families()) {
            const int page = pageOf_[family.element];
            if (page == 0) {
                continue;
            }
            const auto inksOf = [&](const RandomFlow::Family::Child& child) {
                std::vector<Area> areas;
                for (const Ink& ink : flowInk_[page - 1]) {
                    if (ink.owner == family.element && ink.text >= child.firstText && ink.text < child.endText) {
                        areas.push_back(ink.area);
                    }
                }
                return areas;
            };
            const auto firstOverlap = [&](const auto& a, const auto& b) -> std::optional<std::pair<Area, Area>> {
                for (const Area& one : inksOf(a)) {
                    for (const Area& other : inksOf(b)) {
                        if (overlap(one, other)) {
                            return std::pair(one, other);
                        }
                    }
                }
                return std::nullopt;
            };
            for (std::size_t b = 1; b < family.children.size(); ++b) {
                for (std::size_t a = 0; a < b && !family.children[b].drawnBack; ++a) {
                    if (const auto both = firstOverlap(family.children[a], family.children[b])) {
                        fault(page, "children over each other",
                              "in e" + std::to_string(family.element) + " at " + str(both->first) + " and " +
                                  str(both->second));
                    }
                }
            }
        }
    }

    /// What the flow puts first on a page, and what is kept with it there: their ink, the width that they reach, and
    /// whether they run on to a later page.
    struct Group {
        Area ink;
        double left, right;
        bool runsOn = false;
    };

    std::optional<Group> firstGroup(int page) const {
        const std::vector<RandomFlow::Item>& items = flow_.items();
        const auto inkOn = [&](int owner, int on) {
            std::optional<Area> area;
            for (const Ink& ink : flowInk_[on - 1]) {
                if (ink.owner == owner) {
                    area = area ? join(*area, ink.place) : ink.place;
                }
            }
            return area;
        };
        auto item =
            std::ranges::find_if(items, [&](const RandomFlow::Item& it) { return inkOn(it.owner, page).has_value(); });
        if (item == items.end()) {
            return std::nullopt;
        }
        Group group{*inkOn(item->owner, page), spanOf(item->owner).first, spanOf(item->owner).second};
        for (; item->withNext && item + 1 != items.end(); ++item) {
            const int owner = (item + 1)->owner;
            if (const std::optional<Area> area = inkOn(owner, page)) {
                group.ink = join(group.ink, *area);
                group.left = std::min(group.left, spanOf(owner).first);
                group.right = std::max(group.right, spanOf(owner).second);
            }
            for (int later = page + 1; later <= pages_; ++later) {
                group.runsOn = group.runsOn || inkOn(owner, later).has_value();
            }
        }
        return group;
    }

    /// Whether a page after the flow holds a fixed element of a range counted from the end that the flow's last page
    /// does not hold: then the count of the flow's pages may not hold, which findCountFaults settles by brute force.
    bool crowdedOut(int page, int last) const {
        return std::ranges::any_of(fixedInk_[page - 1], [&](const Ink& fixed) {
            if (fixed.watermark || fixed.owner < 0) {
                return false;
            }
            const RandomFlow::Fixed& element = flow_.fixed()[fixed.owner];
            return element.pages.getVon() < 0 && !onPage(element, last) && onPage(element, page);
        });
    }

    /// Every page has ink. A page holds flow, unless it comes before the last that does and what begins the next page
    /// with flow fits no band that fixed ink leaves on it, or after the last that does where a fixed element counted
    /// from the end crowds it out. A document of fixed elements only has the one page that their ranges name.
    void checkPages() {
        int last = 0;
        for (int page = 1; page <= pages_; ++page) {
            if (!flowInk_[page - 1].empty()) {
                last = page;
            }
        }
        for (int page = 1; page <= pages_; ++page) {
            if (flowInk_[page - 1].empty() && fixedInk_[page - 1].empty()) {
                fault(page, "page without ink", "of " + std::to_string(pages_));
            } else if (!flowInk_[page - 1].empty() || last == 0) {
                continue;
            } else if (page > last) {
                if (!crowdedOut(page, last)) {
                    fault(page, "page without flow",
                          "of " + std::to_string(pages_) + ", the flow ends on " + std::to_string(last));
                }
            } else {
                int next = page + 1;
                while (flowInk_[next - 1].empty()) {
                    ++next;
                }
                const Group group = *firstGroup(next);
                if (!group.runsOn && group.ink.height() < freeBand(page, group.left, group.right) - TOLERANCE) {
                    fault(page, "page without flow",
                          "what begins page " + std::to_string(next) + " at " + str(group.ink) + " fits a band of " +
                              str({group.left, 0, group.right, freeBand(page, group.left, group.right)}));
                }
            }
        }
        if (last == 0 && pages_ != 1) {
            fault(pages_, "page without flow", std::to_string(pages_) + " pages of fixed elements only");
        }
        // Where fixed elements stand on pages counted from the end, maybe no page count holds, and the log may say so.
        errors_.noCount = std::ranges::any_of(flow_.fixed(), countedFromTheEnd);
        // A document of fixed elements alone has one page here, and one that stands on none of its pages is not
        // printed.
        if (flow_.elements().empty()) {
            for (const RandomFlow::Fixed& fixed : flow_.fixed()) {
                const auto pages = std::views::iota(1, pages_ + 1);
                if (std::ranges::none_of(pages, [&](int page) { return onPage(fixed, page); })) {
                    ++errors_.needed;
                }
            }
        }
    }

    const PdfDocument& pdf_;
    const RandomFlow& flow_;
    const int sheet_;
    const int pages_;
    std::vector<std::string>& faults_;
    std::vector<std::vector<Ink>> flowInk_;  // of each page
    std::vector<std::vector<Ink>> fixedInk_;
    std::vector<int> pageOf_;  // of the element's words
    std::vector<int> words_;
    std::vector<int> strokes_;
    std::map<int, Area> extent_;  // of each element's ink, as placed
    std::map<int, Area> inked_;   // of each element's ink, its pen and glyphs too
    const std::set<std::pair<int, int>>& yielded_;
    Errors errors_;
};

/// The log holds no line but ERRORs, each of one document: as many as it needs, and no more than it allows, each
/// naming a page of the PDF where something of it calls for it; and one that says that no page count holds only where
/// it may say so.
void checkLog(const LogCapture& log, const std::vector<RandomFlow>& flows, const std::vector<Errors>& expected,
              std::vector<std::string>& faults) {
    for (const LogCapture::Level level : {LogCapture::Level::DEBUG, LogCapture::Level::INFO, LogCapture::Level::WARN}) {
        for (const std::string& message : log.messages(level)) {
            faults.push_back("log: " + message);
        }
    }
    std::vector<std::vector<std::string>> errors(flows.size());
    for (const std::string& error : log.errors()) {
        const auto of = std::ranges::find_if(
            flows, [&](const RandomFlow& flow) { return error.find('"' + flow.name() + '"') != std::string::npos; });
        if (of == flows.end()) {
            faults.push_back("log: of no document: " + error);
        } else {
            errors[of - flows.begin()].push_back(error);
        }
    }
    static const std::regex page("Seite (\\d+)");
    for (std::size_t index = 0; index < flows.size(); ++index) {
        const Errors& of = expected[index];
        std::size_t noCount = 0;
        for (const std::string& error : errors[index]) {
            std::smatch number;
            if (error.find("haelt keine Seitenanzahl") != std::string::npos) {
                ++noCount;
            } else if (std::regex_search(error, number, page) && !of.sheets.contains(std::stoi(number[1]))) {
                faults.push_back(flows[index].name() + ": log: untrue: " + error);
            }
        }
        const std::size_t others = errors[index].size() - noCount;
        if (others < of.needed || others > of.needed + of.allowed || noCount > (of.noCount ? 1 : 0)) {
            faults.push_back(flows[index].name() + ": log: " + std::to_string(others) + " ERRORs where " +
                             std::to_string(of.needed) + " are needed and " + std::to_string(of.allowed) +
                             " more allowed, and " + std::to_string(noCount) + " that no page count holds");
            for (const std::string& error : errors[index]) {
                faults.push_back(flows[index].name() + ": log: " + error);
            }
        }
    }
}

/// What the ERROR that says that no page count holds for the document says is left out: each fixed element, by its
/// place among the elements of the document, and the sheets of the PDF, which it lists as "1-4, 6".
std::set<std::pair<int, int>> yieldedIn(const LogCapture& log, const std::string& document) {
    static const std::regex element("Element (\\d+) \\(Seitenbereich -?\\d+ bis -?\\d+\\) auf Seite ([-0-9, ]+)");
    static const std::regex run("(\\d+)(?:-(\\d+))?");
    std::set<std::pair<int, int>> yielded;
    for (const std::string& error : log.errors()) {
        if (error.find("haelt keine Seitenanzahl") == std::string::npos ||
            error.find("Dokument \"" + document + "\"") == std::string::npos) {
            continue;
        }
        for (auto it = std::sregex_iterator(error.begin(), error.end(), element); it != std::sregex_iterator(); ++it) {
            const std::string sheets = (*it)[2];
            for (auto r = std::sregex_iterator(sheets.begin(), sheets.end(), run); r != std::sregex_iterator(); ++r) {
                const int from = std::stoi((*r)[1]);
                const int to = (*r)[2].matched ? std::stoi((*r)[2]) : from;
                for (int sheet = from; sheet <= to; ++sheet) {
                    yielded.insert({std::stoi((*it)[1]), sheet});
                }
            }
        }
    }
    return yielded;
}

/// Where each document begins in the PDF, and how many pages it has; 0 and 0 where it has none.
std::vector<std::pair<int, int>> sheetsOf(const PdfDocument& pdf, const std::vector<RandomFlow>& flows) {
    std::vector<int> sheets;
    const std::vector<PdfDocument::Outline> outlines = pdf.outlines();
    for (const RandomFlow& flow : flows) {
        const auto outline = std::ranges::find_if(outlines, [&](const PdfDocument::Outline& entry) {
            return entry.depth == 0 && entry.title == flow.name();
        });
        sheets.push_back(outline == outlines.end() ? 0 : outline->page);
    }
    std::vector<std::pair<int, int>> documents;
    for (std::size_t index = 0; index < flows.size(); ++index) {
        int end = pdf.pageCount() + 1;
        for (std::size_t next = index + 1; next < flows.size(); ++next) {
            if (sheets[next] != 0) {
                end = sheets[next];
                break;
            }
        }
        documents.emplace_back(sheets[index], sheets[index] == 0 ? 0 : end - sheets[index]);
    }
    return documents;
}

/// How many of the words are those of the flow: of its elements and markers.
int flowWords(const std::vector<std::string>& words) {
    return static_cast<int>(std::ranges::count_if(words, [](const std::string& word) {
        const std::optional<Name> name = parse(word);
        return name && name->kind != 'f';
    }));
}

}  // namespace

/// Whether the log says that no page count holds for the document.
bool saysNoCountHolds(const LogCapture& log, const std::string& document) {
    return std::ranges::any_of(log.errors(), [&](const std::string& error) {
        return error.find("Dokument \"" + document + "\" haelt keine Seitenanzahl") != std::string::npos;
    });
}

std::vector<std::string> findFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                    const LogCapture& log) {
    std::vector<std::string> faults;
    const std::vector<std::pair<int, int>> documents = sheetsOf(pdf, flows);
    std::vector<Errors> expected(flows.size());
    for (std::size_t index = 0; index < flows.size(); ++index) {
        const auto [sheet, pages] = documents[index];
        if (sheet == 0) {
            faults.push_back(flows[index].name() + ": lost: the document has no page");
            continue;
        }
        const std::set<std::pair<int, int>> yielded = yieldedIn(log, flows[index].name());
        expected[index] = Checker(pdf, flows[index], sheet, pages, faults, yielded).run();
    }
    checkLog(log, flows, expected, faults);
    return faults;
}

std::vector<std::string> findCountFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                         const LogCapture& log, const std::function<std::string(DruckFile&)>& print) {
    struct Case {
        const RandomFlow* flow;
        int pages;           // in the PDF
        int words;           // of the flow that it shows there
        bool saysNone;       // that no page count holds
        int firstTrial = 0;  // among the documents written out
    };
    // Every count up to one page more than the document has, and further where it says that none holds.
    const auto bound = [](const Case& one) { return one.pages * (one.saysNone ? 2 : 1) + 1; };
    std::vector<Case> cases;
    const std::vector<std::pair<int, int>> documents = sheetsOf(pdf, flows);
    // Read as the documents written out are: plain text may join words that stand close, as it does in both.
    const std::vector<std::vector<std::string>> shown = wordsOfEachPage(pdf);
    for (std::size_t index = 0; index < flows.size(); ++index) {
        const RandomFlow& flow = flows[index];
        const auto [sheet, pages] = documents[index];
        if (sheet > 0 && std::ranges::any_of(flow.fixed(), countedFromTheEnd)) {
            int words = 0;
            for (int page = sheet; page < sheet + pages && page <= std::ssize(shown); ++page) {
                words += flowWords(shown[page - 1]);
            }
            cases.push_back({&flow, pages, words, saysNoCountHolds(log, flow.name())});
        }
    }
    if (cases.empty()) {
        return {};  // nothing to write out: an empty file would print no page at all
    }
    // Each document written out begins with a watermark that the flow does not keep clear of.
    constexpr std::string_view BEGINS = "q";
    DruckFile file;
    int trials = 0;
    for (Case& one : cases) {
        one.firstTrial = trials;
        for (int count = 1; count <= bound(one); ++count, ++trials) {
            auto document = makeZeiger<DruckDokument>(one.flow->name() + "/" + std::to_string(count));
            document->emplace<DruckText>(
                DruckPosInfo(DruckPosInfoSeite(1), DruckPosInfo::WASSERZEICHEN, DruckPosition(1), DruckPosition(1)),
                std::string(BEGINS), 4.0F, DruckText::NORMAL, DruckText::HELVETICA);
            const RandomFlow writtenOut(*document, one.flow->seed(), count);
            file.add(document);
        }
    }
    struct Printed {
        int pages = 0;
        int words = 0;
    };
    std::vector<Printed> printed;
    for (const std::vector<std::string>& page : wordsOfEachPage(print(file))) {
        if (std::ranges::find(page, BEGINS) != page.end() || printed.empty()) {
            printed.emplace_back();
        }
        ++printed.back().pages;
        printed.back().words += flowWords(page);
    }
    std::vector<std::string> faults;
    if (std::ssize(printed) != trials) {
        faults.push_back("the " + std::to_string(trials) + " documents written out print as " +
                         std::to_string(printed.size()));
        return faults;
    }
    for (const Case& one : cases) {
        int smallest = 0;
        for (int count = 1; smallest == 0 && count <= bound(one); ++count) {
            const Printed& trial = printed[one.firstTrial + count - 1];
            smallest = trial.pages == count && trial.words >= one.words ? count : 0;
        }
        const std::string name = one.flow->name() + ": page count: ";
        if (smallest > 0 && one.pages != smallest) {
            faults.push_back(name + std::to_string(one.pages) + " pages, where " + std::to_string(smallest) +
                             " hold as the ranges written out for that count show");
        }
        if (one.saysNone != (smallest == 0)) {
            faults.push_back(
                name + (one.saysNone
                            ? "the log says that no count holds, but " + std::to_string(smallest) + " does"
                            : "no count up to " + std::to_string(bound(one)) + " holds, and the log does not say so"));
        }
    }
    return faults;
}

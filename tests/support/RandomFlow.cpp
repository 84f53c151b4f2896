/*
 * Builds a random page description in a DruckDokument and records beside it what a test can expect
 * of the printed result. The constructor draws the margins, makes the fixed elements with their
 * areas in `fixed_`, and then lets addFlow() mix them with flowing elements and markers. The
 * record of the flowing element in work is the last of `elements_`: the add functions count words
 * and strokes there, name texts by `texts_`, and note in `families_` which texts belong to which
 * child of a container. Each of them returns a height in millimetres, by which addElement()
 * accepts the element or makes it again. Areas in the records are page coordinates on a sheet of
 * 210 by 297 mm.
 */
#include "support/RandomFlow.h"

#include <algorithm>
#include <stdexcept>

#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckLinie.h"
#include "print/druck/DruckRechteck.h"
#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"
#include "support/PdfMatchers.h"

namespace {

// Three rows by height, each with left, centre and right. addBox() and addHigh() take every third
// entry, 0, 3 or 6, and so stay with left alignment; a new order would change that.
constexpr DruckAttribute::Ausrichtung ALIGNMENTS[] = {
    DruckAttribute::LINKS,      DruckAttribute::ZENTRIERT,      DruckAttribute::RECHTS,
    DruckAttribute::LINKSMITTE, DruckAttribute::ZENTRIERTMITTE, DruckAttribute::RECHTSMITTE,
    DruckAttribute::LINKSUNTEN, DruckAttribute::ZENTRIERTUNTEN, DruckAttribute::RECHTSUNTEN,
};
// The first two entries must include page 1: makeFixed() picks from them for the first element of
// a document that has nothing but fixed ones.
constexpr const char* RANGES[] = {"1-", "1", "2-", "l", "v", "1-v"};
constexpr const char* LARGE_RANGES[] = {"1-", "1", "l", "v", "1-v"};
// The letters p and n before the placeholders keep the two words of a page text apart, even where
// both numbers are equal.
constexpr std::string_view PAGE = "p${haru.seitennummer}";
constexpr std::string_view COUNT = "n${haru.seitengesamt}";

/// Of a text of the letter f, digits and blanks in regular Helvetica.
double widthOf(std::string_view text, double size) {
    // A digit counts 556 thousandths of the font size and any other character 278. So "f3" in 20
    // points is 0.834 * 20 = 16.68 points, or 5.88 mm.
    double thousandths = 0;
    for (const char c : text) {
        thousandths += c >= '0' && c <= '9' ? 556 : 278;
    }
    return thousandths / 1000 * size * MM_PER_POINT;
}

DruckText& emplaceText(DruckContainer& parent, const DruckPosInfo& position, const std::string& inhalt, double size,
                       bool pageText) {
    const auto groesse = static_cast<float>(size);
    if (pageText) {
        return parent.emplace<DruckTextSeite>(position, inhalt, groesse, DruckText::NORMAL, DruckText::HELVETICA);
    }
    return parent.emplace<DruckText>(position, inhalt, groesse, DruckText::NORMAL, DruckText::HELVETICA);
}

}  // namespace

// No draw in this code depends on writtenOutFor_, which merely replaces page ranges that count
// from the last page. Two objects of one seed, with and without it, can therefore be compared.
RandomFlow::RandomFlow(DruckDokument& dokument, unsigned seed, int writtenOutFor)
    : random_(seed), seed_(seed), writtenOutFor_(writtenOutFor), name_(name(seed)) {
    // With these limits the content area is at least 165 mm wide and 247 mm high, which the sizes
    // drawn further down rely on.
    const double left = length(0, 20);
    const double right = length(0, 25);
    const double top = length(0, 25);
    const double bottom = length(0, 25);
    dokument.setRand(DruckPosition(left), DruckPosition(right), DruckPosition(top), DruckPosition(bottom));
    content_ = {left, top, 210 - right, 297 - bottom};
    const bool fixedOnly = chance(8);
    // The margins must be known by now, since the fixed elements are placed by content_. Their
    // number and order in `fixed` match those in `fixed_`, which addFlow() needs.
    const std::vector<ZeigerHandler<DruckElement>> fixed = makeFixed(fixedOnly);
    addFlow(dokument, fixed, fixedOnly ? 0 : between(3, 30));
}

/// The fixed elements stand anywhere in the description, before, between and after the flowing ones.
void RandomFlow::addFlow(DruckDokument& dokument, const std::vector<ZeigerHandler<DruckElement>>& fixed, int count) {
    // A value equal to count puts the fixed element after the last flowing one. With count 0 they
    // all get 0 and are added in the order they were made.
    std::vector<int> before;  // the flowing element that each fixed one comes before
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        before.push_back(between(0, count));
    }
    newPages_ = between(0, 50);
    chains_ = between(0, 60);
    bool chained = chance(chains_);  // the first element of the document may begin a chain
    // The loop takes one turn more than there are flowing elements, for the fixed ones that stand
    // at the end.
    for (int index = 0; index <= count; ++index) {
        for (std::size_t k = 0; k < fixed.size(); ++k) {
            if (before[k] == index) {
                dokument.add(fixed[k]);
                // The size after adding is the place of the element in the document counted from
                // 1, with markers and flowing elements included.
                fixed_[k].element = static_cast<int>(dokument.getElemente().size());
            }
        }
        if (index == count) {
            break;
        }
        // The record must exist before addElement() runs, as that and word() work on the last one.
        elements_.emplace_back();
        if (chance(60)) {  // chained to the element after it, and to the one before if that is chained on
            // At this point `chained` still belongs to the element before. The marker takes it
            // over, so a marker put into a chain does not break it, and one between unchained
            // elements does not make one.
            addMarker(dokument, index, {.zusammenhaengend = chained, .neueSeite = index == 0 && chance(newPages_)});
            // Markers are stored as -1 - index to tell them from elements: the marker before
            // element 0 is -1, that before element 3 is -4.
            items_.push_back({-1 - index, chained});
        }
        chained = chance(chains_);
        addElement(dokument, index, count, chained);
        items_.push_back({index, chained});
    }
    // The closing marker has the number count, one above the last element, and is left out where
    // there is no flow.
    if (count > 0 && chance(60)) {
        addMarker(dokument, count, {});
        items_.push_back({-1 - count, false});
    }
}

std::string RandomFlow::word() {
    // The name is "e", the index of the element and a letter, so the third text of element 4 is
    // "e4C". The letter is taken from texts_, which the caller raises afterwards; a 27th text
    // would run past 'Z'.
    if (texts_ >= 26) {
        throw std::logic_error("more texts in one element than letters");
    }
    return "e" + std::to_string(elements_.size() - 1) + static_cast<char>('A' + texts_);
}

std::vector<ZeigerHandler<DruckElement>> RandomFlow::makeFixed(bool only) {
    const int count = only ? between(1, 4) : chance(20) ? 0 : between(1, 5);
    std::vector<Place> places{Place::ANYWHERE, Place::BESIDE_THE_MIDDLE, Place::ACROSS_THE_MIDDLE, Place::BOX,
                              Place::LARGE};
    // A margin takes marks from 6 mm on. The highest text put into the top or foot margin has 8
    // points, a line of 3.26 mm, and fits.
    if (content_.top >= 6) {
        places.push_back(Place::TOP_MARGIN);
    }
    if (297 - content_.bottom >= 6) {
        places.push_back(Place::FOOT_MARGIN);
    }
    if (content_.left >= 6 || 210 - content_.right >= 6) {
        // Entered twice, which doubles the odds of a side margin against those of the other
        // places.
        places.push_back(Place::SIDE_MARGIN);
        places.push_back(Place::SIDE_MARGIN);
    }
    std::vector<ZeigerHandler<DruckElement>> made;
    for (int k = 0; k < count; ++k) {
        const Place place = places[between(0, static_cast<int>(places.size()) - 1)];
        // Something stands on the first page of a document of fixed elements.
        const char* pages = k == 0 && only          ? RANGES[between(0, 1)]
                            : place == Place::LARGE ? LARGE_RANGES[between(0, std::size(LARGE_RANGES) - 1)]
                                                    : RANGES[between(0, std::size(RANGES) - 1)];
        made.push_back(makeFixed(place, pages));
    }
    return made;
}

// Callers give x and y from the corner of the page in each mode. Relative positions count from the
// content area, so with a left margin of 15 an x of 40 becomes 25, and the area recorded in
// `fixed_` holds for all modes alike.
DruckPosInfo RandomFlow::at(const DruckPosInfoSeite& pages, DruckPosInfo::DruckModus modus, double x, double y) const {
    return modus == DruckPosInfo::RELATIV
               ? DruckPosInfo(pages, modus, DruckPosition(x - content_.left), DruckPosition(y - content_.top))
               : DruckPosInfo(pages, modus, DruckPosition(x), DruckPosition(y));
}

ZeigerHandler<DruckElement> RandomFlow::makeFixed(Place place, const char* pages) {
    // Indexed by the value of Place, so the texts must stand in the order of its enumerators.
    static constexpr const char* PLACES[] = {"in the top margin",
                                             "in the foot margin",
                                             "in a side margin",
                                             "in the content area",
                                             "beside the middle",
                                             "across the middle",
                                             "a box",
                                             "half the page or all of it"};
    ZeigerHandler<DruckElement> made = makeFixedAt(place, pages);
    // Each path through makeFixedAt() adds exactly one record, so the last one is that of this
    // element. The description keeps the range as drawn, such as "l", even if it was written out
    // as a number.
    fixed_.back().place = std::string(PLACES[static_cast<int>(place)]) + ", on " + pages;
    return made;
}

ZeigerHandler<DruckElement> RandomFlow::makeFixedAt(Place place, const char* range) {
    DruckPosInfoSeite pages(range);
    if (const std::string_view written(range); writtenOutFor_ > 0) {
        const int n = writtenOutFor_;
        // For a document of 5 pages, "l" becomes page 5, "v" the range 4 to 4 and "1-v" the range
        // 1 to 4. For one page both of the latter become 1 to 0, which is empty.
        if (written == "l") {
            pages = DruckPosInfoSeite(n);
        } else if (written == "v" || written == "1-v") {
            // On a document of one page, neither stands anywhere.
            pages = DruckPosInfoSeite(written == "v" ? std::max(n - 1, 1) : 1, n - 1);
        }
    }
    // Watermarks come from the place ANYWHERE alone; the condition also spares the other places
    // the draw.
    const bool watermark = place == Place::ANYWHERE && chance(20);
    const DruckPosInfo::DruckModus modus = watermark    ? DruckPosInfo::WASSERZEICHEN
                                           : chance(50) ? DruckPosInfo::ABSOLUT
                                                        : DruckPosInfo::RELATIV;
    const Area c = content_;
    const double width = c.right - c.left;
    const double height = c.height();
    const double middleX = (c.left + c.right) / 2;
    switch (place) {
        case Place::TOP_MARGIN:
        case Place::FOOT_MARGIN:
        case Place::SIDE_MARGIN:
            return makeMarginMark(place, pages, modus);
        case Place::BESIDE_THE_MIDDLE: {
            // A mark such as "KOPIE", left or right of the middle, high up, low down or across the centre.
            const double size = between(14, 30);
            const double textWidth = widthOf(fixedName(), size) + 1;
            // On the left the text ends at least 1 mm before the middle, on the right it begins at
            // least 1 mm behind it. The inner maximum keeps the upper limit from falling below the
            // lower one.
            const double x = chance(50) ? length(c.left, std::max(c.left, middleX - textWidth - 1))
                                        : length(middleX + 1, std::max(middleX + 1, c.right - textWidth));
            const double y = c.top + length(0.2 * height, 0.7 * height);
            return makeFixedText({x, y, x + textWidth, y}, size, pages, modus, 0);
        }
        case Place::ACROSS_THE_MIDDLE: {
            const double size = between(16, 30);
            const double textWidth = widthOf(fixedName() + " " + fixedName(), size) + 1;
            // The field begins at least 3 mm left of the middle and ends at least 3 mm right of
            // it, unless the left edge of the content area stops it.
            const double x = length(std::max(c.left, middleX - textWidth + 3), std::max(c.left, middleX - 3));
            // The centre of the area lies between a tenth and nine tenths of the way down the
            // line, so the text crosses it vertically as well.
            const double y = c.top + height / 2 - length(0.1, 0.9) * lineHeight(size);
            return makeFixedText({x, y, x + textWidth, y}, size, pages, modus, chance(50) ? 2 : 0);
        }
        case Place::BOX: {
            // A signature box or a stamp field: a frame wider than its caption, or one that holds nothing.
            const double boxWidth = length(std::min(40.0, width), width);
            const double boxHeight = length(10, std::min(45.0, height));
            const double x = length(c.left, c.right - boxWidth);
            const double y = length(c.top, c.bottom - boxHeight);
            return makeFixedBox({x, y, x + boxWidth, y + boxHeight}, chance(35), pages, modus);
        }
        case Place::LARGE: {
            // Half of the content area or all of it: a rectangle or an empty frame.
            const double high = chance(50) ? height / 2 : height;
            const double wide = chance(50) ? width : length(width / 2, width);
            // One of full height must begin at the top. One of half height stands at the top in
            // half of the cases, and otherwise at the foot or centred: with 260 mm of content, a
            // centred one of 130 mm begins 65 mm down and leaves 65 mm below.
            const double y = high == height ? c.top
                             : chance(50)   ? c.top
                             : chance(50)   ? c.bottom - high
                                            : c.top + high / 2;
            const double x = length(c.left, c.right - wide);
            if (chance(50)) {
                return makeFixedBox({x, y, x + wide, y + high}, true, pages, modus);
            }
            // Elements are created here through the emplace() of a container, so a temporary
            // column makes this one, and its handle is passed on for addFlow() to add to the
            // document.
            DruckSpalte made{DruckPosInfo()};
            made.emplace<DruckRechteck>(at(pages, modus, x, y), DruckPosition(wide), DruckPosition(high));
            // After the area come three flags: whether it shows text, whether it is a plain
            // rectangle, and, where given, whether it is a watermark. A framed box does not count
            // as a rectangle.
            fixed_.push_back({pages, {x, y, x + wide, y + high}, false, true});
            return made.getElement(0);
        }
        default:
            break;
    }
    // Anywhere on the page: a text, a page text, a framed text, a line or a rectangle.
    const double x = length(c.left, c.right - 20);
    const double y = length(c.top, c.bottom - 10);
    // The kinds 0 to 2 are passed on to makeFixedText() with the same meaning; 3 is a line and 4 a
    // rectangle.
    const int kind = watermark ? 0 : between(0, 4);
    if (kind < 3) {
        const double size = watermark ? between(30, 60) : between(6, 12);
        return makeFixedText({x, y, std::min(209.0, x + length(20, 60)), y}, size, pages, modus, kind);
    }
    DruckSpalte made{DruckPosInfo()};
    if (kind == 3) {
        const double thickness = chance(30) ? 0 : length(0.1, 1);
        const double wide = length(10, c.right - x);
        made.emplace<DruckLinieWaagrecht>(at(pages, modus, x, y), DruckPosition(wide), DruckPosition(thickness),
                                          DruckLinie::GESTRICHELT);
        // A line is centred on its y: at 100 mm with a thickness of 1 mm it covers 99.5 to 100.5.
        // With thickness 0 the area has no height.
        fixed_.push_back({pages, {x, y - thickness / 2, x + wide, y + thickness / 2}, false});
    } else {
        const double wide = length(5, c.right - x);
        const double high = length(3, std::min(60.0, c.bottom - y));
        made.emplace<DruckRechteck>(at(pages, modus, x, y), DruckPosition(wide), DruckPosition(high));
        fixed_.push_back({pages, {x, y, x + wide, y + high}, false, true});
    }
    return made.getElement(0);
}

/// A line or a word in the top, foot or side margin; one in a narrow side margin may reach into the content area.
ZeigerHandler<DruckElement> RandomFlow::makeMarginMark(Place place, const DruckPosInfoSeite& pages,
                                                       DruckPosInfo::DruckModus modus) {
    DruckSpalte made{DruckPosInfo()};
    const Area c = content_;
    if (place == Place::SIDE_MARGIN) {
        // If one margin alone is wide enough, that one is taken, and the draw is made when both
        // are. makeFixed() offers this place if at least one of them has 6 mm.
        const bool left = c.left >= 6 && (210 - c.right < 6 || chance(50));
        if (chance(50)) {
            const double thickness = chance(20) ? 0 : length(0.2, 1);
            // The distances keep the line clear of the edge of the paper and of the content area:
            // in a left margin of 6 mm with a thickness of 1 mm, x lies between 1 and 4.
            const double x = left ? length(1, c.left - 1 - thickness) : length(c.right + 1, 209 - thickness);
            const double y = length(c.top, c.top + c.height() / 2);
            const double high = length(10, c.bottom - y);
            made.emplace<DruckLinieSenkrecht>(at(pages, modus, x, y), high, thickness, DruckLinie::GESTRICHELT);
            fixed_.push_back({pages, {x - thickness / 2, y, x + thickness / 2, y + high}, false});
            return made.getElement(0);
        }
        const double size = between(6, 9);
        const double textWidth = widthOf(fixedName(), size) + 0.5;
        const double x =
            left ? length(0.5, std::max(0.5, c.left - textWidth)) : length(c.right + 0.5, 209.5 - textWidth);
        const double y = length(c.top, c.bottom - lineHeight(size));
        return makeFixedText({x, y, x + textWidth, y}, size, pages, modus, 0);
    }
    const double from = place == Place::TOP_MARGIN ? 0 : c.bottom;
    const double to = place == Place::TOP_MARGIN ? c.top : 297;
    if (chance(30)) {
        const double thickness = chance(30) ? 0 : length(0.2, 0.8);
        const double width = length(20, c.right - c.left);
        const double x = length(c.left, c.right - width);
        // Half the thickness is kept from both limits, so the whole line stays within the margin.
        const double y = length(from + thickness / 2, to - thickness / 2);
        made.emplace<DruckLinieWaagrecht>(at(pages, modus, x, y), DruckPosition(width), DruckPosition(thickness),
                                          DruckLinie::GESTRICHELT);
        fixed_.push_back({pages, {x, y - thickness / 2, x + width, y + thickness / 2}, false});
        return made.getElement(0);
    }
    const double size = between(6, 8);
    const double x = length(c.left, c.right - 40);
    const double y = length(from, std::max(from, to - lineHeight(size)));
    return makeFixedText({x, y, x + length(40, 60), y}, size, pages, modus, between(0, 1));
}

/// A text (kind 0), a page text (1) or a framed text (2), as wide as `within`, at its top left corner.
ZeigerHandler<DruckElement> RandomFlow::makeFixedText(Area within, double size, const DruckPosInfoSeite& pages,
                                                      DruckPosInfo::DruckModus modus, int kind) {
    const std::string name = fixedName();
    std::string inhalt = name;
    if (kind == 1) {
        inhalt = name + std::string(PAGE) + " " + name + std::string(COUNT);
    } else {
        // The name is repeated if two of them fit with more than 2 mm to spare. The text then
        // stays on one line, as the height recorded below assumes. A field cut to the width of one
        // name, as beside the middle, gets no second.
        for (int more = within.right - within.left > widthOf(name + " " + name, size) + 2 ? between(0, 1) : 0; more > 0;
             --more) {
            inhalt += " " + name;
        }
    }
    const double rand = kind == 2 ? length(0.5, 4) : 0;
    DruckSpalte made{DruckPosInfo()};
    DruckText& text = emplaceText(made, at(pages, modus, within.left, within.top), inhalt, size, kind == 1);
    // The padding comes on top of the width on both sides, so the room for the text stays as wide
    // as `within`. The recorded area grows to the right and downwards: with 10 points and a
    // padding of 2 mm it is 4.08 + 4 = 8.08 mm high.
    text.setBreite(DruckPosition(within.right - within.left + 2 * rand));
    if (kind == 2) {
        text.setRand(DruckPosition(rand));
        text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
        text.setRahmenDicke(DruckPosition(length(0.1, 0.6)));
        text.setLinienArt(DruckLinie::GESTRICHELT);
    }
    const double high = lineHeight(size) + 2 * rand;
    fixed_.push_back({pages,
                      {within.left, within.top, within.right + 2 * rand, within.top + high},
                      true,
                      false,
                      modus == DruckPosInfo::WASSERZEICHEN});
    return made.getElement(0);
}

/// A framed box as wide and as high as `area`, with a short caption at its top or nothing in it.
ZeigerHandler<DruckElement> RandomFlow::makeFixedBox(Area area, bool empty, const DruckPosInfoSeite& pages,
                                                     DruckPosInfo::DruckModus modus) {
    DruckSpalte made{DruckPosInfo()};
    auto& box = made.emplace<DruckFliesstextBox>(at(pages, modus, area.left, area.top), DruckAttribute::LINKS,
                                                 DruckAttribute::RAHMEN_GESCHLOSSEN, DruckLinie::GESTRICHELT,
                                                 DruckPosition(length(0.2, 0.8)), DruckPosition(area.height()));
    box.setBreite(DruckPosition(area.right - area.left));
    if (!empty) {
        // The caption begins 1 mm inside the box and is at most 30 mm wide, less in a narrow box,
        // so that it does not pass the right edge. It is part of the box and gets no record of its
        // own.
        box.emplace<DruckText>(DruckPosInfo({}, DruckPosition(1.0)), fixedName() + " " + fixedName(), 7,
                               DruckText::NORMAL, DruckText::HELVETICA)
            .setBreite(DruckPosition(std::min(30.0, area.right - area.left - 1)));
    }
    fixed_.push_back({pages, area, !empty});
    return made.getElement(0);
}

void RandomFlow::addMarker(DruckContainer& dokument, std::size_t index, DruckPosZwangsbedingung rule) {
    // The marker has a rule but no position, so it takes its place in the flow. It is counted in
    // no record of `elements_` and uses up no letter of texts_.
    dokument.emplace<DruckText>(DruckPosInfo(rule, {}), "m" + std::to_string(index), MARKER_SIZE, DruckText::NORMAL,
                                DruckText::HELVETICA);
}

// An element higher than the content area is made again, unless it is meant to be so high. Some reach into a side
// margin, as a column that the description lets begin or end there.
void RandomFlow::addElement(DruckContainer& dokument, int index, int count, bool chained) {
    // Tells whether an earlier flowing element shows anything. The record of the present one is
    // still empty and does not count.
    const bool inkBefore = std::ranges::any_of(elements_, [](const Element& e) { return e.words + e.strokes > 0; });
    const Element start = elements_.back();
    const std::size_t families = families_.size();
    for (int attempt = 0;; ++attempt) {
        DruckSpalte made{DruckPosInfo()};
        // The add functions write their records while they build. Without going back to the state
        // before, the words, families and letters of a rejected attempt would be expected on paper
        // though it was thrown away.
        elements_.back() = start;
        families_.resize(families);
        texts_ = 0;
        const DruckPosZwangsbedingung rule{.zusammenhaengend = chained, .neueSeite = chance(newPages_)};
        // A negative x reaches into the left margin, as far as the edge of the paper at most. The
        // width then runs to the right edge of the content area or into the margin beyond: for
        // content from 15 to 190 and an x of 10, it is 165 or more.
        const double x = chance(15) ? -length(0, content_.left) : length(0, 30);
        const double width = content_.right - content_.left - x + (chance(15) ? length(0, 210 - content_.right) : 0);
        elements_.back().left = content_.left + x;
        elements_.back().right = content_.left + x + width;
        elements_.back().newPage = rule.neueSeite;
        double most = 0;
        // Spacing is refused for the last element if none before it shows anything, so a flow has
        // at least one element with words or strokes.
        if (chance(6) && (inkBefore || index + 1 < count)) {
            // Spacing alone: a row with space before it, whose one text is empty.
            auto& zeile = made.emplace<DruckZeile>(DruckPosInfo({.zusammenhaengend = chained}, DruckPosition(x)));
            const double space = length(1, 12);
            zeile.setPlatzDavor(DruckPosition(space));
            // The row was made without the rule for a new page, so the record must not claim one.
            elements_.back().newPage = false;
            zeile.emplace<DruckText>(DruckPosInfo(), "", 10, DruckText::NORMAL, DruckText::HELVETICA);
            most = space;
        } else if (index == 0 && attempt == 0 && chance(30)) {
            most = addHigh(made, DruckPosInfo(rule, DruckPosition(x)), width);  // it may not fit the first page
        } else if (attempt < 5) {
            most = addShape(made, rule, x, width);
        } else {
            // From the sixth attempt on a simple text ends the search. At its highest it has three
            // lines of 10 points, 12.2 mm, and 12 mm of padding and space, far below the smallest
            // content area of 247 mm.
            most = addText(made, DruckPosInfo(rule, DruckPosition(x)), width);
        }
        if (most <= content_.height() - 1 || std::exchange(sized_, false)) {
            dokument.add(made.getElement(0));
            return;
        }
    }
}

double RandomFlow::addShape(DruckContainer& parent, DruckPosZwangsbedingung rule, double x, double width) {
    switch (between(0, 10)) {
        case 0:
            return addPageText(parent, DruckPosInfo(rule, DruckPosition(x)), width);
        case 1:
            return addLine(parent, x, width, rule);
        case 2: {
            const double thickness = length(0.1, 1);
            parent.emplace<DruckTrennlinie>(DruckPosInfo(rule, {}), DruckPosition(thickness), DruckLinie::DURCHGEZOGEN);
            ++elements_.back().strokes;
            // A separating line is reckoned with 15 mm of space besides its thickness; addStack()
            // uses the same sum, 15.5 for one of 0.5 mm.
            return 10 + thickness + 5;
        }
        case 3:
            return addHigh(parent, DruckPosInfo(rule, DruckPosition(x)), width);
        // Seven of the eleven draws end here, so texts, lines and containers of depth 0 prevail.
        default:
            return addChild(parent, x, width, 0, rule);
    }
}

double RandomFlow::addChild(DruckContainer& parent, double x, double width, int depth, DruckPosZwangsbedingung rule,
                            DruckPosition y) {
    // A child with a y of its own gets a position that carries no rule. That loses nothing, as
    // addStack(), which passes a y, passes an empty rule.
    const DruckPosInfo position =
        y.isNull() ? DruckPosInfo(rule, DruckPosition(x))
                   : DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::AUTOMATISCH, DruckPosition(x), y);
    // From depth 2 on the draw stops at 3, which leaves texts and lines. This ends the recursion
    // through rows, boxes and columns and limits the letters an element uses up.
    switch (depth < 2 ? between(0, 7) : between(0, 3)) {
        case 0:
        case 1:
            return addText(parent, position, width);
        case 2:
            return addLine(parent, x, width, rule);
        case 3:
            return chance(30) ? addPageText(parent, position, width) : addText(parent, position, width);
        case 4:
            return addRow(parent, position, width, depth);
        case 5:
        case 6:
            return addBox(parent, position, width, depth);
        default: {
            DruckPosInfo fixed = position;
            fixed.setFixeBreite(DruckPosition(width));
            return addStack(parent.emplace<DruckSpalte>(fixed), width, depth);
        }
    }
}

double RandomFlow::addText(DruckContainer& parent, const DruckPosInfo& position, double width) {
    // The name must be read before texts_ is raised. All words of a text are the same, so that
    // each can be traced back to it.
    const std::string name = word();
    ++texts_;
    std::string inhalt = name;
    const int words = between(1, 3);
    for (int more = words - 1; more > 0; --more) {
        inhalt += " " + name;
    }
    const double size = between(6, 10);
    DruckText& text = emplaceText(parent, position, inhalt, size, false);
    text.setBreite(DruckPosition(length(std::min(25.0, width), width)));
    text.setAusrichtung(ALIGNMENTS[between(0, 8)]);
    const double rand = maybe(30, 0, 2);
    const double davor = maybe(20, 0, 4);
    const double danach = maybe(20, 0, 4);
    text.setRand(DruckPosition(rand));
    text.setPlatzDavor(DruckPosition(davor));
    text.setPlatzDanach(DruckPosition(danach));
    if (chance(20)) {
        text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
        text.setRahmenDicke(DruckPosition(length(0.1, 0.5)));
        ++elements_.back().strokes;
    }
    elements_.back().words += words;
    // Reckons with one line for each word, the most that wrapping between words gives.
    return words * lineHeight(size) + 2 * rand + davor + danach;
}

// The page count wraps the text or not, as the width falls.
double RandomFlow::addPageText(DruckContainer& parent, const DruckPosInfo& position, double width) {
    const std::string name = word();
    ++texts_;
    emplaceText(parent, position, name + std::string(PAGE) + " " + name + std::string(COUNT), 8, true)
        .setBreite(DruckPosition(length(std::min(16.0, width), std::min(24.0, width))));
    elements_.back().words += 2;
    // Marks the element as one that holds a page text, whose words contain the page number and the
    // page count.
    elements_.back().late = true;
    // Two lines of 8 points, 6.5 mm, in case the second word wraps.
    return 2 * lineHeight(8);
}

/// At the foot of what is above it, in its row, box or column.
double RandomFlow::addLine(DruckContainer& parent, double x, double width, DruckPosZwangsbedingung rule) {
    DruckPosInfo position(DruckPosInfoSeite(), DruckPosInfo::RELATIV, DruckPosition(x), DruckPosition("100%"));
    // This form of the position takes no rule, so it is set afterwards. A line has no name and
    // leaves texts_ as it is; as a child of a row or column it therefore gets an empty range of
    // texts.
    position.setBedingung(rule);
    const double thickness = length(0.1, 1);
    parent.emplace<DruckLinieWaagrecht>(position, DruckPosition(length(5, width)), DruckPosition(thickness),
                                        DruckLinie::DURCHGEZOGEN);
    ++elements_.back().strokes;
    return thickness;
}

double RandomFlow::addRow(DruckContainer& parent, DruckPosInfo position, double width, int depth) {
    position.setFixeBreite(DruckPosition(width));
    auto& zeile = parent.emplace<DruckZeile>(position);
    // Within a container a row may be drawn back over what is above it; in the flow it would overlap the marker.
    const double least = depth > 0 ? -4 : 0;
    const double davor = maybe(40, least, 6);
    const double danach = maybe(40, least, 6);
    zeile.setPlatzDavor(DruckPosition(davor));
    zeile.setPlatzDanach(DruckPosition(danach));
    const int count = between(1, 3);
    // Each child keeps 1 mm free on both sides of its slot. A width of 150 with three children
    // gives slots of 50: they begin at 1, 51 and 101 and are 48 wide.
    const double slot = width / count;
    Family family{static_cast<int>(elements_.size()) - 1, {}};
    double most = 0;
    for (int child = 0; child < count; ++child) {
        const int first = texts_;
        most = std::max(most, addChild(zeile, slot * child + 1, slot - 2, depth + 1));
        // The range of texts is half open, from `first` up to but not including texts_, and covers
        // the texts of nested containers as well.
        family.children.push_back({first, texts_, false});
    }
    families_.push_back(family);
    // The children stand side by side, so the highest one counts. Negative space is taken as 0,
    // which keeps the sum from being too low.
    return std::max(davor, 0.0) + most + 1 + std::max(danach, 0.0);  // and a line at the foot of the others
}

double RandomFlow::addBox(DruckContainer& parent, const DruckPosInfo& position, double width, int depth) {
    const bool framed = chance(50);
    const double least = maybe(40, 5, 40);
    auto& box = parent.emplace<DruckFliesstextBox>(
        position, ALIGNMENTS[3 * between(0, 2)],
        framed ? DruckAttribute::RAHMEN_GESCHLOSSEN : DruckAttribute::KEIN_RAHMEN, DruckLinie::DURCHGEZOGEN,
        DruckPosition(length(0.1, 0.5)), DruckPosition(least));
    box.setBreite(DruckPosition(width));
    elements_.back().strokes += framed ? 1 : 0;
    // `least` is the minimum height given to the box, which the content may exceed.
    return std::max(addStack(box, width, depth), least);
}

/// A box as high as a third of the content area up to more than it, but not off the sheet at the top of a page:
/// alone, or in a row beside a text. It may fit the pages that fixed elements leave room on, or none.
double RandomFlow::addHigh(DruckContainer& dokument, const DruckPosInfo& position, double width) {
    const double sheet = 297 - 7 - content_.top;
    const double content = content_.height();
    // A box higher than the content area needs a foot margin of more than 8 mm. With 20 mm at the
    // top and 25 at the foot, the content area has 252 mm and the sheet allows 270: the box gets
    // 253 to 270, or else 84 to 251.
    const double high =
        content + 1 < sheet && chance(30) ? length(content + 1, sheet) : length(content / 3, content - 1);
    sized_ = true;
    DruckContainer* parent = &dokument;
    DruckPosInfo boxPosition = position;
    double boxWidth = width;
    double space = 0;
    Family family{static_cast<int>(elements_.size()) - 1, {}};
    if (chance(50)) {
        auto& zeile = dokument.emplace<DruckZeile>(position);
        space = maybe(40, 0, 6);
        zeile.setPlatzDavor(DruckPosition(space));
        parent = &zeile;
        boxPosition = DruckPosInfo({}, DruckPosition(0.0));
        boxWidth = width / 2 - 1;
        // Noted before addText() raises texts_, so the range names the text about to be made. The
        // box is the second child of the row, and its text follows below in the same family.
        family.children.push_back({texts_, texts_ + 1, false});
        // The height returned here can be ignored: a text has at most 24.2 mm, while `high` is at
        // least a third of the content area, 82 mm or more.
        addText(zeile, DruckPosInfo({}, DruckPosition(width / 2)), width / 2 - 1);
    }
    auto& box = parent->emplace<DruckFliesstextBox>(boxPosition, ALIGNMENTS[3 * between(0, 2)],
                                                    DruckAttribute::RAHMEN_GESCHLOSSEN, DruckLinie::DURCHGEZOGEN,
                                                    DruckPosition(length(0.1, 0.5)), DruckPosition(high - space));
    box.setBreite(DruckPosition(boxWidth));
    ++elements_.back().strokes;
    family.children.push_back({texts_, texts_ + 1, false});
    addText(box, DruckPosInfo(), boxWidth);
    families_.push_back(family);
    return high;
}

double RandomFlow::addStack(DruckContainer& stack, double width, int depth) {
    Family family{static_cast<int>(elements_.size()) - 1, {}};
    const std::size_t index = families_.size();
    // The place is reserved first, so that a column or box stands before the containers in it. The
    // family is filled in a local variable and stored by index, because the children append to
    // `families_` and may move its contents.
    families_.emplace_back();  // before those of the children
    double most = 0;
    for (int child = between(1, depth == 0 ? 3 : 2); child > 0; --child) {
        const int first = texts_;
        if (chance(10)) {
            stack.emplace<DruckTrennlinie>(DruckPosInfo(), DruckPosition(0.5), DruckLinie::DURCHGEZOGEN);
            ++elements_.back().strokes;
            most += 15.5;
            // A separating line is no member of the family, whose list of children may thus be
            // empty.
            continue;
        }
        const double x = length(0, width / 4);
        const double y = maybe(10, -3, 3);
        // addChild() adds one element to the stack, so this is the index at which the new child is
        // found below.
        const std::size_t made = stack.getElemente().size();
        most += addChild(stack, x, width - x, depth + 1, {}, DruckPosition(y)) + std::max(y, 0.0);
        // A child goes back over what is above it if its own y is negative, or if it is a row with
        // negative space before it, which addRow() allows inside containers.
        const bool drawnBack = y < 0 || stack.getElemente()[made]->getPlatzDavor(0, DruckPosition::MILLIMETER) < 0;
        family.children.push_back({first, texts_, drawnBack});
    }
    families_[index] = family;
    return most;
}

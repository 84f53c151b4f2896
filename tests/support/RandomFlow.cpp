#include "support/RandomFlow.h"

#include <algorithm>
#include <stdexcept>

#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckLinie.h"
#include "print/druck/DruckText.h"
#include "print/druck/DruckZeile.h"
#include "support/PdfMatchers.h"

namespace {

constexpr DruckAttribute::Ausrichtung ALIGNMENTS[] = {
    DruckAttribute::LINKS,      DruckAttribute::ZENTRIERT,      DruckAttribute::RECHTS,
    DruckAttribute::LINKSMITTE, DruckAttribute::ZENTRIERTMITTE, DruckAttribute::RECHTSMITTE,
    DruckAttribute::LINKSUNTEN, DruckAttribute::ZENTRIERTUNTEN, DruckAttribute::RECHTSUNTEN,
};
constexpr const char* RANGES[] = {"1-", "1", "2-", "l", "v"};
constexpr std::string_view PAGE = "p${haru.seitennummer}";
constexpr std::string_view COUNT = "n${haru.seitengesamt}";

/// Of a text of the letter f, digits and blanks in regular Helvetica.
double widthOf(std::string_view text, double size) {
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

RandomFlow::Area RandomFlow::freeArea(Area free, std::span<const Area> covered) {
    for (const Area& area : covered) {
        const double middleX = (free.left + free.right) / 2;
        const double middleY = (free.top + free.bottom) / 2;
        if (area.bottom < middleY) {
            free.top = std::max(free.top, area.bottom);
        } else if (area.top > middleY) {
            free.bottom = std::min(free.bottom, area.top);
        } else if (area.right < middleX) {
            free.left = std::max(free.left, area.right);
        } else if (area.left > middleX) {
            free.right = std::min(free.right, area.left);
        } else if ((area.top + area.bottom) / 2 < middleY) {
            free.top = std::max(free.top, area.bottom);
        } else {
            free.bottom = std::min(free.bottom, area.top);
        }
    }
    return free;
}

RandomFlow::RandomFlow(DruckDokument& dokument, unsigned seed) : random_(seed), name_(name(seed)) {
    const double left = length(0, 20);
    const double right = length(0, 15);
    const double top = length(0, 25);
    const double bottom = length(0, 25);
    dokument.setRand(DruckPosition(left), DruckPosition(right), DruckPosition(top), DruckPosition(bottom));
    content_ = {left, top, 210 - right, 297 - bottom};
    const bool fixedOnly = chance(8);
    const std::vector<ZeigerHandler<DruckElement>> fixed = makeFixed(fixedOnly);
    measureFreeAreas();
    addFlow(dokument, fixed, fixedOnly ? 0 : between(3, 30));
}

void RandomFlow::measureFreeAreas() {
    std::vector<Area> all;
    std::vector<Area> firstPage;
    std::vector<Area> laterPages;
    std::vector<Area> everyPage;
    for (const Fixed& element : fixed_) {
        const bool fromFirst = element.pages.getVon() == 1;
        const bool toLast = element.pages.getBis() == DruckPosInfoSeite::LETZTE;
        all.push_back(element.area);
        if (fromFirst) {
            firstPage.push_back(element.area);
        }
        if (toLast || !fromFirst) {
            laterPages.push_back(element.area);
        }
        if (fromFirst && toLast) {
            everyPage.push_back(element.area);
        }
    }
    const Area least = freeArea(content_, all);
    fits_ = least.height() - 1;
    firstPageHolds_ = freeArea(content_, firstPage).height() + 1;
    laterPagesHold_ = freeArea(content_, laterPages).height() - 1;
    overAll_ = freeArea(content_, everyPage).height() + 1;
    lowestTop_ = least.top;
}

/// The fixed elements stand anywhere in the description, before, between and after the flowing ones.
void RandomFlow::addFlow(DruckDokument& dokument, const std::vector<ZeigerHandler<DruckElement>>& fixed, int count) {
    std::vector<int> before;  // the flowing element that each fixed one comes before
    for (std::size_t k = 0; k < fixed.size(); ++k) {
        before.push_back(between(0, count));
    }
    newPages_ = between(0, 50);
    chains_ = between(0, 60);
    bool chained = chance(chains_);  // the first element of the document may begin a chain
    for (int index = 0; index <= count; ++index) {
        for (std::size_t k = 0; k < fixed.size(); ++k) {
            if (before[k] == index) {
                dokument.add(fixed[k]);
            }
        }
        if (index == count) {
            break;
        }
        elements_.emplace_back();
        if (chance(60)) {  // chained to the element after it, and to the one before if that is chained on
            addMarker(dokument, index, {.zusammenhaengend = chained, .neueSeite = index == 0 && chance(newPages_)});
        }
        chained = chance(chains_);
        addElement(dokument, index, count, chained);
    }
    if (count > 0 && chance(60)) {
        addMarker(dokument, count, {});
    }
}

std::string RandomFlow::word() {
    if (texts_ >= 26) {
        throw std::logic_error("more texts in one element than letters");
    }
    return "e" + std::to_string(elements_.size() - 1) + static_cast<char>('A' + texts_);
}

std::vector<ZeigerHandler<DruckElement>> RandomFlow::makeFixed(bool only) {
    const int count = only ? between(1, 4) : chance(30) ? 0 : between(1, 4);
    const bool middle = chance(15);
    std::vector<Place> places;
    if (content_.top >= 6) {
        places.push_back(Place::TOP_MARGIN);
    }
    if (297 - content_.bottom >= 6) {
        places.push_back(Place::FOOT_MARGIN);
    }
    if (content_.left >= 6 || 210 - content_.right >= 6) {
        places.push_back(Place::SIDE);
    }
    if (!middle) {
        places.push_back(Place::TOP);
        places.push_back(Place::FOOT);
    }
    std::vector<ZeigerHandler<DruckElement>> made;
    for (int k = 0; k < count && (places.size() > 0 || k == 0); ++k) {
        const bool first = k == 0;
        const Place place = first && middle ? Place::MIDDLE : places[between(0, static_cast<int>(places.size()) - 1)];
        // Something stands on the first page of a document of fixed elements.
        const char* pages = first && only ? RANGES[between(0, 1)] : RANGES[between(0, 4)];
        made.push_back(makeFixed(place, pages));
    }
    return made;
}

ZeigerHandler<DruckElement> RandomFlow::makeFixed(Place place, const char* pages) {
    const std::string name = "f" + std::to_string(fixed_.size());
    const bool absolute = chance(50);
    const double height = content_.height();
    const auto at = [&](double x, double y) {
        return absolute
                   ? DruckPosInfo(DruckPosInfoSeite(pages), DruckPosInfo::ABSOLUT, DruckPosition(x), DruckPosition(y))
                   : DruckPosInfo(DruckPosInfoSeite(pages), DruckPosInfo::RELATIV, DruckPosition(x - content_.left),
                                  DruckPosition(y - content_.top));
    };
    DruckSpalte made{DruckPosInfo()};  // holds the element until the flow takes it
    if (place == Place::SIDE) {
        const double thickness = length(0.2, 1);
        const double x =
            content_.left >= 6 ? length(1, content_.left - 1 - thickness) : length(content_.right + 1, 209 - thickness);
        const double y = content_.top + 0.05 * height;
        made.emplace<DruckLinieSenkrecht>(at(x, y), 0.9 * height, thickness, DruckLinie::GEPUNKTET);
        fixed_.push_back({DruckPosInfoSeite(pages), {x, y, x + thickness, y + 0.9 * height}, false});
        return made.getElement(0);
    }
    if (place == Place::MIDDLE) {
        // A word across the page, framed, whose centre lies clearly above or below the centre of the content area.
        const double size = between(20, 30);
        const std::string inhalt = name + " " + name + " " + name;
        const double textWidth = widthOf(inhalt, size);
        const double high = length(0.12 * height, 0.2 * height);
        const double off = length(0.02 * height, high / 2 - 0.02 * height) * (chance(50) ? 1 : -1);
        const double y = content_.top + height / 2 + off - high / 2;
        const double middleX = (content_.left + content_.right) / 2;
        const double x = length(middleX - textWidth + 3, middleX - 3);
        const double rand = (high - lineHeight(size)) / 2;
        DruckText& text = emplaceText(made, at(x, y), inhalt, size, false);
        text.setRand(DruckPosition(rand));
        text.setBreite(DruckPosition(textWidth + 2 * rand + 2));
        text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
        text.setLinienArt(DruckLinie::GESTRICHELT);
        fixed_.push_back({DruckPosInfoSeite(pages), {x, y, x + textWidth, y + high}, true});
        return made.getElement(0);
    }

    double from = 0;
    double to = 0;
    switch (place) {
        case Place::TOP_MARGIN:
            to = content_.top;
            break;
        case Place::FOOT_MARGIN:
            from = content_.bottom;
            to = 297;
            break;
        case Place::TOP:
            from = content_.top;
            to = content_.top + height / 4;
            break;
        default:
            from = content_.bottom - height / 4;
            to = content_.bottom;
    }
    const bool inMargin = place == Place::TOP_MARGIN || place == Place::FOOT_MARGIN;
    const int kind = between(0, 2);  // a text, a page number, and a line in a margin or a framed text in the content
    if (kind == 2 && inMargin) {
        const double thickness = length(0.2, 0.8);
        const double width = length(20, content_.right - content_.left);
        const double x = length(content_.left, content_.right - width);
        const double y = length(from, to - thickness);
        made.emplace<DruckLinieWaagrecht>(at(x, y), DruckPosition(width), DruckPosition(thickness),
                                          DruckLinie::GESTRICHELT);
        fixed_.push_back({DruckPosInfoSeite(pages), {x, y, x + width, y + thickness}, false});
        return made.getElement(0);
    }
    const double size = inMargin ? between(6, 8) : between(6, 10);
    const double rand = kind == 2 ? length(1, 4) : 0;
    const double high = lineHeight(size) + 2 * rand;
    const double width = length(40, 60);
    const double x = length(content_.left, content_.right - width);
    const double y = length(from, to - high);
    std::string inhalt = name;
    if (kind == 1) {
        inhalt = name + std::string(PAGE) + " " + name + std::string(COUNT);
    } else {
        for (int more = between(0, 2); more > 0; --more) {
            inhalt += " " + name;
        }
    }
    DruckText& text = emplaceText(made, at(x, y), inhalt, size, kind == 1);
    text.setBreite(DruckPosition(width));
    if (kind == 2) {
        text.setRand(DruckPosition(rand));
        text.setRahmen(DruckAttribute::RAHMEN_GESCHLOSSEN);
        text.setLinienArt(DruckLinie::GESTRICHELT);
    }
    fixed_.push_back({DruckPosInfoSeite(pages), {x, y, x + width, y + high}, true});
    return made.getElement(0);
}

void RandomFlow::addMarker(DruckContainer& dokument, std::size_t index, DruckPosZwangsbedingung rule) {
    dokument.emplace<DruckText>(DruckPosInfo(rule, {}), "m" + std::to_string(index), MARKER_SIZE, DruckText::NORMAL,
                                DruckText::HELVETICA);
}

// An element that may not fit every page is made again, unless it is meant to fit none.
void RandomFlow::addElement(DruckContainer& dokument, int index, int count, bool chained) {
    const bool inkBefore = std::ranges::any_of(elements_, [](const Element& e) { return e.words + e.strokes > 0; });
    const Element start = elements_.back();
    const std::size_t families = families_.size();
    for (int attempt = 0;; ++attempt) {
        DruckSpalte made{DruckPosInfo()};
        elements_.back() = start;
        families_.resize(families);
        texts_ = 0;
        const DruckPosZwangsbedingung rule{.zusammenhaengend = chained, .neueSeite = chance(newPages_)};
        const double x = length(0, 30);
        const double width = content_.right - content_.left - x;
        double most = 0;
        if (chance(6) && (inkBefore || index + 1 < count)) {
            // Spacing alone: a row with space before it, whose one text is empty.
            auto& zeile = made.emplace<DruckZeile>(DruckPosInfo({.zusammenhaengend = chained}, DruckPosition(x)));
            const double space = length(1, 12);
            zeile.setPlatzDavor(DruckPosition(space));
            zeile.emplace<DruckText>(DruckPosInfo(), "", 10, DruckText::NORMAL, DruckText::HELVETICA);
            most = space;
        } else if (index == 0 && attempt == 0 && chance(30)) {
            most = addHigh(made, DruckPosInfo(rule, DruckPosition(x)), width);  // it may not fit the first page
        } else if (attempt < 5) {
            most = addShape(made, rule, x, width);
        } else {
            most = addText(made, DruckPosInfo(rule, DruckPosition(x)), width);
        }
        if (most <= fits_ || std::exchange(sized_, false)) {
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
            return 10 + thickness + 5;
        }
        case 3:
            return addHigh(parent, DruckPosInfo(rule, DruckPosition(x)), width);
        default:
            return addChild(parent, x, width, 0, rule);
    }
}

double RandomFlow::addChild(DruckContainer& parent, double x, double width, int depth, DruckPosZwangsbedingung rule,
                            DruckPosition y) {
    const DruckPosInfo position =
        y.isNull() ? DruckPosInfo(rule, DruckPosition(x))
                   : DruckPosInfo(DruckPosInfoSeite(), DruckPosInfo::AUTOMATISCH, DruckPosition(x), y);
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
    return words * lineHeight(size) + 2 * rand + davor + danach;
}

// The page count wraps the text or not, as the width falls.
double RandomFlow::addPageText(DruckContainer& parent, const DruckPosInfo& position, double width) {
    const std::string name = word();
    ++texts_;
    emplaceText(parent, position, name + std::string(PAGE) + " " + name + std::string(COUNT), 8, true)
        .setBreite(DruckPosition(length(std::min(16.0, width), std::min(24.0, width))));
    elements_.back().words += 2;
    elements_.back().late = true;
    return 2 * lineHeight(8);
}

/// At the foot of what is above it, in its row, box or column.
double RandomFlow::addLine(DruckContainer& parent, double x, double width, DruckPosZwangsbedingung rule) {
    DruckPosInfo position(DruckPosInfoSeite(), DruckPosInfo::RELATIV, DruckPosition(x), DruckPosition("100%"));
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
    const double slot = width / count;
    Family family{static_cast<int>(elements_.size()) - 1, {}};
    double most = 0;
    for (int child = 0; child < count; ++child) {
        const int first = texts_;
        most = std::max(most, addChild(zeile, slot * child + 1, slot - 2, depth + 1));
        family.children.push_back({first, texts_, false});
    }
    families_.push_back(family);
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
    return std::max(addStack(box, width, depth), least);
}

/// A box as high as half a page up to more than a page, but not off the sheet at the top of a page: alone, or in a row
/// beside a text. It fits every page, every page but the first, or none.
double RandomFlow::addHigh(DruckContainer& dokument, const DruckPosInfo& position, double width) {
    const double sheet = 297 - 7 - lowestTop_;
    const bool tooHigh = overAll_ < sheet && chance(30);
    const bool later = !tooHigh && firstPageHolds_ < laterPagesHold_ && chance(50);
    const double high = tooHigh ? length(overAll_, sheet)
                        : later ? length(firstPageHolds_, laterPagesHold_)
                                : length(fits_ / 2, fits_);
    sized_ = tooHigh || later;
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
        family.children.push_back({texts_, texts_ + 1, false});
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
    elements_.back().tooHigh = tooHigh;
    return high;
}

double RandomFlow::addStack(DruckContainer& stack, double width, int depth) {
    Family family{static_cast<int>(elements_.size()) - 1, {}};
    const std::size_t index = families_.size();
    families_.emplace_back();  // before those of the children
    double most = 0;
    for (int child = between(1, depth == 0 ? 3 : 2); child > 0; --child) {
        const int first = texts_;
        if (chance(10)) {
            stack.emplace<DruckTrennlinie>(DruckPosInfo(), DruckPosition(0.5), DruckLinie::DURCHGEZOGEN);
            ++elements_.back().strokes;
            most += 15.5;
            continue;
        }
        const double x = length(0, width / 4);
        const double y = maybe(10, -3, 3);
        const std::size_t made = stack.getElemente().size();
        most += addChild(stack, x, width - x, depth + 1, {}, DruckPosition(y)) + std::max(y, 0.0);
        const bool drawnBack = y < 0 || stack.getElemente()[made]->getPlatzDavor(0, DruckPosition::MILLIMETER) < 0;
        family.children.push_back({first, texts_, drawnBack});
    }
    families_[index] = family;
    return most;
}

#include "support/FlowFaults.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>

#include "support/PdfMatchers.h"

namespace {

constexpr double TOLERANCE = 0.05;

using Area = RandomFlow::Area;

bool overlap(const Area& a, const Area& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > TOLERANCE &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > TOLERANCE;
}

bool inside(const Area& inner, const Area& outer) {
    return inner.left > outer.left - TOLERANCE && inner.right < outer.right + TOLERANCE &&
           inner.top > outer.top - TOLERANCE && inner.bottom < outer.bottom + TOLERANCE;
}

std::string str(const Area& area) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << '(' << area.left << ", " << area.top << ")-(" << area.right << ", "
         << area.bottom << ')';
    return text.str();
}

/// A rectangle is taken with what it frames, a line with its pen.
Area areaOf(const PdfDocument::Stroke& stroke) {
    const double pen = stroke.isRectangle ? 0 : stroke.width / 2;
    const bool upright = !stroke.isRectangle && stroke.x1 == stroke.x2;
    return {std::min(stroke.x1, stroke.x2) - (upright ? pen : 0), std::min(stroke.y1, stroke.y2) - (upright ? 0 : pen),
            std::max(stroke.x1, stroke.x2) + (upright ? pen : 0), std::max(stroke.y1, stroke.y2) + (upright ? 0 : pen)};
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
    Area area;
    int owner;      // the flowing element, or -1 - the index of a marker; of fixed ink, the fixed element or -1
    int text = -1;  // of the flowing element
};

/// The faults of one document, which begins on `sheet` of the PDF and has `pages` pages.
class Checker {
public:
    Checker(const PdfDocument& pdf, const RandomFlow& flow, int sheet, int pages, std::vector<std::string>& faults)
        : pdf_(pdf),
          flow_(flow),
          sheet_(sheet),
          pages_(pages),
          faults_(faults),
          flowInk_(pages),
          fixedInk_(pages),
          pageOf_(flow.elements().size()),
          words_(flow.elements().size()),
          strokes_(flow.elements().size()) {}

    void run() {
        readWords();
        readStrokes();
        checkContent();
        for (int page = 1; page <= pages_; ++page) {
            checkFlow(page);
            checkFixed(page);
        }
        checkChildren();
        checkPages();
    }

private:
    void fault(int page, const std::string& kind, const std::string& what) {
        faults_.push_back(flow_.name() + " page " + std::to_string(page) + " (sheet " +
                          std::to_string(sheet_ + page - 1) + "): " + kind + ": " + what);
    }

    static std::string nameOf(int owner) {
        return owner < 0 ? "m" + std::to_string(-1 - owner) : "e" + std::to_string(owner);
    }

    bool onPage(const RandomFlow::Fixed& fixed, int page) const {
        const auto fromFront = [this](std::int32_t number) { return number < 0 ? number + pages_ + 1 : number; };
        const std::int32_t from = fromFront(fixed.pages.getVon());
        return from >= 1 && from <= page && page <= fromFront(fixed.pages.getBis());
    }

    Area freeArea(int page) const {
        std::vector<Area> covered;
        for (const RandomFlow::Fixed& fixed : flow_.fixed()) {
            if (onPage(fixed, page)) {
                covered.push_back(fixed.area);
            }
        }
        return RandomFlow::freeArea(flow_.content(), covered);
    }

    void readWords() {
        const int elements = static_cast<int>(flow_.elements().size());
        for (const PdfDocument::Word& word : pdf_.words()) {
            const int page = word.page - sheet_ + 1;
            if (page < 1 || page > pages_) {
                continue;
            }
            const Area area{word.left, word.top, word.right, word.bottom};
            const std::optional<Name> name = parse(word.text);
            const bool known = name && (name->kind == 'e'   ? name->index < elements
                                        : name->kind == 'm' ? name->index <= elements
                                                            : name->index < std::ssize(flow_.fixed()));
            if (!known) {
                fault(page, "garbled", "the word \"" + word.text + "\"");
                continue;
            }
            if (name->kind == 'f') {
                fixedInk_[page - 1].push_back({area, name->index});
            } else if (name->kind == 'm') {
                const double top = lineTop(word, RandomFlow::MARKER_SIZE);
                flowInk_[page - 1].push_back(
                    {{word.left, top, word.right, top + lineHeight(RandomFlow::MARKER_SIZE)}, -1 - name->index});
            } else {
                flowInk_[page - 1].push_back({area, name->index, name->text});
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

    /// The solid strokes of a page are those of the flow: first those that it draws as it places them, in their order,
    /// and then those of the elements that are drawn late, on the page of their words.
    void readStrokes() {
        const std::vector<RandomFlow::Element>& elements = flow_.elements();
        std::size_t next = 0;  // the first element that the pages before have not drawn
        for (int page = 1; page <= pages_; ++page) {
            std::vector<Area> solid;
            for (const PdfDocument::Stroke& stroke : pdf_.strokes(sheet_ + page - 1)) {
                if (stroke.dash.empty()) {
                    solid.push_back(areaOf(stroke));
                } else {
                    fixedInk_[page - 1].push_back({areaOf(stroke), -1});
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
                flowInk_[page - 1].push_back({solid[index], owners[index]});
                ++strokes_[owners[index]];
            }
            if (solid.size() > owners.size()) {
                fault(page, "garbled", std::to_string(solid.size() - owners.size()) + " strokes too many");
            }
        }
    }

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
                }
            }
        }
        for (std::size_t element = 0; element < split.size(); ++element) {
            if (split[element].size() > 1) {
                fault(*split[element].begin(), "lost", "e" + std::to_string(element) + " is split over pages");
            }
        }
    }

    /// The flow keeps inside its free area and clear of fixed ink, and each element below those before it and above
    /// those after it.
    void checkFlow(int page) {
        const Area free = freeArea(page);
        const std::vector<Ink>& inks = flowInk_[page - 1];
        const auto order = [](int owner) { return owner < 0 ? 2 * (-1 - owner) : 2 * owner + 1; };
        std::set<std::pair<int, int>> said;
        for (const Ink& ink : inks) {
            // What no page holds runs over the foot of the page.
            const bool runsOver = ink.owner >= 0 && flow_.elements()[ink.owner].tooHigh;
            const Area room{free.left, free.top, free.right, runsOver ? 297 : free.bottom};
            if (!inside(ink.area, room) && said.insert({ink.owner, ink.owner}).second) {
                fault(page, "outside the free area",
                      nameOf(ink.owner) + " at " + str(ink.area) + ", free " + str(free));
            }
            for (const Ink& fixed : fixedInk_[page - 1]) {
                if (overlap(ink.area, fixed.area) && !(runsOver && fixed.area.top > free.bottom - TOLERANCE) &&
                    said.insert({ink.owner, -1000 - fixed.owner}).second) {
                    fault(page, "over a fixed element",
                          nameOf(ink.owner) + " at " + str(ink.area) + " over fixed ink at " + str(fixed.area));
                }
            }
            for (const Ink& later : inks) {
                if (order(later.owner) > order(ink.owner) && ink.area.bottom > later.area.top + TOLERANCE &&
                    said.insert({ink.owner, later.owner}).second) {
                    fault(page, "outside its room",
                          nameOf(ink.owner) + " at " + str(ink.area) + " reaches below the top of " +
                              nameOf(later.owner) + " at " + str(later.area));
                }
            }
        }
    }

    void checkFixed(int page) {
        for (std::size_t index = 0; index < flow_.fixed().size(); ++index) {
            const RandomFlow::Fixed& fixed = flow_.fixed()[index];
            // One without words is known by a stroke that covers just its area.
            const bool there = std::ranges::any_of(fixedInk_[page - 1], [&](const Ink& ink) {
                return fixed.words ? ink.owner == static_cast<int>(index)
                                   : ink.owner == -1 && inside(ink.area, fixed.area) && inside(fixed.area, ink.area);
            });
            if (there != onPage(fixed, page)) {
                fault(page, there ? "fixed element outside its range" : "fixed element missing",
                      "f" + std::to_string(index) + " (" + std::to_string(fixed.pages.getVon()) + " to " +
                          std::to_string(fixed.pages.getBis()) + ")");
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

    /// Every page has ink, and the flow leaves none empty before it ends but one that fixed elements narrow more than
    /// the next. After it ends, only the last pages may come without flow, where what they leave the flow depends on
    /// the count. A document of fixed elements only has the one page that their ranges name.
    void checkPages() {
        int last = 0;
        for (int page = 1; page <= pages_; ++page) {
            if (!flowInk_[page - 1].empty()) {
                last = page;
            }
        }
        const bool countedFromTheEnd = std::ranges::any_of(flow_.fixed(), [this](const RandomFlow::Fixed& fixed) {
            return fixed.pages.getVon() < 0 && overlap(fixed.area, flow_.content());
        });
        for (int page = 1; page <= pages_; ++page) {
            const bool narrower =
                page < last ? freeArea(page).height() < freeArea(page + 1).height() - TOLERANCE : countedFromTheEnd;
            if (flowInk_[page - 1].empty() && fixedInk_[page - 1].empty()) {
                fault(page, "page without ink", "of " + std::to_string(pages_));
            } else if (flowInk_[page - 1].empty() && last > 0 && !narrower) {
                fault(page, "page without flow",
                      "of " + std::to_string(pages_) + ", the flow ends on " + std::to_string(last));
            }
        }
        if (last == 0 && pages_ != 1) {
            fault(pages_, "page without flow", std::to_string(pages_) + " pages of fixed elements only");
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
};

}  // namespace

std::vector<std::string> findFaults(const PdfDocument& pdf, const std::vector<RandomFlow>& flows,
                                    const LogCapture& log) {
    std::vector<std::string> faults;
    for (const LogCapture::Level level : {LogCapture::Level::DEBUG, LogCapture::Level::INFO, LogCapture::Level::WARN}) {
        for (const std::string& message : log.messages(level)) {
            faults.push_back("log: " + message);
        }
    }
    const std::vector<std::string> errors = log.errors();
    // A document of fixed elements alone has one page here, and one whose range does not name it is not printed.
    const auto onNoPage = [](const RandomFlow::Fixed& fixed) {
        const std::int32_t von = fixed.pages.getVon();
        return von > 1 || von < -1;
    };
    const auto unprinted =
        std::accumulate(flows.begin(), flows.end(), std::size_t{0}, [&](std::size_t sum, const RandomFlow& flow) {
            const auto tooHigh = std::ranges::count_if(flow.elements(), &RandomFlow::Element::tooHigh);
            const auto alone = flow.elements().empty() ? std::ranges::count_if(flow.fixed(), onNoPage) : 0;
            return sum + tooHigh + alone;
        });
    if (errors.size() != unprinted) {
        faults.push_back("log: " + std::to_string(errors.size()) + " ERRORs for " + std::to_string(unprinted) +
                         " elements that no page holds or that stand on none");
        for (const std::string& error : errors) {
            faults.push_back("log: " + error);
        }
    }

    std::vector<int> sheets;  // where each document begins, or 0
    const std::vector<PdfDocument::Outline> outlines = pdf.outlines();
    for (const RandomFlow& flow : flows) {
        const auto outline = std::ranges::find_if(outlines, [&](const PdfDocument::Outline& entry) {
            return entry.depth == 0 && entry.title == flow.name();
        });
        sheets.push_back(outline == outlines.end() ? 0 : outline->page);
    }
    for (std::size_t index = 0; index < flows.size(); ++index) {
        if (sheets[index] == 0) {
            faults.push_back(flows[index].name() + ": lost: the document has no page");
            continue;
        }
        int end = pdf.pageCount() + 1;
        for (std::size_t next = index + 1; next < flows.size(); ++next) {
            if (sheets[next] != 0) {
                end = sheets[next];
                break;
            }
        }
        Checker(pdf, flows[index], sheets[index], end - sheets[index], faults).run();
    }
    return faults;
}

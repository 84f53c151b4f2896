#include "support/RandomFlow.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "support/PdfMatchers.h"

namespace {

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

}  // namespace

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

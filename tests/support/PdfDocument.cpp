/*
 * Reads a PDF back through command line tools, so that tests can ask for its words, strokes and
 * outlines in millimetres from the top left corner. The constructor writes the bytes to a
 * temporary folder, checks them and reads the words; the other readings start a tool when they are
 * asked for. Nearly all commands go through run(), which leaves its output in files of that folder
 * and throws if the command fails. Page contents and the words beyond the paper both come from the
 * QDF form and are kept after the first call.
 */
#include "support/PdfDocument.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/xml_parser.hpp>

namespace {

using boost::property_tree::ptree;

// Outline destinations count from the bottom of the page and are turned round with this height, so
// their y is right for A4 pages only.
constexpr double A4_HEIGHT = 297;
constexpr double BEYOND_THE_PAPER = 1000;  // points on every side, more than any drawing strays

// For the shell, which takes everything between single quotes literally; the path itself must
// therefore hold none.
std::string quoted(const std::string& file) {
    return "'" + file + "'";
}

/// Each "/MediaBox [0 0 w h]" of a QDF file, widened by `margin` points on every side.
std::string widenMediaBoxes(std::string qdf, double margin) {
    constexpr std::string_view key = "/MediaBox [";
    // Going on from at + 1 passes the key just handled, so no box is widened twice, although the
    // replacement changes the length of the text.
    for (std::size_t at = qdf.find(key); at != std::string::npos; at = qdf.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        const std::size_t end = qdf.find(']', begin);
        std::istringstream numbers(qdf.substr(begin, end - begin));
        double left = 0, bottom = 0, right = 0, top = 0;
        numbers >> left >> bottom >> right >> top;
        std::ostringstream box;
        // With a margin of 1000, "0 0 595 842" becomes -1000 -1000 1595 1842. Fixed notation
        // matters because PDF numbers have no exponents.
        box << std::fixed << ' ' << left - margin << ' ' << bottom - margin << ' ' << right + margin << ' '
            << top + margin << ' ';
        qdf.replace(begin, end - begin, box.str());
    }
    return qdf;
}

double mm(double points) {
    return points * MM_PER_POINT;
}

ptree parseJson(const std::string& json) {
    std::istringstream in(json);
    ptree tree;
    read_json(in, tree);
    return tree;
}

// Lists a parent before its children, each level one deeper. An entry without a destination page
// gets page 0 and y 0, and its "dest" is not looked at.
void appendOutlines(const ptree& entries, int depth, std::vector<PdfDocument::Outline>& outlines) {
    for (const auto& [key, entry] : entries) {
        const int page = entry.get("destpageposfrom1", 0);
        // A destination is [page /XYZ left top zoom].
        const double y =
            page ? A4_HEIGHT - mm(std::next(entry.get_child("dest").begin(), 3)->second.get_value<double>()) : 0;
        outlines.push_back({entry.get<std::string>("title"), depth, page, y, entry.get<bool>("open")});
        appendOutlines(entry.get_child("kids"), depth + 1, outlines);
    }
}

/// The words of what `pdftotext -bbox` writes for pages that reach `margin` points beyond the paper.
std::vector<PdfDocument::Word> parseWords(const std::string& bbox, double margin, int& pages) {
    std::istringstream in(bbox);
    ptree tree;
    read_xml(in, tree);
    std::vector<PdfDocument::Word> words;
    pages = 0;
    for (const auto& [pageTag, page] : tree.get_child("html.body.doc")) {
        ++pages;
        for (const auto& [tag, word] : page) {
            if (tag == "word") {
                // pdftotext measures from the top left corner of the widened page, so the margin
                // comes off x and y alike: 1072 points with a margin of 1000 is 72 points on the
                // paper.
                const auto edge = [&box = word.get_child("<xmlattr>"), margin](const char* name) {
                    return mm(box.get<double>(name) - margin);
                };
                words.push_back({word.data(), pages, edge("xMin"), edge("yMin"), edge("xMax"), edge("yMax")});
            }
        }
    }
    return words;
}

}  // namespace

// qpdf also ends with a nonzero status for mere warnings, so a PDF that draws one throws here.
PdfDocument::PdfDocument(std::string_view bytes) : file_(folder_.write("document.pdf", bytes)) {
    run("qpdf --check {}");
    words_ = parseWords(run("pdftotext -bbox -enc UTF-8 {} -"), 0, pageCount_);
}

// Puts the quoted document path in place of the first "{}"; a command without one runs as it
// stands. Each call overwrites "out" and "err", so the output is read back before the next.
std::string PdfDocument::run(std::string command) const {
    if (const std::size_t at = command.find("{}"); at != std::string::npos) {
        command.replace(at, 2, quoted(file_));
    }
    if (std::system((command + " >'" + folder_.path("out") + "' 2>'" + folder_.path("err") + "'").c_str()) != 0) {
        throw std::runtime_error(command + " failed:\n" + folder_.read("out") + folder_.read("err"));
    }
    return folder_.read("out");
}

// The pages are made larger, so that pdftotext keeps what lies beyond the paper, and the words are moved back.
const std::vector<PdfDocument::Word>& PdfDocument::wordsAsDrawn() const {
    if (wordsAsDrawn_.empty() && !words_.empty()) {
        const std::string wide = folder_.write("wide.qdf", widenMediaBoxes(qdf(), BEYOND_THE_PAPER));
        // The longer boxes have shifted the objects behind them; fix-qdf rebuilds the
        // cross-reference table to match.
        const std::string fixed = folder_.write("wide.pdf", run("fix-qdf " + quoted(wide)));
        int pages = 0;
        wordsAsDrawn_ = parseWords(run("pdftotext -bbox -enc UTF-8 " + quoted(fixed) + " -"), BEYOND_THE_PAPER, pages);
    }
    return wordsAsDrawn_;
}

// Page 0 stands for any page; the first match in pdftotext's order wins. A missing word throws
// with the whole text, to show what was there instead.
PdfDocument::Word PdfDocument::word(std::string_view text, int page) const {
    for (const Word& word : words_) {
        if (word.text == text && (page == 0 || word.page == page)) {
            return word;
        }
    }
    throw std::runtime_error("no word \"" + std::string(text) + "\" on page " + std::to_string(page) + " of:\n" +
                             this->text());
}

// A page appears once for each occurrence of the word, in ascending order.
std::vector<int> PdfDocument::pagesOf(std::string_view text) const {
    std::vector<int> pages;
    for (const Word& word : words_) {
        if (word.text == text) {
            pages.push_back(word.page);
        }
    }
    return pages;
}

std::vector<std::string> PdfDocument::lines(int page) const {
    std::vector<Word> words;
    std::ranges::copy_if(words_, std::back_inserter(words), [&](const Word& word) { return word.page == page; });
    std::ranges::stable_sort(words, {}, &Word::top);

    std::vector<std::string> lines;
    for (auto begin = words.begin(); begin != words.end();) {
        // A line takes the words whose top is not below the middle of its highest word. If that
        // one reaches from 10 to 14, a top of 11.5 joins it and 12.5 begins the next line. The
        // first word always meets this itself, so the loop moves on.
        const double middle = (begin->top + begin->bottom) / 2;
        const auto end = std::find_if(begin, words.end(), [&](const Word& word) { return word.top > middle; });
        std::ranges::stable_sort(begin, end, {}, &Word::left);
        std::string line = begin->text;
        while (++begin != end) {
            line += " " + begin->text;
        }
        lines.push_back(line);
    }
    return lines;
}

std::string PdfDocument::text() const {
    std::string text;
    for (int page = 1; page <= pageCount_; ++page) {
        for (const std::string& line : lines(page)) {
            text += line + '\n';
        }
    }
    return text;
}

std::string PdfDocument::content(int page) const {
    if (page < 1 || page > pageCount_) {
        throw std::runtime_error("no page " + std::to_string(page));
    }
    if (contents_.empty()) {
        readContents();
    }
    return contents_[page - 1];
}

// In the QDF form every stream is decoded and each page's contents follow a comment that names the page.
void PdfDocument::readContents() const {
    const std::string qdf = this->qdf();
    for (int page = 1; page <= pageCount_; ++page) {
        // The line end in the mark keeps page 1 from matching page 10.
        const std::size_t mark = qdf.find("%% Contents for page " + std::to_string(page) + "\n");
        const std::size_t begin = qdf.find("stream\n", mark);
        if (mark == std::string::npos || begin == std::string::npos) {
            throw std::runtime_error("no contents for page " + std::to_string(page));
        }
        const std::size_t data = begin + std::string_view("stream\n").size();
        contents_.push_back(qdf.substr(data, qdf.find("endstream", data) - data));
    }
}

// Streams are decoded and objects stay plain text, which the searches for page contents and media
// boxes rely on; the content itself is not reformatted.
std::string PdfDocument::qdf() const {
    return run("qpdf --qdf --object-streams=disable --normalize-content=n {} -");
}

// libharu writes one operator to a line, and every page has its origin in the top left corner.
std::vector<PdfDocument::Stroke> PdfDocument::strokes(int page) const {
    std::vector<Stroke> strokes;
    // Width and dash stay in force for later strokes until "w" or "d" changes them.
    Stroke pen{};
    std::istringstream in(content(page));
    for (std::string line; std::getline(in, line);) {
        const std::string op = line.substr(line.rfind(' ') + 1);
        double a = 0, b = 0, c = 0, d = 0;
        std::istringstream(line) >> a >> b >> c >> d;
        if (op == "w") {
            pen.width = mm(a);
        } else if (op == "d") {
            // The text starts at index 1, so the index of its last character is also its length:
            // "[3 2] 0 d" gives "3 2", and "[] 0 d" gives an empty dash.
            pen.dash = line.substr(1, line.find_last_not_of(' ', line.find(']') - 1));
        } else if (op == "m") {
            pen.x1 = mm(a);
            pen.y1 = mm(-b);
        } else if (op == "l") {
            strokes.push_back({false, pen.x1, pen.y1, mm(a), mm(-b), pen.width, pen.dash});
        } else if (op == "re") {
            // With the origin at the top, y on the page is negative and is negated to count
            // downwards: "10 -20 30 -5 re" spans x 10 to 40 and y 20 to 25, in points.
            strokes.push_back({true, mm(a), mm(-b), mm(a + c), mm(-b - d), pen.width, pen.dash});
        }
    }
    return strokes;
}

std::vector<PdfDocument::Outline> PdfDocument::outlines() const {
    std::vector<Outline> outlines;
    appendOutlines(parseJson(run("qpdf --json --json-key=outlines {}")).get_child("outlines"), 0, outlines);
    return outlines;
}

namespace {

// pdftotext ends each page with a form feed, so a page without words keeps its place as an empty
// list: "a b\f\fc\f" gives {a, b}, {} and {c}.
std::vector<std::vector<std::string>> wordsOfEachPageOf(const std::string& text) {
    std::vector<std::vector<std::string>> pages;
    std::istringstream all(text);
    for (std::string page; std::getline(all, page, '\f');) {
        std::istringstream words(page);
        pages.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return pages;
}

}  // namespace

// Works without a PdfDocument and so without its qpdf check: a PDF only has to be readable by
// pdftotext.
std::vector<std::vector<std::string>> wordsOfEachPage(std::string_view bytes) {
    const TempDir folder;
    const std::string pdf = folder.write("document.pdf", bytes);
    const std::string text = folder.path("document.txt");
    if (std::system(("pdftotext -enc UTF-8 " + quoted(pdf) + " " + quoted(text)).c_str()) != 0) {
        throw std::runtime_error("pdftotext cannot read the PDF");
    }
    return wordsOfEachPageOf(folder.read("document.txt"));
}

std::vector<std::vector<std::string>> wordsOfEachPage(const PdfDocument& pdf) {
    return wordsOfEachPageOf(pdf.run("pdftotext -enc UTF-8 {} -"));
}

std::ostream& operator<<(std::ostream& os, const PdfDocument::Word& word) {
    return os << '"' << word.text << "\" on page " << word.page << " at (" << word.left << ", " << word.top << ")-("
              << word.right << ", " << word.bottom << ')';
}

std::ostream& operator<<(std::ostream& os, const PdfDocument::Stroke& stroke) {
    return os << (stroke.isRectangle ? "rectangle (" : "line (") << stroke.x1 << ", " << stroke.y1 << ")-(" << stroke.x2
              << ", " << stroke.y2 << ") width " << stroke.width << " dash [" << stroke.dash << ']';
}

std::ostream& operator<<(std::ostream& os, const PdfDocument::Outline& outline) {
    return os << '"' << outline.title << "\" at depth " << outline.depth << " to page " << outline.page << ", y "
              << outline.y << (outline.open ? ", open" : ", closed");
}

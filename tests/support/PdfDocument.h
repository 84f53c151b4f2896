#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempDir.h"

inline constexpr double MM_PER_POINT = 25.4 / 72;

/// A PDF read back with qpdf and poppler. Texts are UTF-8, pages count from 1, and lengths are millimetres from the
/// top left corner of the page.
class PdfDocument {
public:
    /// The box reaches from the ascender to the descender, so it begins a little below the y of its text: by about
    /// 0.075 mm for each point of Helvetica.
    struct Word {
        std::string text;
        int page;
        double left, top, right, bottom;
    };

    /// A straight line from (x1, y1) to (x2, y2), or a rectangle with these corners.
    struct Stroke {
        bool isRectangle;
        double x1, y1, x2, y2;
        double width;
        std::string dash;  ///< the pattern in points, such as "1 2"; empty for a solid line
    };

    struct Outline {
        std::string title;
        int depth;  ///< 0 at the top
        int page;   ///< 0 when it leads nowhere
        double y;
        bool open;
    };

    /// Throws unless `qpdf --check` finds the bytes flawless.
    explicit PdfDocument(std::string_view bytes);

    int pageCount() const { return pageCount_; }

    /// What a reader sees: a character that lies wholly beyond the paper is not among them.
    const std::vector<Word>& words() const { return words_; }
    /// Every word that is drawn, also one that lies partly or wholly beyond the paper, read at the first call.
    const std::vector<Word>& wordsAsDrawn() const;
    /// The first word of exactly that text, on the given page or on any. Throws when there is none.
    Word word(std::string_view text, int page = 0) const;
    /// The page of each occurrence.
    std::vector<int> pagesOf(std::string_view word) const;

    /// From top to bottom. Words at one height form a line, from left to right with one blank between them.
    std::vector<std::string> lines(int page) const;
    /// The lines of all pages, each ended by '\n'.
    std::string text() const;

    /// In drawing order.
    std::vector<Stroke> strokes(int page) const;
    /// The drawing operators of the page as they stand in the file.
    std::string content(int page) const;
    /// Each entry is followed by its descendants.
    std::vector<Outline> outlines() const;

    /// What a command writes to standard output; "{}" in it, if any, stands for the file. Throws when it fails.
    std::string run(std::string command) const;

private:
    void readContents() const;
    std::string qdf() const;

    TempDir folder_;
    std::string file_;
    int pageCount_ = 0;
    std::vector<Word> words_;
    mutable std::vector<Word> wordsAsDrawn_;
    mutable std::vector<std::string> contents_;  // of each page, read at the first call of content()
};

/// The words of each page of a PDF as plain text, without their places, and without the check that PdfDocument makes:
/// quick where a test needs no more than the words of many pages.
std::vector<std::vector<std::string>> wordsOfEachPage(std::string_view bytes);
/// The same of a PDF read already, so that its words split as those of others read by the call above do.
std::vector<std::vector<std::string>> wordsOfEachPage(const PdfDocument& pdf);

std::ostream& operator<<(std::ostream& os, const PdfDocument::Word& word);
std::ostream& operator<<(std::ostream& os, const PdfDocument::Stroke& stroke);
std::ostream& operator<<(std::ostream& os, const PdfDocument::Outline& outline);

// Matchers for what PdfDocument reads. Lengths are millimetres and may differ by PDF_TOLERANCE.
#pragma once

#include <gmock/gmock.h>

#include "support/PdfDocument.h"

inline constexpr double PDF_TOLERANCE = 0.02;

inline auto NearMm(double millimetres) {
    return testing::DoubleNear(millimetres, PDF_TOLERANCE);
}

inline testing::Matcher<PdfDocument::Stroke> IsLine(double x1, double y1, double x2, double y2, double width,
                                                    const std::string& dash = "") {
    return testing::FieldsAre(false, NearMm(x1), NearMm(y1), NearMm(x2), NearMm(y2), NearMm(width), dash);
}

/// The width of the pen is one point unless it is given.
inline testing::Matcher<PdfDocument::Stroke> IsRectangle(double x1, double y1, double x2, double y2,
                                                         double width = MM_PER_POINT, const std::string& dash = "") {
    return testing::FieldsAre(true, NearMm(x1), NearMm(y1), NearMm(x2), NearMm(y2), NearMm(width), dash);
}

/// The height of one line of regular Helvetica.
constexpr double lineHeight(double fontSize) {
    return 1.156 * fontSize * MM_PER_POINT;
}

/// The y at which the line of a word in regular Helvetica begins.
inline double lineTop(const PdfDocument::Word& word, double fontSize) {
    return word.top - 0.213 * fontSize * MM_PER_POINT;
}

/// The word stands on that page, in a line of regular Helvetica that begins at x, y.
inline testing::Matcher<PdfDocument::Word> IsWordAt(int page, double x, double y, double fontSize) {
    using Word = PdfDocument::Word;
    return testing::AllOf(testing::Field(&Word::page, page), testing::Field(&Word::left, NearMm(x)),
                          testing::ResultOf([=](const Word& word) { return lineTop(word, fontSize); }, NearMm(y)));
}

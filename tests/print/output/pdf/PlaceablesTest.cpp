/*
 * Prints small forms to PDF and checks where words and strokes land, on which page, and what is
 * logged. A test joins XML from string pieces, passes it to run and compares the PDF read back
 * with positions worked out from margins, element sizes and LINE. For the layout tests, attribute,
 * contentArea and fixedCorners read the expected geometry out of the same XML that is printed, and
 * inkFaults holds the printed words and strokes against it. Since run clears the log, expectations
 * on log must stand after the run they belong to and before the next.
 */
#include <charconv>
#include <regex>

#include "PdfChannelTest.h"

using namespace testing;

namespace {

using Placeables = PdfChannelTest;

// In the flow, ypos and platzDavor of the first text have no effect: its frame begins at y 10. The
// second text has the same breite of 24 but no textumbruch, and so keeps its one line.
TEST_F(Placeables, ATextTakesItsLookFromItsAttributes) {
    const PdfDocument result =
        run(R"(<text inhalt="lang" xpos="20" breite="24" textumbruch="true" rand="2" rahmen="0.5" ypos="99"
                     rahmenstil="gestrichelt" ausrichtung="rechts" platzDavor="50"/>
               <text inhalt="lang" breite="24" rand="-1"/>
               <text inhalt="a" breite="50" fontgroesse="20" fett="true" farbe="gruen" unterstrichen="true"
                     ausrichtung="GRUEN"/>)",
            variable("lang", "Größe: 1.234,56€"));
    EXPECT_THAT(result.lines(1), ElementsAre("Größe:", "1.234,56€", "Größe: 1.234,56€", "A"));
    // 20 for xpos plus 24 for breite, less the rand of 2 at the right, makes 42.
    EXPECT_THAT(result.word("1.234,56€").right, NearMm(42));
    // The frame is two lines and twice the rand of 2 high, so it ends at 10 + 4 + 2 * LINE, where
    // the second text begins. The rand of -1 moves that text neither sideways nor up.
    EXPECT_THAT(result.words(), Contains(IsAt(1, 0, 14 + 2 * LINE)));
    // With the alignment GRUEN the text ends at the right of its breite, at 0 + 50, and nothing is
    // logged.
    EXPECT_THAT(result.word("A").right, NearMm(50));
    EXPECT_THAT(result.strokes(1), ElementsAre(IsRectangle(20, 10, 44, 14 + 2 * LINE, 0.5, "5"), _));
    EXPECT_THAT(result.content(1), ContainsRegex("0 1 0 rg.* 20 Tf.*0 1 0 RG"));  // the underline is green too
    EXPECT_THAT(result.run("pdffonts {}"), HasSubstr("Helvetica-Bold"));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(Placeables, AStaticElementTakesPagesAndModeFromAttributesAndVariables) {
    // Attribute and variable do not rank alike. For druckbereich the attribute 1 wins over the
    // variable 2, whereas for druckAbsolut the variable "nein" wins over the attribute "true", so
    // that the flow begins at 10 again. The neueSeite of a static element does not push B off page
    // 1.
    const struct {
        std::string attributes;
        std::string variables;
        std::vector<int> pages;
        double flowBegins;
    } cases[] = {
        {"", "", {1, 2, 3}, 10},
        {"druckAbsolut='true'", variable("druckbereich", "1-2"), {1, 2}, 30 + LINE},
        {"druckAbsolut='true' druckbereich='1-v'", "", {1, 2}, 30 + LINE},  // printed after the flow, kept clear
        {"druckbereich='1'", variable("druckbereich", "2") + variable("druckAbsolut", "ja"), {1}, 30 + LINE},
        {"druckAbsolut='true' neueSeite='true'", variable("druckAbsolut", "nein"), {1, 2, 3}, 10},
    };
    for (const auto& [attributes, variables, pages, flowBegins] : cases) {
        SCOPED_TRACE(attributes + variables);
        // C may not stand before page 3, which gives the document three pages, and there "1-v"
        // ends at the last but one and means 1 and 2. An absolute A at y 30 sends B to 30 + LINE,
        // although B ends at x 50 and A begins at 70.
        const PdfDocument result = run(text("a", "istStatischeAusgabe='true' xpos='70' ypos='30' " + attributes) +
                                           text("b") + text("c", "nichtVorSeite='3'"),
                                       variables);
        EXPECT_EQ(result.pagesOf("A"), pages);
        EXPECT_THAT(result.word("A"), IsAt(1, 70, 30));
        EXPECT_THAT(result.word("B"), IsAt(1, 0, flowBegins));
    }
}

// Only what the flow places counts: the children of a row do not use up the count, nor does a column of a table row.
TEST_F(Placeables, ZusammenMitCountsTheElementsThatFollow) {
    // The rectangle reaches from 10 to 270 and the content area ends at 277. The 7 mm that remain
    // hold two lines and not three.
    const std::string roomForTwoLines = "<rechteck xpos='0' ypos='0' breite='5' hoehe='260'/>";
    // With a count of 1, A and B fill page 1 and C goes on alone. With 2, the three lines of A, B
    // and C do not fit and move to page 2 together. 0 and -1 keep nothing. D begins page 3 in each
    // case.
    for (const auto& [count, page] : {std::pair("1", 1), {"2", 2}, {"0", 1}, {"-1", 1}}) {
        const PdfDocument result = run(roomForTwoLines + text("a", std::string("zusammenMit='") + count + "'") +
                                       text("b") + text("c") + text("d", "neueSeite='true'"));
        EXPECT_EQ(result.word("A").page, page) << count;
        EXPECT_EQ(result.word("D").page, 3) << count;
    }
    // If the line were not counted, A would have to keep B and C with it, and the three would move
    // to page 2.
    const PdfDocument withLine =
        run(roomForTwoLines + text("a", "zusammenMit='2'") + "<linie xpos='0' laenge='50'/>" + text("b") + text("c"));
    EXPECT_THAT(withLine.pagesOf("B"), ElementsAre(1)) << "a line of its own is one of the two";

    // Page 1 holds A, the element and B after what stands above them, but not the tall rectangle that follows B.
    const std::string above = "<rechteck xpos='0' ypos='0' breite='5' hoehe='25'/>";
    // Below the first rectangle, which ends at 35, 242 mm are left. The 240 of this one no longer
    // fit there after A, an element and B, but an empty page of 267 mm takes them together. So B
    // moves to page 2 just when a count reaches this rectangle.
    const std::string tall = "<rechteck xpos='0' ypos='0' breite='5' hoehe='240'/>";
    // The line has to stay the first entry, because the second loop below tells it from the others
    // by its position. The free text takes part in the flow because istStatischeAusgabe is
    // 'false'.
    const auto ofItsOwn = [](const std::string& attributes) {
        return std::vector<std::string>{
            "<linie xpos='0' laenge='50' " + attributes + "/>",
            "<trennlinie " + attributes + "/>",
            "<rechteck xpos='0' ypos='0' breite='5' hoehe='5' " + attributes + "/>",
            "<frei inhalt='e' ypos='0' breite='50' winkel='0' istStatischeAusgabe='false' " + attributes + "/>",
            "<box breite='50' " + attributes + ">" + text("e") + "</box>",
        };
    };
    // A count that passed over the element would reach the tall rectangle and take B to page 2.
    for (const std::string& element : ofItsOwn("")) {
        const PdfDocument result = run(above + text("a", "zusammenMit='2'") + element + text("b") + tall);
        EXPECT_EQ(result.word("B").page, 1) << element << " is one of the two that A keeps with it";
    }
    // The count now sits on the element, so A is outside the group. Where the count is heeded, the
    // element, B and the tall rectangle move to page 2 together; the line ignores it, and B stays.
    for (bool line = true; const std::string& element : ofItsOwn("zusammenMit='2'")) {
        const PdfDocument result = run(above + text("a") + element + text("b") + tall);
        EXPECT_EQ(result.word("B").page, line ? 1 : 2)
            << element << (line ? " asks for nothing of its own" : " keeps B and the rectangle with it");
        line = false;
    }
    const std::string fixed = "istStatischeAusgabe='true' xpos='100' ypos='5'";
    // In the first case the count of A passes over E and reaches B and the tall rectangle, so B
    // moves to page 2. In the second the count belongs to E itself and keeps nothing together.
    for (const auto& [a, e, page] : {std::tuple("zusammenMit='2'", "", 2), {"", "zusammenMit='2'", 1}}) {
        const PdfDocument result = run(above + text("a", a) + text("e", fixed + " " + e) + text("b") + tall);
        EXPECT_EQ(result.word("B").page, page) << "a static element counts for nothing: " << a << e;
    }
    // A count of 3 would take in B, C and D. It stops after B, where the first document ends, and
    // C simply begins page 2.
    const PdfDocument nextDocument = run(text("a", "zusammenMit='3'") + text("b") + "<dokument lesezeichen='c'>" +
                                         text("c") + text("d", "nichtVorSeite='2'") + "</dokument>");
    EXPECT_THAT(nextDocument.pagesOf("C"), ElementsAre(2)) << "the count ends with its document";

    // The same heading in three shapes: a text, a row with one text, and a row with two texts and
    // a line. The expected pages do not depend on the shape, since a row counts as one element
    // whatever it holds.
    const auto heading = [](const std::string& count) {
        return std::vector<std::string>{
            text("a", "zusammenMit='" + count + "'"),
            "<zeile xpos='0' zusammenMit='" + count + "'>" + text("a") + "</zeile>",
            "<zeile xpos='0' zusammenMit='" + count + "'>" + text("a") + text("e", "xpos='60'") +
                "<linie xpos='0' laenge='100'/></zeile>",
        };
    };
    // The table row B may be a caption that keeps C with it too, inside the group of A or as one of its own.
    const auto followers = [](int caption) {
        return "<tabelle zusammenMit='" + std::to_string(caption) +
               "'><def spaltenid='s' breite='50'/><spalte spalte-ref='s'>" + text("b") +
               "</spalte></tabelle><zeile xpos='0'>" + text("c") + text("e", "xpos='60'") + "</zeile>" + text("d") +
               text("f", "neueSeite='true'");
    };
    // The rectangle ends at 260, which leaves 17 mm before the foot of the content area at 277.
    const std::string roomForFiveLines = "<rechteck xpos='0' ypos='0' breite='5' hoehe='250'/>";
    for (int kept = 0; kept <= 3; ++kept) {
        for (const std::string& element : heading(std::to_string(kept))) {
            for (int caption = 0; caption <= 1; ++caption) {
                for (int room = 0; room <= 5; ++room) {
                    std::string before = roomForFiveLines;
                    // Filler lines take up what exceeds room: for a room of 2, three lines of F
                    // are printed and two stay free.
                    for (int line = room; line < 5; ++line) {
                        before += text("f");
                    }
                    SCOPED_TRACE(testing::Message() << element << " and a caption that keeps " << caption
                                                    << " with room for " << room << " lines");
                    const PdfDocument result = run(before + element + followers(caption));
                    // Each count reaches from its own element, and counts that overlap ask for their union: a group
                    // ends where the furthest reach within it ends, not at the sum of the counts.
                    for (int follower = 0; const char* word : {"A", "B", "C", "D"}) {
                        // The index of the last line that the table row B keeps: 1 for B itself, 2
                        // with C. A is concerned by it when its own count takes in B, that is when
                        // kept is above 0. This has to be worked out before the next statement,
                        // which moves follower on.
                        const int captionReach = follower > 0 || kept > 0 ? 1 + caption : 0;
                        // The highest index that must stand on the page has to be below room. With
                        // kept 0, a caption of 1 and room 2, A gives 0 and stays, while B gives
                        // max(1, 0, 2) = 2 and moves on. With kept 3 and a caption of 1 the
                        // maximum is 3, so four lines are enough where a sum would ask for five.
                        const bool groupFits = std::max({follower++, kept, captionReach}) < room;
                        EXPECT_EQ(result.word(word).page, groupFits ? 1 : 2) << word;
                    }
                    // The filler lines print F too, so the last F is the one after D. It stands on
                    // the very next page, which shows that no empty page came between.
                    EXPECT_EQ(result.pagesOf("F").back(), result.word("D").page + 1);
                }
            }
        }
    }
}

/// The words of the flow ("B") and of a fixed element stand apart on every page.
std::vector<std::string> overlaps(const PdfDocument& pdf, std::string_view fixed) {
    // Holds B against words that begin with fixed, which in "Seite 1 von 3" is the word "Seite".
    // The comparisons are strict, so two words that share an edge do not overlap. An empty result
    // means that the flow kept clear.
    std::vector<std::string> found;
    for (const PdfDocument::Word& a : pdf.words()) {
        for (const PdfDocument::Word& b : pdf.words()) {
            if (a.text == "B" && b.text.starts_with(fixed) && a.page == b.page && a.top < b.bottom &&
                b.top < a.bottom && a.left < b.right && b.left < a.right) {
                found.push_back("page " + std::to_string(a.page) + ": B over " + b.text);
            }
        }
    }
    return found;
}

// A count of 0, which some cases pass, gives an empty string and adds nothing to the flow.
std::string rows(int count, const std::string& row) {
    std::string all;
    for (int index = 0; index < count; ++index) {
        all += row;
    }
    return all;
}

// The flow keeps clear of what stands fixed on a page, whenever that is drawn, and page texts count every page.
TEST_F(Placeables, TheFlowKeepsClearOfFixedElementsAndPageTextsReadTheFinalCount) {
    // The XML receives a single backslash before each placeholder. The values are filled in page
    // by page: the same variable prints "Seite 1 von 3" on one page and "Seite 2 von 3" on the
    // next.
    const std::string seite = variable("s", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}");
    // druckAbsolut is what makes the flow keep clear; a static element without it is printed over.
    // The blank at the end parts it from the attribute that follows.
    const std::string fixed = "istStatischeAusgabe='true' druckAbsolut='true' ";
    const struct {
        std::string elements;
        int rows;
    } cases[] = {
        {"<text inhalt='s' ersetzeSeitenzahlen='true' " + fixed + "xpos='20' ypos='262' breite='170'/>", 160},
        {"<text inhalt='s' " + fixed + "druckbereich='l' xpos='20' ypos='200' breite='170'/>", 160},
        {"<text inhalt='s' " + fixed + "druckbereich='v' xpos='20' ypos='200' breite='170'/>", 160},
        {"<zeile xpos='0' " + fixed + "ypos='10'><text inhalt='s' breite='50' ersetzeSeitenzahlen='true'/></zeile>",
         160},
        {"<text inhalt='s' " + fixed + "xpos='80' ypos='140' breite='50' fontgroesse='30'/>", 5},
    };
    for (const auto& [elements, count] : cases) {
        // 160 lines need more than one page, so where the ranges 'l' and 'v' fall depends on how
        // many pages the flow takes, while the flow in turn has to avoid what is printed there.
        const PdfDocument result = run(elements + rows(count, text("b")), seite);
        EXPECT_THAT(overlaps(result, "Seite"), IsEmpty()) << elements;
        // pagesOf gives an entry for each printed word, not for each page, so its size shows that
        // no row was lost or printed twice.
        EXPECT_EQ(result.pagesOf("B").size(), count) << elements;
        // The row fixed at y 10 stands where the flow begins and pushes it down by one line. The
        // other fixed elements stand lower and leave the first row at 10.
        EXPECT_THAT(result.word("B", 1), IsAt(1, 0, elements.find("ypos='10'") != std::string::npos ? 10 + LINE : 10))
            << elements;
        EXPECT_THAT(log.errors(), IsEmpty()) << elements;
    }
    // Across the middle of every page it leaves the part above it.
    EXPECT_EQ(run(std::string(cases[4].elements) + rows(5, text("b")), seite).pageCount(), 1);
}

TEST_F(Placeables, EveryPageThatAFixedElementNeedsExistsBeforePageTextsAreDrawn) {
    const std::string seite = variable("s", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}");
    // The tag is left open; the calls below add ypos, in places a range, and the end of the tag.
    const std::string footer =
        "<text inhalt='s' breite='50' ersetzeSeitenzahlen='true' istStatischeAusgabe='true' xpos='20' ";
    // Five rows need one page, and it is the range 3 of the second footer that raises the count to
    // three. Page 1 must say "von 3" as well, so the total has to be settled before the first page
    // text is drawn.
    const PdfDocument result =
        run(footer + "ypos='280'/>" + footer + "ypos='285' druckbereich='3'/>" + rows(5, text("b")), seite);
    EXPECT_EQ(result.pageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_THAT(result.lines(page), Contains("Seite " + std::to_string(page) + " von 3")) << page;
    }

    // A document of fixed elements alone, a cover, keeps its page before the next document.
    const PdfDocument cover = run(footer + "ypos='20' druckbereich='1-'/><dokument lesezeichen='c'/>" + text("b"),
                                  variable("s", "Deckblatt"));
    EXPECT_EQ(cover.pageCount(), 2);
    EXPECT_EQ(cover.pagesOf("Deckblatt"), std::vector{1});
    EXPECT_EQ(cover.pagesOf("B"), std::vector{2});
    EXPECT_THAT(log.messages(), IsEmpty());
}

// An open range and pages counted from the end name no page by its number, and a range that ends before it begins
// names none at all. What stands on no page is said.
TEST_F(Placeables, ADocumentOfFixedElementsAloneHasThePagesThatTheirRangesName) {
    const struct {
        const char* range;
        int pages;
        std::vector<int> printedOn;
    } cases[] = {
        {"3", 3, {3}}, {"-2", 2, {1, 2}}, {"l", 1, {1}}, {"2-", 1, {}}, {"4-3", 1, {}}, {"v", 1, {}}, {"2-v", 1, {}},
    };
    for (const auto& [range, pages, printedOn] : cases) {
        const PdfDocument result =
            run(text("a", std::string("istStatischeAusgabe='true' xpos='20' ypos='20' druckbereich='") + range + "'"));
        // A range that names pages by number creates them: 3 makes three pages and -2 makes two.
        // "2-" creates none, so the document keeps a single page, which lies before the range, and
        // the element is reported with one error.
        EXPECT_EQ(result.pageCount(), pages) << range;
        EXPECT_EQ(result.pagesOf("A"), printedOn) << range;
        EXPECT_THAT(log.errors(), SizeIs(printedOn.empty() ? 1 : 0)) << range;
    }
}

/// The number that `name='…'` gives in `element`, or `otherwise` where the attribute is not there.
double attribute(const std::string& element, const std::string& name, double otherwise) {
    // The blank before the name keeps it from matching the end of a longer one, as hoehe would in
    // minhoehe. The first match in element counts. A value with a sign or a unit, such as -3 or
    // 1cm, does not match, and otherwise is returned.
    std::smatch match;
    double value = otherwise;
    if (std::regex_search(element, match, std::regex(" " + name + "='([0-9.]+)'"))) {
        // from_chars reads a decimal point whatever the locale is. The match points into element,
        // which must therefore stay alive and unchanged up to here.
        std::from_chars(&*match[1].first, &*match[1].first + match[1].length(), value);
    }
    return value;
}

/// A rectangle on the page, in millimetres.
struct Area {
    // y grows downwards, so top is smaller than bottom.
    double left, top, right, bottom;
};

/// The content area of an A4 page with the margins that `elements` set, or with those of a page that sets none.
Area contentArea(const std::string& elements) {
    // Without margins in elements the area runs from 0, 10 to 210, 277. A randRechts of 25 moves
    // the right edge to 185.
    return {attribute(elements, "randLinks", 0), attribute(elements, "randOben", 10),
            210 - attribute(elements, "randRechts", 0), 297 - attribute(elements, "randUnten", 20)};
}

/// Where the rectangles of the fixed boxes and rectangles in `elements` begin: at their own xpos and ypos.
std::vector<std::pair<double, double>> fixedCorners(const std::string& elements) {
    // [^>]* keeps the match within one tag. A box or rectangle without druckAbsolut is not listed,
    // and inkFaults then counts its strokes as the flow's.
    static const std::regex tag("<(box|rechteck) [^>]*druckAbsolut[^>]*>");
    std::vector<std::pair<double, double>> corners;
    for (auto it = std::sregex_iterator(elements.begin(), elements.end(), tag); it != std::sregex_iterator(); ++it) {
        corners.emplace_back(attribute(it->str(), "xpos", 0), attribute(it->str(), "ypos", 0));
    }
    return corners;
}

/// What a reader finds wrong with the flow: a word or a stroke of the flow that stands on a word or a stroke of a fixed
/// element, a word beyond the paper or beyond `allowed`. A fixed element prints one of `fixed`, each a single word, or
/// the page text "Blatt-x-von-y"; its strokes are the rectangles that begin at one of `corners`, and all others are the
/// flow's. A stroke covers the whole of its pen, half of it on either side of its path, and a rectangle all that it
/// encloses.
std::vector<std::string> inkFaults(const PdfDocument& pdf, const std::vector<std::string>& fixed,
                                   const std::vector<std::pair<double, double>>& corners, const Area& allowed) {
    // A page text is recognised by the number of the page it stands on and the final count. One
    // with wrong numbers passes for a word of the flow, and at the foot of the page, at y 285 for
    // example, it is then reported as in the margin.
    const auto isFixed = [&](const PdfDocument::Word& word) {
        const std::string pageText = "Blatt-" + std::to_string(word.page) + "-von-" + std::to_string(pdf.pageCount());
        return word.text == pageText || std::ranges::find(fixed, word.text) != fixed.end();
    };
    // A line is never fixed, and a rectangle is known by its top left corner alone, to within 0.5
    // mm. A rectangle of the flow that began at one of the corners would pass for a fixed one, so
    // a case must keep them apart.
    const auto isFixedStroke = [&](const PdfDocument::Stroke& stroke) {
        const double left = std::min(stroke.x1, stroke.x2);
        const double top = std::min(stroke.y1, stroke.y2);
        return stroke.isRectangle && std::ranges::any_of(corners, [&](const std::pair<double, double>& corner) {
                   return std::abs(corner.first - left) < 0.5 && std::abs(corner.second - top) < 0.5;
               });
    };
    // Two extents meet when they overlap by more than this in both directions. Neighbours that
    // share an edge, or differ by a rounding, are not reported.
    constexpr double touch = 0.05;
    const auto meet = [](double left, double top, double right, double bottom, const PdfDocument::Word& word) {
        return word.left < right - touch && left + touch < word.right && word.top < bottom - touch &&
               top + touch < word.bottom;
    };
    // The ink of a stroke, as a word of that extent.
    const auto ink = [](const PdfDocument::Stroke& stroke, int page) {
        const double half = stroke.width / 2;
        return PdfDocument::Word{.text = "",
                                 .page = page,
                                 .left = std::min(stroke.x1, stroke.x2) - half,
                                 .top = std::min(stroke.y1, stroke.y2) - half,
                                 .right = std::max(stroke.x1, stroke.x2) + half,
                                 .bottom = std::max(stroke.y1, stroke.y2) + half};
    };
    std::vector<std::string> found;
    for (int page = 1; page <= pdf.pageCount(); ++page) {
        const std::vector<PdfDocument::Stroke> strokes = pdf.strokes(page);
        for (const PdfDocument::Stroke& stroke : strokes) {
            // A stroke higher than the paper fits no page.
            constexpr double rounding = 0.01;
            // The path is tested and not the pen, so a frame along the edge of the paper passes.
            // This comes before fixed strokes are skipped and so applies to them too.
            if (std::abs(stroke.y2 - stroke.y1) < 297 &&
                (std::min(stroke.x1, stroke.x2) < -rounding || std::max(stroke.x1, stroke.x2) > 210 + rounding ||
                 std::min(stroke.y1, stroke.y2) < -rounding || std::max(stroke.y1, stroke.y2) > 297 + rounding)) {
                found.push_back("page " + std::to_string(page) + ": a stroke off the paper");
            }
            // From here on the stroke is one of the flow, to be held against the fixed words and
            // the fixed strokes of its page.
            if (isFixedStroke(stroke)) {
                continue;
            }
            const PdfDocument::Word own = ink(stroke, page);
            for (const PdfDocument::Word& word : pdf.words()) {
                if (word.page == page && isFixed(word) && meet(word.left, word.top, word.right, word.bottom, own)) {
                    found.push_back("page " + std::to_string(page) + ": a stroke over " + word.text);
                }
            }
            // No stroke is compared with itself: the outer one belongs to the flow, and the inner
            // one must be fixed.
            for (const PdfDocument::Stroke& other : strokes) {
                const PdfDocument::Word fixedInk = ink(other, page);
                if (isFixedStroke(other) && meet(fixedInk.left, fixedInk.top, fixedInk.right, fixedInk.bottom, own)) {
                    found.push_back("page " + std::to_string(page) + ": a stroke over a stroke");
                }
            }
        }
    }
    for (const PdfDocument::Word& word : pdf.words()) {
        if (isFixed(word)) {
            continue;
        }
        const std::string where = "page " + std::to_string(word.page) + ": " + word.text;
        // A word off the paper is not reported a second time as in the margin. allowed may reach
        // beyond the content area, where the caller has widened it for rows that do so themselves.
        if (word.left < 0 || word.right > 210 || word.top < 0 || word.bottom > 297) {
            found.push_back(where + " off the paper");
        } else if (word.left < allowed.left - touch || word.right > allowed.right + touch ||
                   word.top < allowed.top - touch || word.bottom > allowed.bottom + touch) {
            found.push_back(where + " in the margin");
        }
        for (const PdfDocument::Word& other : pdf.words()) {
            if (isFixed(other) && other.page == word.page &&
                meet(other.left, other.top, other.right, other.bottom, word)) {
                found.push_back(where + " over " + other.text);
            }
        }
        // A fixed rectangle counts with all that it encloses, so a word inside a fixed frame is
        // reported even if it touches none of its sides.
        for (const PdfDocument::Stroke& stroke : pdf.strokes(word.page)) {
            const PdfDocument::Word fixedInk = ink(stroke, word.page);
            if (isFixedStroke(stroke) && meet(fixedInk.left, fixedInk.top, fixedInk.right, fixedInk.bottom, word)) {
                found.push_back(where + " over a stroke");
            }
        }
    }
    return found;
}

// Each case is a page that form designers draw, and rows whose amount stands at the right of the content area. Every
// row is printed, on the paper, in the content area or no further beyond it than it reaches itself, and clear of all
// that stands fixed (a watermark alone is printed over), and no page holds only spacing and page texts. What cannot be
// had is said, once.
TEST_F(Placeables, TheFlowGoesWhereItsInkIsClearOfWhatFixedElementsDraw) {
    const std::string fixed = "istStatischeAusgabe='true' druckAbsolut='true' ";
    // B begins at x 0, and the amount ends at amountAt + 40, which is 190 by default. The ink of a
    // row thus stands at its two ends, with a gap between them.
    const auto row = [](int amountAt) {
        return "<zeile xpos='0'>" + text("b") + "<text inhalt='betrag' xpos='" + std::to_string(amountAt) +
               "' breite='40' ausrichtung='rechts'/></zeile>";
    };
    // The tag stays open, like that of the page text below, so that a case can add its range,
    // position and content.
    const std::string signature = "<box " + fixed + "xpos='20' ypos='120' breite='170' minhoehe='40' rahmen='0.5' ";
    const std::string blatt = "<text inhalt='s' ersetzeSeitenzahlen='true' " + fixed;
    // Each fixed text is one word, so that no word of it passes for a word of the flow.
    const std::string variables = variable("betrag", "1.234,56") + variable("kopie", "KOPIE") +
                                  variable("anlage", "ANLAGE") + variable("f", "Fortsetzung-folgt") +
                                  variable("s", "Blatt-\\${haru.seitennummer}-von-\\${haru.seitengesamt}");
    // errors holds a part of each expected message in its order, and an empty list allows no
    // error. The sizes work against the 267 mm from 10 to 277. A box of 250 does not fit below a
    // rectangle that ends at 100 on pages 1 and 2, and goes to page 3. One of 260 fits an empty
    // page, but not with 20 of spacing before it, so the spacing has to give way for a single page
    // to do.
    const struct {
        const char* what;
        std::string elements;
        int rows;
        int pages;  ///< 0 where any count will do
        std::vector<std::string> errors;
        int amountAt = 150;  ///< across the content area, where the amount of each row begins
    } cases[] = {
        {"a framed signature box on the last page", signature + "druckbereich='l'>" + text("c") + "</box>", 10, 1, {}},
        {"the same on every page", signature + "druckbereich='1-'>" + text("c") + "</box>", 100, 0, {}},
        {"an empty framed box", signature + "druckbereich='1-'/>", 100, 0, {}},
        {"a mark beside the middle, left",
         "<text inhalt='kopie' " + fixed + "xpos='25' ypos='142' breite='50'/>",
         100,
         0,
         {}},
        {"a mark beside the middle, right",
         "<text inhalt='kopie' " + fixed + "xpos='120' ypos='142' breite='50'/>",
         100,
         0,
         {}},
        {"a page text beside the middle", blatt + "xpos='25' ypos='142' breite='50'/>", 100, 0, {}},
        {"a bar at the left edge across the middle",
         "<rechteck " + fixed + "xpos='0' ypos='100' breite='30' hoehe='100'/>",
         100,
         0,
         {}},
        {"a mark in the right margin beside a column that reaches into it",
         "<raender randOben='10' randRechts='25' randUnten='20' randLinks='0'/><text inhalt='anlage' " + fixed +
             "xpos='186' ypos='20' breite='20'/>",
         10,
         1,
         {}},
        {"a box over most of every page but the last",
         "<box " + fixed + "druckbereich='1-v' xpos='20' ypos='60' breite='170' minhoehe='210' rahmen='0.5'/>" + blatt +
             "xpos='20' ypos='285' breite='50'/>",
         300,
         0,
         {}},
        {"a note on every page but the last beside a box taller than a page",
         "<text inhalt='f' " + fixed + "druckbereich='1-v' xpos='20' ypos='280' breite='50'/>" + blatt +
             "xpos='120' ypos='280' breite='50'/><box breite='50' minhoehe='300'>" + text("a") + "</box>",
         1,
         2,
         {}},
        {"spacing alone before a box that fits an empty page",
         "<zeile xpos='0' platzDavor='20'/><box breite='50' minhoehe='260'>" + text("a") + "</box>",
         0,
         1,
         {}},
        {"a line of no thickness after an element that overfills its page",
         "<rechteck xpos='0' ypos='0' breite='5' hoehe='300'/><linie xpos='0' laenge='100'/>",
         0,
         2,
         {"unteren Rand von Seite 1"}},
        {"a rectangle over the whole of every page: the rows are printed over it, on the paper",
         "<rechteck " + fixed + "xpos='0' ypos='0' breite='210' hoehe='297'/>",
         3,
         1,
         {"ueberdeckt", "ueberdeckt", "ueberdeckt"}},
        {"a box that fits below the letterhead of no page before the third goes there",
         "<rechteck " + fixed + "druckbereich='1-2' xpos='0' ypos='0' breite='210' hoehe='100'/>" +
             "<box breite='50' minhoehe='250'>" + text("a") + "</box>",
         1,
         3,
         {}},
        {"a box that fits beside no mark, nor below a letterhead, is printed over them, not off the paper",
         "<text inhalt='kopie' " + fixed + "xpos='25' ypos='146' breite='50'/><rechteck " + fixed +
             "xpos='20' ypos='0' breite='100' hoehe='30'/><box xpos='0' breite='170' minhoehe='265' rahmen='0.5'>" +
             text("a") + "</box>",
         0,
         1,
         {"ueberdeckt"}},
        {"a box that fits below no mark at the head of the page begins the content area beside it, without the "
         "spacing before it",
         "<text inhalt='kopie' " + fixed + "xpos='150' ypos='10' breite='40'/><zeile xpos='0' platzDavor='5'>" +
             "<box breite='50' minhoehe='275'>" + text("a") + "</box></zeile>",
         0,
         1,
         {}},
        {"a watermark is printed over",
         "<text inhalt='kopie' istStatischeAusgabe='true' xpos='0' ypos='10' breite='50'/>",
         1,
         1,
         {}},
        {"a mark in the right margin below which nothing fits",
         "<raender randOben='10' randRechts='25' randUnten='20' randLinks='0'/><text inhalt='anlage' " + fixed +
             "xpos='186' ypos='272' breite='20'/>",
         100,
         2,
         {}},
        {"a bar at the left edge beside rows that end inside the right margin",
         "<raender randOben='10' randRechts='20' randUnten='20' randLinks='0'/><rechteck " + fixed +
             "xpos='0' ypos='100' breite='20' hoehe='100'/>",
         60,
         0,
         {},
         140},
    };
    for (const auto& [what, elements, count, pages, errors, amountAt] : cases) {
        SCOPED_TRACE(what);
        const PdfDocument result = run(elements + rows(count, row(amountAt)), variables);
        // Without druckAbsolut the flow does not keep clear. The count sets the watermark apart
        // from the cases that have neither a fixed element nor rows.
        const bool watermark = elements.find("druckAbsolut") == std::string::npos && count > 0;
        const bool printedOver = watermark || std::ranges::any_of(errors, [](const std::string& e) {
                                     return e.find("ueberdeckt") != std::string::npos;
                                 });
        // A row may reach into a margin as far as its own xpos and breite take it across the content area.
        Area allowed = contentArea(elements);
        // With a randRechts of 25 the area ends at 185, and an amount from 150 to 190 stands 5 mm
        // in the margin, so the limit becomes 190. With the amount at 140 and a randRechts of 20
        // the row ends at 180, and the limit stays at 190.
        allowed.right = std::max(allowed.right, allowed.left + amountAt + 40);
        const std::vector<std::string> faults =
            inkFaults(result, {"KOPIE", "ANLAGE", "C", "Fortsetzung-folgt"}, fixedCorners(elements), allowed);
        // This works both ways: a case that is printed over must show faults, and one that is not
        // must show none. The next check forbids ink off the paper in either.
        EXPECT_EQ(faults.empty(), !printedOver) << testing::PrintToString(faults);
        EXPECT_THAT(faults, Not(Contains(HasSubstr("off the paper"))));
        EXPECT_EQ(result.pagesOf("1.234,56").size(), count);
        if (pages > 0) {
            EXPECT_EQ(result.pageCount(), pages);
        }
        // A page passes if it has a stroke, fixed ones included, or a line other than the two page
        // texts.
        for (int page = 1; page <= result.pageCount(); ++page) {
            const bool drawn =
                !result.strokes(page).empty() || std::ranges::any_of(result.lines(page), [](const std::string& line) {
                    return !line.starts_with("Blatt-") && line != "Fortsetzung-folgt";
                });
            EXPECT_TRUE(drawn) << "page " << page << " holds only page texts";
        }
        std::vector<Matcher<std::string>> said;
        std::ranges::transform(errors, std::back_inserter(said), [](const std::string& e) { return HasSubstr(e); });
        EXPECT_THAT(log.errors(), ElementsAreArray(said));
    }
}

// A box over every page but the last leaves the flow one page, which holds a part of it: no count holds. The flow is
// laid out as it can be, each row on the paper and clear of the letterhead of every page. What stands on pages counted
// from the end is left out of a page where it would be printed over, and only there, and what counts the pages shows
// the count of the PDF.
TEST_F(Placeables, WhereNoCountHoldsAnElementCountedFromTheEndYieldsToTheFlow) {
    const std::string fixed = "istStatischeAusgabe='true' druckAbsolut='true' ";
    // The order counts, since the expected error calls the box Element 1 and the mark Element 2.
    // The mark stands at y 290, below the content area that ends at 277, so it is not in the way
    // of the flow. The rectangle leaves the rows the part from 30 to 277.
    const std::string elements =
        "<box " + fixed + "druckbereich='1-v' xpos='0' ypos='0' breite='210' minhoehe='297' rahmen='0.5'/>" +
        "<text inhalt='kopie' " + fixed + "druckbereich='1-v' xpos='20' ypos='290' breite='30'/>" +
        "<text inhalt='s' ersetzeSeitenzahlen='true' " + fixed + "xpos='150' ypos='290' breite='50'/>" + "<rechteck " +
        fixed + "xpos='0' ypos='10' breite='210' hoehe='20'/>";
    constexpr int count = 100;
    const PdfDocument result =
        run(elements + rows(count, text("b")),
            variable("kopie", "KOPIE") + variable("s", "Blatt-\\${haru.seitennummer}-von-\\${haru.seitengesamt}"));
    const int pages = result.pageCount();
    // On a single page the range '1-v' would be empty, and the box would have no page to yield.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(result.pagesOf("B").size(), count);
    EXPECT_THAT(inkFaults(result, {"KOPIE"}, fixedCorners(elements), contentArea(elements)), IsEmpty());
    std::vector<int> yielded;
    for (int page = 1; page <= pages; ++page) {
        // Counts how often a word is printed on this page, so that a page text drawn twice fails
        // as well.
        const auto on = [&](const std::string& word) { return std::ranges::count(result.pagesOf(word), page); };
        EXPECT_EQ(on("Blatt-" + std::to_string(page) + "-von-" + std::to_string(pages)), 1) << page;
        EXPECT_EQ(on("KOPIE"), page < pages ? 1 : 0) << page;
        const bool flow = on("B") > 0;
        // The box begins at y 0 and the other rectangle at y 10, so a rectangle that begins above
        // 1 is the box.
        const bool boxed = std::ranges::any_of(result.strokes(page),
                                               [](const auto& s) { return s.isRectangle && std::min(s.y1, s.y2) < 1; });
        // Before the last page either the box or the rows stand on a page, never both and never
        // neither.
        EXPECT_EQ(boxed, page < pages && !flow) << page;
        if (page < pages && flow) {
            yielded.push_back(page);
        }
    }
    // This must end the test on failure, because front and back below need at least one entry.
    ASSERT_FALSE(yielded.empty());
    const std::string named = yielded.size() == 1
                                  ? std::to_string(yielded.front())
                                  : std::to_string(yielded.front()) + "-" + std::to_string(yielded.back());
    // The message names the pages by the first and the last, which is right if none between them
    // is left out: pages 1 to 3 make 3 - 1 + 1 = 3 entries.
    EXPECT_EQ(yielded.back() - yielded.front() + 1, std::ssize(yielded));
    // The range '1-v' appears in the message as 1 to -2, the last page but one being counted from
    // the end.
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("haelt keine Seitenanzahl"),
                                                HasSubstr("Element 1 (Seitenbereich 1 bis -2) auf Seite " + named),
                                                Not(HasSubstr("Element 2")))));
}

// An ERROR names the page of the PDF, and the document where there are several; margins that leave no room get one.
TEST_F(Placeables, ErrorsNameThePageOfThePdf) {
    // The second document begins on page 2 of the PDF. The neueSeite of B adds no page there,
    // because nothing has been printed on it yet. The long text begins 20 mm before the edge of
    // the paper and runs over it. The document goes by the value of the variable c.
    run(text("a") + "<dokument lesezeichen='c'/>" + text("b", "neueSeite='true'") +
            "<text inhalt='lang' xpos='190' breite='50'/>",
        variable("lang", "ein Text, der nicht umbricht"));
    EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("seitlichen Rand von Seite 2 (Dokument \"C\")"))));

    // Margins of 120 on both sides exceed the 210 of the paper. The three rows are printed all the
    // same, and one error speaks for them together.
    const PdfDocument narrow =
        run("<raender randOben='10' randRechts='120' randUnten='10' randLinks='120'/>" + rows(3, text("b")));
    EXPECT_EQ(narrow.pagesOf("B").size(), 3);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("lassen keinen Platz")));
}

// A row of spacing and an empty text draws nothing: it neither uses a page nor opens one.
TEST_F(Placeables, SpacingAloneIsNoContent) {
    const std::string spacing =
        "<zeile xpos='0' platzDavor='5'><text inhalt='leer' ignoriereKeinInhalt='true' "
        "breite='50'/></zeile>";
    const std::string leer = variable("leer", "");
    // B asks for a new page and finds page 1 still unused, so it stays there.
    EXPECT_EQ(run(spacing + text("b", "neueSeite='true'"), leer).word("B").page, 1);
    // The rectangle ends at 275 and leaves 2 mm. The row asks for 5 and would open page 2 if its
    // spacing counted as content.
    const PdfDocument full = run("<rechteck xpos='0' ypos='0' breite='5' hoehe='265'/>" + spacing, leer);
    EXPECT_EQ(full.pageCount(), 1);
    // Nor does it begin a page when it asks to.
    const std::string empty = "<zeile xpos='0' neueSeite='true'/>";
    // One empty row stands between two texts and one at the very end, and the request for a page
    // has no effect in either place.
    const PdfDocument asked = run(text("a") + empty + text("b") + empty);
    EXPECT_THAT(asked.pagesOf("B"), ElementsAre(1));
    EXPECT_EQ(asked.pageCount(), 1);
}

TEST_F(Placeables, ARotatedTextIsMeasuredAsItIsDrawnAndOverflowIsSaid) {
    const std::string lang = variable("lang", "ein langer gedrehter Text");
    const PdfDocument flat = run("<text inhalt='lang' breite='100'/>", lang);
    // From the left of the first word to the right of the last is the drawn length, which becomes
    // the height once the text is turned by 90 degrees.
    const double length = flat.word("Text").right - flat.word("ein").left;
    // The words of a turned text are not read back, but the room that the flow keeps for it is.
    const PdfDocument rotated =
        run(text("a") + text("b") +
                "<zeile xpos='20'><frei inhalt='lang' breite='50' winkel='90' xpos='0' ypos='0'/></zeile>" + text("c"),
            lang);
    // The room kept between B and C is more than the length of the text and less than that plus
    // one line. It thus follows the turned text, and neither the breite of 50 nor the height of a
    // single line.
    EXPECT_GT(rotated.word("C").top - rotated.word("B").bottom, length);
    EXPECT_LT(rotated.word("C").top - rotated.word("B").bottom, length + LINE);
    EXPECT_THAT(log.messages(), IsEmpty());

    // Higher than the content area, lower than the paper: its frame runs over the footer, and says so.
    run("<box breite='50' minhoehe='270' rahmen='0.5'>" + text("a") + "</box>" +
        text("f", "istStatischeAusgabe='true' xpos='20' ypos='285'"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("hinaus in den Rand")));
}

TEST_F(Placeables, APageCountInTheFlowCountsEveryPageOfTheDocument) {
    const std::string seite = text("s", "ersetzeSeitenzahlen='true'");
    const PdfDocument result = run(text("a") + seite + text("b", "neueSeite='true'") + "<zeile xpos='5'>" + seite +
                                       "</zeile>" + text("c", "neueSeite='true'"),
                                   variable("s", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"));
    EXPECT_EQ(result.text(), "A\nSeite 1 von 3\nB\nSeite 2 von 3\nC\n");
    // A page text in the flow takes up a line like other texts: it stands below A on page 1, and
    // on page 2 the xpos of its row moves it to 5.
    EXPECT_THAT(result.word("Seite", 1), IsAt(1, 0, 10 + LINE));
    EXPECT_THAT(result.word("Seite", 2), IsAt(2, 5, 10 + LINE));

    // "Seite 1 von 9" would fit the width, and "Seite 1 von 12" does not.
    const PdfDocument twelve = run("<text inhalt='s' breite='17' textumbruch='true' ersetzeSeitenzahlen='true'/>" +
                                       text("b") + text("c", "nichtVorSeite='12'"),
                                   variable("s", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"));
    EXPECT_THAT(twelve.lines(1), ElementsAre("Seite 1 von", "12", "B"));
    EXPECT_THAT(twelve.word("B"), IsAt(1, 0, 10 + 2 * LINE));
    EXPECT_THAT(log.messages(), IsEmpty());

    // "Seite 9 von 10" would fit at the foot of page 9, and moves on to page 10, where "Seite 10 von 10" does not.
    const PdfDocument ten =
        run("<rechteck xpos='0' ypos='0' breite='5' hoehe='265' nichtVorSeite='9'/>"
            "<text inhalt='s' breite='19' textumbruch='true' ersetzeSeitenzahlen='true'/>" +
                text("b"),
            variable("s", "Seite \\${haru.seitennummer} von \\${haru.seitengesamt}"));
    EXPECT_THAT(ten.lines(10), ElementsAre("Seite 10 von", "10", "B"));
    EXPECT_THAT(ten.word("B"), IsAt(10, 0, 10 + 2 * LINE));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(Placeables, SaysWhenATextRunsOffTheSideOfThePage) {
    // The amount is wider than 20 mm and no wider than 30: from x 190 it runs beyond 210, and from
    // 180 it does not. Aligned right in a breite of 10 it sticks out to the left of x 0, unless
    // textumbruch lets it be broken.
    const struct {
        std::string elements;
        std::size_t errors;
    } cases[] = {
        {text("a", "ausrichtung='rechts'"), 0},
        {"<text inhalt='betrag' breite='10' ausrichtung='rechts'/>", 1},  // shows only the last digits
        {"<text inhalt='betrag' breite='10' ausrichtung='rechts' textumbruch='true'/>", 0},
        {"<zeile xpos='190'><text inhalt='betrag' breite='20'/></zeile>", 1},
        {"<zeile xpos='180'><text inhalt='betrag' breite='30'/></zeile>", 0},
    };
    for (const auto& [elements, errors] : cases) {
        describePdf(elements, variable("betrag", "1.234.567.890,00"));
        const PdfDocument result(pdf());
        // Each also holds for an empty list, so the cases without an error need no check of their
        // own.
        EXPECT_THAT(log.messages(), AllOf(SizeIs(errors), Each(HasSubstr("seitlichen Rand von Seite 1")))) << elements;
    }
}

TEST_F(Placeables, AnElementAlignedAtItsFootFillsTheSpaceThatTheFlowKeepsForIt) {
    // The alignment concerns the box within the room it is given and not the text within the box:
    // A stands at the top of the box in the cases below.
    const std::string box =
        "<box xpos='0' breite='60' minhoehe='30' ausrichtung='linksunten' rahmen='1'>" + text("a") + "</box>";
    const auto row = [](const std::string& children) { return "<zeile xpos='0'>" + children + "</zeile>"; };
    // An empty box that makes its row 20 mm high, from 10 to 30, so that the alignment of a text
    // beside it shows. At the foot A begins at 30 - LINE, and in the middle at 10 + (20 - LINE) /
    // 2, which is 20 - LINE / 2.
    const std::string high = "<box breite='10' minhoehe='20'></box>";
    const std::string column = "<tabelle xpos='0'><def spaltenid='s' breite='50'/><spalte spalte-ref='s'>";
    const struct {
        std::string elements;
        double a;
        double b;
        double aLeft = 0;
    } cases[] = {
        {box + text("b"), 10, 40},
        {text("b") + box, 10 + LINE, 10},
        {text("a", "ausrichtung='linksunten'") + text("b"), 10, 10 + LINE},
        {text("a", "ausrichtung='linksmitte'") + text("b"), 10, 10 + LINE},
        // inside a row, at its foot or its middle
        {row(box) + text("b"), 10, 40},
        {text("b") + row(box), 10 + LINE, 10},
        {text("b") + row(text("a", "ausrichtung='linksunten'")), 10 + LINE, 10},
        {row(high + text("a", "xpos='20' ausrichtung='linksunten'")) + text("b"), 30 - LINE, 30, 20},
        {row(high + text("a", "xpos='20' ausrichtung='linksmitte'")) + text("b"), 20 - LINE / 2, 30, 20},
        {row(text("a", "ausrichtung='linksmitte'") + text("c", "xpos='60'")) + text("b"), 10, 10 + LINE},
        // in a box or a column, below what is above it
        {"<box breite='100'>" + text("a", "ausrichtung='linksunten'") + "</box>" + text("b"), 10, 10 + LINE},
        {text("b") + "<box breite='100'>" + text("a", "ausrichtung='linksmitte'") + "</box>", 10 + LINE, 10},
        {column + text("a", "ausrichtung='linksunten'") + "</spalte></tabelle>" + text("b"), 10, 10 + LINE},
        // below the foot of what is above it, though that begins above the top of the box
        {"<box breite='100'><zeile xpos='0' platzDavor='-3'>" + text("c") + "</zeile>" + text("a") + "</box>" +
             text("b"),
         10 + LINE, 10 + 2 * LINE},
    };
    for (const auto& [elements, a, b, aLeft] : cases) {
        SCOPED_TRACE(elements);
        const PdfDocument result = run(elements);
        EXPECT_THAT(result.word("A"), IsAt(1, aLeft, a));
        EXPECT_THAT(result.word("B"), IsAt(1, 0, b));
        EXPECT_THAT(log.messages(), IsEmpty());
    }
    // The frame takes the whole minhoehe of 30, from 10 to 40, and moves down by one line as a
    // whole when B stands above it.
    EXPECT_THAT(run(box).strokes(1), ElementsAre(IsRectangle(0, 10, 60, 40, 1)));
    EXPECT_THAT(run(text("b") + row(box)).strokes(1), ElementsAre(IsRectangle(0, 10 + LINE, 60, 40 + LINE, 1)));
}

TEST_F(Placeables, AContainerKeepsTheRoomOfItsLinesAndOfTheSpaceAroundItsChildren) {
    const std::string line = "<linie xpos='0' laenge='40' dicke='0.4'/>";
    // A is one line high and begins at 10. The y of a line is the middle of its pen, so a dicke of
    // 0.4 gives foot + 0.2, and what follows the container begins at foot + 0.4.
    const double foot = 10 + LINE;
    // The frame has to enclose the spacing of its row: 5 before and 2 after give foot + 7. The
    // trennlinie brings 10 before and 5 after it, so its middle lies at 10 + 10 + 0.25 = 20.25,
    // and A begins at 10 + 10 + 0.5 + 5 = 25.5.
    const struct {
        std::string elements;
        std::string variables;
        Matcher<PdfDocument::Stroke> stroke;
        double b;
    } cases[] = {
        {"<zeile xpos='0'>" + text("a") + line + "</zeile>", "", IsLine(0, foot + 0.2, 40, foot + 0.2, 0.4),
         foot + 0.4},
        {"<box breite='100'>" + text("a") + line + "</box>", "", IsLine(0, foot + 0.2, 40, foot + 0.2, 0.4),
         foot + 0.4},
        {"<tabelle xpos='0'><def spaltenid='s' breite='50'/><spalte spalte-ref='s'>" + text("a") + line +
             "</spalte></tabelle>",
         "", IsLine(0, foot + 0.2, 40, foot + 0.2, 0.4), foot + 0.4},
        {"<box breite='100' rahmen='0.3'><zeile xpos='0' platzDavor='5' platzDanach='2'>" + text("a") +
             text("c", "xpos='60'") + "</zeile></box>",
         "", IsRectangle(0, 10, 100, foot + 7, 0.3), foot + 7},
        {"<box breite='100' rahmen='0.3'><zeile xpos='0'>" + text("a") + "</zeile></box>",
         variable("haru.platzDavor", "5"), IsRectangle(0, 10, 100, foot + 5, 0.3), foot + 5},
        {"<box breite='100'><trennlinie/>" + text("a") + "</box>", "", IsLine(0, 20.25, 100, 20.25, 0.5), 25.5 + LINE},
    };
    for (const auto& [elements, variables, stroke, b] : cases) {
        SCOPED_TRACE(elements);
        const PdfDocument result = run(elements + text("b"), variables);
        EXPECT_THAT(result.strokes(1), ElementsAre(stroke));
        EXPECT_THAT(result.word("B"), IsAt(1, 0, b));
        EXPECT_THAT(log.messages(), IsEmpty());
    }
}

TEST_F(Placeables, SaysWhenAnElementRunsOffTheTopOfThePage) {
    // With all margins at 0 the flow begins at y 0, and a platzDavor of -2 lifts A above the edge
    // of the paper.
    run("<raender randOben='0' randRechts='0' randUnten='0' randLinks='0'/><zeile xpos='0' platzDavor='-2'>" +
        text("a") + "</zeile>");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("oberen Rand von Seite 1")));
}

TEST_F(Placeables, AFreeTextIsAWatermark) {
    // Without istStatischeAusgabe the free text still stands on both pages and leaves the flow at
    // y 10. The breite of 1 breaks no line: turned by 90 degrees, the words share their left edge
    // and run upwards, with "Wert" above "Entwurf".
    const PdfDocument result = run("<frei inhalt='v' breite='1' winkel='90' xpos='100' ypos='40' farbe='rot'/>" +
                                       text("a") + text("b", "neueSeite='true'"),
                                   variable("v", "Entwurf ohne Wert"));
    EXPECT_THAT(result.pagesOf("Entwurf"), ElementsAre(1, 2));
    EXPECT_THAT(result.word("Wert").left, NearMm(result.word("Entwurf").left));
    EXPECT_LT(result.word("Wert").bottom, result.word("Entwurf").top);
    EXPECT_THAT(result.word("A"), IsAt(1, 0, 10));
    EXPECT_THAT(result.content(1), HasSubstr("1 0 0 rg"));
}

TEST_F(Placeables, ShapesRowsAndBoxes) {
    // The variable haru.platzDavor wins over the platzDavor of 9: the rectangle ends at 39.5 and A
    // stands at 40. The ypos of 99 has no effect in the flow. Positions add up from the left
    // margin, for A 25 + 10 + 3 = 38.
    const PdfDocument result =
        run("<raender randOben='20' randRechts='15' randUnten='5' randLinks='25'/>"
            "<trennlinie/><rechteck xpos='5' ypos='99' breite='30' hoehe='4'/>"
            "<zeile xpos='10' platzDavor='9' platzDanach='1cm'>" +
                text("a", "xpos='3'") +
                "<linie xpos='2' laenge='40.5' dicke='1' stil='GEPUNKTET'/></zeile>"
                "<box xpos='1' breite='60' minhoehe='30' rahmen='1;0;0;0'>" +
                text("b") + text("c") + "</box>" + text("d"),
            variable("haru.platzDavor", "0.5"));
    // The row begins at 40. One line for A, 1 for the dotted line and the 1cm of platzDanach,
    // which is 10, lead to 51 + LINE.
    const double box = 51 + LINE;
    // The separator spans the content area, from 25 to 210 - 15 = 195. Of the frame '1;0;0;0' the
    // top side alone is drawn. The box lies from 26 to 86, and half a pen at both ends makes that
    // 25.5 to 86.5.
    EXPECT_THAT(result.strokes(1),
                ElementsAre(IsLine(25, 30.25, 195, 30.25, 0.5), IsRectangle(30, 35.5, 60, 39.5),
                            IsLine(37, 40.5 + LINE, 77.5, 40.5 + LINE, 1, "1 2"), IsLine(25.5, box, 86.5, box, 1)));
    // D begins at box + 30, because B and C together are lower than the minhoehe of 30, which then
    // decides.
    EXPECT_THAT(result.words(), UnorderedElementsAre(IsAt(1, 38, 40), IsAt(1, 26, box), IsAt(1, 26, box + LINE),
                                                     IsAt(1, 25, box + 30)));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(Placeables, AColumnJoinsTheLatestTableRowAndNarrowsItsTexts) {
    const std::string right = "ausrichtung='rechts'";
    // The second definition of l replaces the first with its xpos of 99. spalte-ref wins over
    // spalte-refvar, and the breite of 80 is held to the 60 of the definition.
    const PdfDocument result =
        run("<tabelle xpos='10'><def spaltenid='l' xpos='99' breite='5'/><def spaltenid='l' breite='60'/>"
            "<def spaltenid='r' xpos='100' breite='60'/>"
            "<spalte spalte-ref='l' spalte-refvar='wo' breite='80'><text inhalt='a' " +
                right + "/>" + text("b", right) +
                "</spalte></tabelle>"
                "<zeile xpos='0'>" +
                text("d") + "<spalte spalte-refvar='wo' breite='40'>" + text("c", right) + "</spalte></zeile>",
            variable("wo", "r"));
    // C stands on the line of A although its row comes after the table: the column is printed at
    // the height of the latest table row, while D goes below that row.
    EXPECT_THAT(result.lines(1), ElementsAre("A C", "B", "D"));
    // A has no breite and takes the 60 of its column, which begins at 10. B keeps its own 50 and
    // ends at 60. The column of C begins at 10 + 100, and C is narrowed from 50 to 40, so it ends
    // at 150.
    EXPECT_THAT(result.word("A").right, NearMm(70));
    EXPECT_THAT(result.word("B").right, NearMm(60));
    EXPECT_THAT(result.word("C").right, NearMm(150));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(Placeables, ANarrowColumnLeavesNoTraceInTheNextRowOrPrintout) {
    const auto row = [](const char* breite) {
        return std::string("<tabelle><def spaltenid='s' breite='") + breite + "'/><drucke name='p'/></tabelle>";
    };
    // The buffer holds the column, and the table row that prints it supplies the definition of s.
    // A wide row stands before and after the narrow one, so a width left over from the narrow one
    // would show.
    describePdf("<merke name='p'><spalte spalte-ref='s' breite='45'>" + text("a", "ausrichtung='rechts'") +
                "</spalte></merke>" + row("90") + row("20") + row("90"));
    // Both printouts come from one description, without another describePdf between them. The text
    // of 50 ends at the smaller of the column's 45 and the row's width: at 45, 20 and 45, in the
    // second printout too.
    for (int printout = 0; printout < 2; ++printout) {
        const auto endsAt = [](double x) { return testing::Field(&PdfDocument::Word::right, NearMm(x)); };
        EXPECT_THAT(PdfDocument(pdf()).words(), UnorderedElementsAre(endsAt(45), endsAt(20), endsAt(45)));
    }
}

TEST_F(Placeables, WhatIsWrongIsLoggedAndTheRestIsPrinted) {
    const std::string statisch = " istStatischeAusgabe='true' ";
    // The tag lacks its xpos and its end, and the table below its closing tag; the cases supply
    // what they need of these.
    const std::string frei = "<frei inhalt='a' breite='1' winkel='9' ypos='9' ";
    const std::string table = "<tabelle><def spaltenid='s' breite='9'/>";
    // messages are regular expressions, hence the escaped brackets, and printed is what still
    // comes out before F. The buffers p and q print one another: the inner printing of p is
    // refused with a message, and as p is printed twice, both A and the message come twice. So the
    // refusal lasts no longer than the printing it belongs to.
    const struct {
        std::string elements;
        std::vector<const char*> messages;
        std::string printed = "";
    } cases[] = {
        {"<block/>", {"Unknown format info given"}},
        {"<text/>", {"no content variable"}},
        {"<text inhalt='a'/>", {"No width specified .* field=\"a\""}},
        {text("x"), {"Schluessel=\"x\" im Context mit ID=[0-9]+ definiert"}},
        {text("x", "ignoriereKeinInhalt='true'"), {}},
        {text("a", statisch), {"keine xpos!", "Ausgabe von >a< fehlgeschlagen"}},
        {text("a", "farbe='lila' rahmen='x' rahmenstil='y' ausrichtung='z'"),
         {"color given: LILA", "border type given: x", "line type given: Y", "Ausrichtung: Z"},
         "A\n"},
        {"<zeile xpos='0'>" + text("a", "ersetzeSeitenzahlen='true'") + "</zeile>", {"nicht innerhalb einer"}, "A\n"},
        {"<frei/>", {"no content variable"}},
        {"<frei inhalt='a'/><frei inhalt='a' breite='1'/><frei inhalt='a' breite='1' winkel='0'/>",
         {">breite< nicht", ">winkel< nicht", ">ypos< nicht"}},
        {"<frei inhalt='x' breite='1' winkel='9' ypos='9'/>", {"\"x\" im Context .* Ignoring this entry"}},
        {frei + "/>", {"keine xpos!", "Ausgabe von >a< fehlgeschlagen"}},
        {frei + "xpos='9' druckAbsolut='true'/>", {"kann nicht absolut gedruckt"}},
        {"<box xpos='1'" + statisch + ">" + text("a") + "</box>", {"keine ypos!", "Fliestesxtrahmen"}},
        {"<box><block/>" + text("a") + "</box>", {"muss Breite gesetzt", "unknown child element"}, "A\n"},
        {"<linie xpos='1'/>", {"no length specified"}},
        {"<linie laenge='1'/>", {"No x-position", ">XMLHaruDruckLinie< fehlgeschlagen"}},
        {"<linie laenge='1' xpos='1'" + statisch + "/>", {"nicht unterstuetzt", "fehlgeschlagen"}},
        {"<trennlinie stil='gestrichelt'/>", {"Unknown line type given: gestrichelt"}},
        {"<trennlinie" + statisch + "/>", {"keine xpos!", ">XMLHaruDruckTrennlinie< fehlgeschlagen"}},
        {"<rechteck xpos='1' breite='1' hoehe='1'/>", {"Rechteck benoetigt Angaben"}},
        {"<zeile>" + text("a") + "</zeile>", {"No x-position specified for HaruDruckZeile"}},
        {"<zeile xpos='0'" + statisch + "><block/>" + text("a") + "</zeile>",
         {"keine ypos!", "<harudruckzeile>"},
         "A\n"},
        {"<def/><spalte/>", {"Kein passendes Stack-Element", "keine Spalten-Information"}},
        {table + "<spalte/><spalte spalte-refvar='x'/><spalte spalte-ref='y'/></tabelle>",
         {"Ref nicht gesetzt", "Ausgabeknoten 'x'", "Spaltenid-Ref 'y'"}},
        {table + "<spalte spalte-ref='s'" + statisch + "/><spalte spalte-ref='s'><block/></spalte></tabelle>",
         {"keine xpos!", "Druckspalte \\[s\\]", "<harudruckspalte>"}},
        {"<dokument><block/></dokument><dokument lesezeichen='x'/>",
         {"Attribut >lesezeichen< .* >-<", ">XMLHaruErstelleDokument<", "Variable >x< .* >-<"}},
        {"<merke/><drucke/><drucke name='x'/>",
         {"fuer XMLHaruErstellePuffer", "fuer XMLHaruDruckPuffer", ">x< nicht gefunden!", ">x< nicht gefunden - "}},
        {"<merke name='p'><block/>" + text("a") + "</merke><merke name='p'>" + text("b") + "</merke><drucke name='p'/>",
         {">p< existiert bereits", "<XMLHaruDruckPuffer>"},
         "A\n"},
        {"<merke name='p'>" + text("a") + "<drucke name='q'/></merke><merke name='q'><drucke name='p'/></merke>" +
             "<drucke name='p'/><drucke name='p'/>",
         {">p< druckt sich selbst", ">p< druckt sich selbst"},
         "A\nA\n"},
        {"<raender randOben='1' randRechts='1' randUnten='1'/>", {"4 Raender erforderlich"}},
        {"<zeile xpos='0'><raender randOben='1' randRechts='1' randUnten='1' randLinks='1'/></zeile>",
         {"nur direkt unter"}},
    };
    for (const auto& [elements, messages, printed] : cases) {
        SCOPED_TRACE(elements);
        // F follows the elements of each case and must be printed after them, so a failing element
        // does not end the printout.
        EXPECT_EQ(run(elements + text("f")).text(), printed + "F\n");
        std::vector<Matcher<std::string>> expected;
        for (const char* message : messages) {
            expected.push_back(ContainsRegex(message));
        }
        // Number and order have to match as well, so that one message too many fails the case.
        EXPECT_THAT(log.messages(), ElementsAreArray(expected));
    }
}

TEST_F(Placeables, AMissingValueNamesItsFieldAndIsNoWarningWhenItsKennzahlWasDropped) {
    const std::string kennung = variable("feld.kennung", "0100201");
    run(text("x") + text("a"), kennung);
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("\"x\" bei Feld mit Kennung=0100201 definiert")));

    // The capture has to exist before the run whose messages it takes, and it is opened at INFO
    // because the message expected below is no warning.
    const LogCapture info(LogCapture::Level::INFO);
    // It is enough that feld.kennzahlIgnoriert is set: even with the value "nein" no warning is
    // given.
    run(text("x") + text("a"), kennung + variable("feld.kennzahlIgnoriert", "nein"));
    EXPECT_THAT(info.warnings(), IsEmpty());
    EXPECT_THAT(info.messages(), Contains(EndsWith("Ignoriere die Ausgabe! [Kennzahl-Loeschung]")));
}

}  // namespace

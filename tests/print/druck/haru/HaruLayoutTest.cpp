#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <sstream>
#include <thread>
#include <tuple>
#include <utility>

#include "HaruTest.h"
#include "print/druck/DruckFliesstextBox.h"
#include "print/druck/DruckZeile.h"
#include "print/druck/haru/HaruException.h"
#include "print/util/Log.h"
#include "support/FlowFaults.h"
#include "support/TempDir.h"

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
        // Below the letterhead it would run off the paper: it begins the content area, over the letterhead.
        {"one that fits below no letterhead that every page has begins the first",
         [&] {
             addRectangle(dokument, 10, 100, on("1-", 0, 0, DruckPosInfo::ABSOLUT));
             addRectangle(dokument, 10, 250);
             addText(dokument, "x");
         },
         {1},
         1},
        {"one that fits below the letterhead of no page but a later one goes there",
         [&] {
             addRectangle(dokument, 10, 100, on("1-2", 0, 0, DruckPosInfo::ABSOLUT));
             addRectangle(dokument, 10, 250);
             addText(dokument, "x");
         },
         {3},
         3},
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

// An element that draws nothing is no part of a chain: the chain that begins after it is weighed at its own first
// element, and moves to the next page as a whole.
TEST_F(HaruLayout, AChainBeginsAfterAnElementThatDrawsNothing) {
    addRectangle(dokument, 10, 297 - 1.5 * LINE);
    addText(dokument, "", flowing(0, WITH_NEXT));
    addText(dokument, "x", flowing(0, WITH_NEXT));
    addText(dokument, "y");
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.pagesOf("x"), std::vector{2});
    EXPECT_EQ(pdf.pagesOf("y"), std::vector{2});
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

// The seeds of the random flows. To look at one of them alone, make the range that seed.
constexpr unsigned FIRST_SEED = 0;
constexpr unsigned END_SEED = 310;

// One generator of page descriptions and one rule for all of them. Each document is that of one seed.
// Read back from the PDF, the ink of random flows beside random fixed elements: see findFaults for what it may not do,
// and findCountFaults for the page count that it takes.
// Where it finds a fault, the PDF is kept in the test's temporary folder.
TEST_F(HaruLayout, RandomFlowsLoseNothingAndInkOnlyThePaperThatFixedElementsLeaveThem) {
    std::vector<RandomFlow> flows;
    for (unsigned seed = FIRST_SEED; seed < END_SEED; ++seed) {
        auto flow = makeZeiger<DruckDokument>(RandomFlow::name(seed));
        flows.emplace_back(*flow, seed);
        datei.add(flow);
    }
    const PdfDocument pdf = print();
    std::vector<std::string> faults = findFaults(pdf, flows, log);
    const std::vector<std::string> counts = findCountFaults(pdf, flows, log, [this](DruckFile& file) {
        VEmOMemoryBuffer bytes;
        vemo::print::output::OutputWriterVEmOBuffer writer(&bytes);
        EXPECT_TRUE(engine.ausgabe(file, writer));
        return bytes.getBytes();
    });
    faults.insert(faults.end(), counts.begin(), counts.end());
    std::string list;
    for (const std::string& fault : faults) {
        list += "\n" + fault;
    }
    if (!faults.empty()) {
        const std::string kept = testing::TempDir() + "random-flows.pdf";
        std::ofstream(kept, std::ios::binary) << buffer.getBytes();
        list += "\nThe PDF is " + kept;
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << list;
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

// Where fixed elements stand on pages counted from the end, a count holds where the layout planned for it ends on it.
// Written out for a count n ("1-v" as "1-(n-1)", "l" as "n"), their ranges depend on no count: n holds where that
// print has n pages and every row, and the smallest such n is the count that the print must take, without an ERROR.
// Only where no n holds does the ERROR say so. The row counts make the search take many steps.
TEST_F(HaruLayout, ThePrintTakesTheSmallestPageCountThatHolds) {
    using Seiten = DruckPosInfoSeite;
    // The range as it is written, or, for a count, written out for it.
    const auto range = [](std::string_view range, int count) {
        if (count == 0) {
            return Seiten(range);
        }
        if (range == "l") {
            return Seiten(count);
        }
        return range == "1-v" ? Seiten(1, count - 1) : Seiten(2, count - 1);
    };
    const auto box = [&](std::string_view pages, double y, double height) {
        return [=](DruckDokument& document, int count) {
            document.emplace<DruckRechteck>(DruckPosInfo(range(pages, count), DruckPosInfo::ABSOLUT, mm(18), mm(y)),
                                            mm(177), mm(height));
        };
    };
    const auto pageText = [](DruckDokument& document, double y) {
        document
            .emplace<DruckTextSeite>(DruckPosInfo(Seiten("1-"), DruckPosInfo::ABSOLUT, mm(20), mm(y)),
                                     "Seite ${haru.seitennummer} von ${haru.seitengesamt}", 9, DruckText::NORMAL,
                                     DruckText::HELVETICA)
            .setBreite(mm(60));
    };
    const auto lowerHalfAndSignature = [&](DruckDokument& document, int count) {
        box("1-v", 150, 120)(document, count);
        box("l", 200, 50)(document, count);
        pageText(document, 265);
    };
    std::vector<int> some;
    for (int rows = 5; rows <= 200; rows += 14) {
        some.push_back(rows);
    }
    const struct {
        const char* what;
        std::function<void(DruckDokument&, int)> fixed;
        std::vector<int> rows;
        bool ownPageText = false;
        int size = 20;
    } cases[] = {
        {"a box across the middle", box("1-v", 100, 60), some},
        {"a box at the top", box("1-v", 22, 140), some},
        {"a box across the middle from the second page", box("2-v", 100, 60), some},
        {"a note at the foot",
         [&](DruckDokument& document, int count) {
             document
                 .emplace<DruckText>(DruckPosInfo(range("1-v", count), DruckPosInfo::ABSOLUT, mm(140), mm(268)),
                                     "Fortsetzung folgt", 9, DruckText::NORMAL, DruckText::HELVETICA)
                 .setBreite(mm(50));
         },
         some},
        {"a box over the lower half", box("1-v", 150, 120), some},
        {"a box over the lower half and a signature box on the last page, the page text in the content area",
         lowerHalfAndSignature,
         [&] {
             std::vector<int> more = some;
             for (int rows = 400; rows <= 1000; rows += 600) {
                 more.push_back(rows);
             }
             return more;
         }(),
         true},
        // At 20 points the first estimate lands within a step of the count; smaller rows make the halving take its
        // steps.
        {"the same with rows of 9 points", lowerHalfAndSignature, {100, 600, 850, 950}, true, 9},
    };
    const auto describe = [&](DruckDokument& document, std::size_t kind, int rows, int count) {
        document.setRand(mm(18), mm(15), mm(20), mm(20));
        cases[kind].fixed(document, count);
        if (!cases[kind].ownPageText) {
            pageText(document, 285);
        }
        for (int row = 1; row <= rows; ++row) {
            document
                .emplace<DruckText>(DruckPosInfo(), "r" + std::to_string(row), cases[kind].size, DruckText::NORMAL,
                                    DruckText::HELVETICA)
                .setBreite(mm(177));
        }
    };
    // Prints the documents, each named by the case, its rows and the count that its ranges are written out for, and
    // tells of each how many pages it has and how many rows it holds, as the text of the PDF shows them: each of its
    // documents begins with the page "Seite 1 von".
    struct Printed {
        int pages = 0;
        int rows = 0;
    };
    using Key = std::tuple<std::size_t, int, int>;
    const auto name = [](const Key& key) {
        return std::to_string(std::get<0>(key)) + "/" + std::to_string(std::get<1>(key)) + "/" +
               std::to_string(std::get<2>(key));
    };
    const auto printAll = [&](const std::vector<Key>& keys) {
        DruckFile file;
        for (const Key& key : keys) {
            auto document = makeZeiger<DruckDokument>(name(key));
            describe(*document, std::get<0>(key), std::get<1>(key), std::get<2>(key));
            file.add(document);
        }
        VEmOMemoryBuffer bytes;
        vemo::print::output::OutputWriterVEmOBuffer writer(&bytes);
        EXPECT_TRUE(engine.ausgabe(file, writer));
        std::vector<Printed> documents;
        for (const std::vector<std::string>& page : wordsOfEachPage(bytes.getBytes())) {
            const auto first = std::ranges::search(page, std::array{"Seite", "1", "von"});
            if (!first.empty() || documents.empty()) {
                documents.emplace_back();
            }
            ++documents.back().pages;
            documents.back().rows += static_cast<int>(
                std::ranges::count_if(page, [](const std::string& word) { return word.size() > 1 && word[0] == 'r'; }));
        }
        EXPECT_EQ(documents.size(), keys.size());
        documents.resize(keys.size());
        std::map<Key, Printed> printed;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            printed[keys[index]] = documents[index];
        }
        return printed;
    };

    std::vector<Key> asWritten;
    for (std::size_t kind = 0; kind < std::size(cases); ++kind) {
        for (const int rows : cases[kind].rows) {
            asWritten.emplace_back(kind, rows, 0);
        }
    }
    const std::map<Key, Printed> printed = printAll(asWritten);
    const std::vector<std::string> errors = log.errors();
    // Brute force: every count up to one page more than the print has, and further where the print says none holds.
    std::vector<Key> writtenOut;
    std::map<Key, bool> saysNone;
    for (const Key& key : asWritten) {
        saysNone[key] = saysNoCountHolds(log, name(key));
        const int up = printed.at(key).pages * (saysNone[key] ? 2 : 1) + 1;
        for (int count = 1; count <= up; ++count) {
            writtenOut.emplace_back(std::get<0>(key), std::get<1>(key), count);
        }
    }
    const std::map<Key, Printed> counts = printAll(writtenOut);
    for (const Key& key : asWritten) {
        const auto [kind, rows, _] = key;
        SCOPED_TRACE(std::string(cases[kind].what) + ", " + std::to_string(rows) + " rows");
        int smallest = 0;
        for (int count = 1; smallest == 0 && counts.contains({kind, rows, count}); ++count) {
            const Printed& one = counts.at({kind, rows, count});
            smallest = one.pages == count && one.rows == rows ? count : 0;
        }
        EXPECT_EQ(printed.at(key).rows, rows);
        if (smallest > 0) {
            EXPECT_EQ(printed.at(key).pages, smallest);
        }
        EXPECT_EQ(saysNone.at(key), smallest == 0);
    }
    EXPECT_EQ(errors.size(), std::ranges::count(saysNone | std::views::values, true)) << PrintToString(errors);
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
    addRectangle(dokument, 10, 189);

    // The flow keeps clear of the pen of a rectangle, which reaches half a point beyond its edges.
    constexpr double pen = 0.5 * 25.4 / 72;
    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.words(),
                ElementsAre(IsAt(1, 110, 50 + pen), IsAt(2, 122.5 + pen / 2, 10), IsAt(3, 80 - pen / 2, 10),
                            IsAt(4, 110, 170 + pen), IsAt(5, 110, 10), IsAt(5, 10, 10 + LINE)));
    EXPECT_EQ(pdf.pageCount(), 6);
}

// A small mark across the centre, a little above it, leaves the part below it; where a larger element takes that part,
// the larger one decides, and the flow takes the room above both.
TEST_F(HaruLayout, WhereAMarkAcrossTheCentreAndALargerElementLeaveNoRoomTheLargerDecides) {
    dokument.setRand(mm(0), mm(0), mm(0), mm(0));
    addRectangle(dokument, 20, 10, on("1", 95, 140, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 210, 147, on("1", 0, 150, DruckPosInfo::ABSOLUT));
    addText(dokument, "x");
    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.word("x"), IsAt(1, 0, 0));
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_THAT(log.messages(), IsEmpty());
}

// The marks above and below the centre leave the flow the room between them, too low for the element; the room above
// the upper one holds it.
TEST_F(HaruLayout, WhatNoFreeAreaHoldsTakesTheHeadOfThePageWhereThatIsClear) {
    dokument.setRand(mm(0), mm(0), mm(0), mm(0));
    addRectangle(dokument, 10, 10, on("1-", 50, 130, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 10, 10, on("1-", 50, 250, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 100, 115);
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_THAT(pdf.strokes(1), Contains(IsRectangle(0, 0, 100, 115)));
    EXPECT_THAT(log.messages(), IsEmpty());
}

// An element that no free area holds goes on to the next page where that leaves more of it room. Without the mark on
// the last page the third page does, and the flow alone ends on four pages, a count that holds. Planned for three,
// the third page is the last, whose mark leaves less room, and the element stays on the second, over the box at its
// foot: three pages hold as well, as they do where the mark's range is "3", and the smallest count is taken.
TEST_F(HaruLayout, ACountBelowTheOneThatTheFlowAloneEndsWithIsTakenWhereItHolds) {
    dokument.setRand(mm(0), mm(0), mm(0), mm(0));
    addRectangle(dokument, 200, 47, on("2-", 5, 250, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 200, 10, on("l", 5, 150, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 10, 297);
    addRectangle(dokument, 20, 30);
    addRectangle(dokument, 30, 260);
    addRectangle(dokument, 40, 10);
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_THAT(pdf.strokes(2), Contains(IsRectangle(0, 30, 30, 290)));
    EXPECT_THAT(pdf.strokes(3), Contains(IsRectangle(0, 0, 40, 10)));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Seite 2 ueber den Bereich des Fliesstexts")));
}

// By the centre rule a mark on the last page below the centre takes the room below it across the page. On one page,
// the flow does not fit above it, as it does not where the mark's range is "1"; the count that holds is two, the mark
// alone on the last page, however clear of its ink the flow would be on one.
TEST_F(HaruLayout, AMarkOnTheLastPageTakesTheRoomBelowItAsOnAPageNamedByItsNumber) {
    dokument.setRand(mm(0), mm(0), mm(0), mm(0));
    addRectangle(dokument, 10, 10, on("l", 190, 200, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 10, 250);
    const PdfDocument pdf = print();
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_THAT(pdf.strokes(1), ElementsAre(IsRectangle(0, 0, 10, 250)));
    EXPECT_THAT(pdf.strokes(2), ElementsAre(IsRectangle(190, 200, 200, 210)));
    EXPECT_THAT(log.messages(), IsEmpty());
}

// A pen covers half its width on either side of its path, the pen of a frame as that of a line: the pen of the flow
// keeps clear of the pen of a fixed element. Read back, no two strokes of a page share ink.
TEST_F(HaruLayout, TheFlowKeepsClearOfThePenOfAFixedFrameOrLine) {
    const struct {
        const char* what;
        std::function<void()> elements;
    } cases[] = {
        {"a thick line of the flow below a fixed rectangle",
         [&] {
             addRectangle(dokument, 150, 100, on("1-", 20, 20, DruckPosInfo::ABSOLUT));
             dokument.emplace<DruckLinieWaagrecht>(DruckPosInfo({}, mm(30)), mm(100), mm(0.7),
                                                   DruckLinie::DURCHGEZOGEN);
         }},
        {"a thick frame of the flow below a fixed line",
         [&] {
             dokument.emplace<DruckLinieWaagrecht>(on("1-", 20, 0, DruckPosInfo::ABSOLUT), mm(150), mm(1),
                                                   DruckLinie::DURCHGEZOGEN);
             auto& box = dokument.emplace<DruckFliesstextBox>(DruckPosInfo(), DruckAttribute::LINKS,
                                                              DruckAttribute::RAHMEN_GESCHLOSSEN,
                                                              DruckLinie::DURCHGEZOGEN, mm(1), mm(20));
             box.setBreite(mm(100));
             addText(box, "x");
         }},
        {"a thick line of the flow below a fixed hairline",
         [&] {
             dokument.emplace<DruckLinieWaagrecht>(on("1-", 20, 0, DruckPosInfo::ABSOLUT), mm(150), mm(0),
                                                   DruckLinie::DURCHGEZOGEN);
             dokument.emplace<DruckLinieWaagrecht>(DruckPosInfo({}, mm(30)), mm(100), mm(0.7),
                                                   DruckLinie::DURCHGEZOGEN);
         }},
    };
    for (const auto& [what, elements] : cases) {
        SCOPED_TRACE(what);
        dokument = DruckDokument("d");
        elements();
        const PdfDocument pdf = print();
        const std::vector<PdfDocument::Stroke> strokes = pdf.strokes(1);
        ASSERT_EQ(strokes.size(), 2);
        // A viewer draws a pen of thickness 0 as the thinnest line that it can, taken as a tenth of a millimetre.
        const auto ink = [](const PdfDocument::Stroke& stroke) {
            const double pen = std::max(stroke.width, 0.1) / 2;
            return std::array{std::min(stroke.x1, stroke.x2) - pen, std::min(stroke.y1, stroke.y2) - pen,
                              std::max(stroke.x1, stroke.x2) + pen, std::max(stroke.y1, stroke.y2) + pen};
        };
        const auto [left, top, right, bottom] = ink(strokes[0]);
        const auto [otherLeft, otherTop, otherRight, otherBottom] = ink(strokes[1]);
        constexpr double rounding = 0.01;
        EXPECT_FALSE(otherLeft < right - rounding && left < otherRight - rounding && otherTop < bottom - rounding &&
                     top < otherBottom - rounding);
        EXPECT_THAT(log.messages(), IsEmpty());
    }
}

// A fixed element in a margin leaves the flow all of the content area. A page that fixed elements fill takes no flow,
// also where the rounding of lengths leaves a sliver, and where no page has room, the flow runs over the page that it
// is on and says so.
TEST_F(HaruLayout, TheFlowTakesWhatFixedElementsLeaveOfAPage) {
    dokument.setRand(mm(20), mm(20), mm(20), mm(20));
    addRectangle(dokument, 10, 20, on("1-", 195, 30, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 10, 10, on("1-", 5, 200, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 170, 257, on("2", 20, 20, DruckPosInfo::ABSOLUT));
    addRectangle(dokument, 10, 250);
    addText(dokument, "b", flowing(0, NEW_PAGE));
    const PdfDocument pdf = print();
    EXPECT_THAT(pdf.strokes(1), Contains(IsRectangle(20, 20, 30, 270)));
    EXPECT_THAT(pdf.word("b"), IsAt(3, 20, 20));
    EXPECT_THAT(log.messages(), IsEmpty());

    buffer.reset();
    log.clear();
    dokument = DruckDokument("Dokument");
    dokument.setRand(mm(20), mm(20), mm(20), mm(20));
    addRectangle(dokument, 170, 272, on("1-", 20, 15, DruckPosInfo::ABSOLUT));
    addText(dokument, "a");
    addText(dokument, "b");
    const PdfDocument full = print();
    EXPECT_EQ(full.pageCount(), 1);
    EXPECT_THAT(full.words(), ElementsAre(IsAt(1, 20, 20), IsAt(1, 20, 20 + LINE)));
    EXPECT_THAT(log.messages(),
                ElementsAre(HasSubstr("ueberdeckt ein festes Element"), HasSubstr("ueberdeckt ein festes Element")));
}

TEST_F(HaruLayout, SaysWhenContentRunsOffThePage) {
    dokument.setRand(mm(0), mm(0), mm(10), mm(20));
    addRectangle(dokument, 10, 280);  // into the margin only
    addRectangle(dokument, 10, 290);
    addText(dokument, "danach");
    EXPECT_THAT(print().word("danach"), IsAt(3, 0, 10));
    EXPECT_THAT(log.messages(), ElementsAre(AllOf(HasSubstr("Seite 1"), HasSubstr("hinaus in den Rand")),
                                            AllOf(HasSubstr("Seite 2"), HasSubstr("abgeschnitten"))));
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

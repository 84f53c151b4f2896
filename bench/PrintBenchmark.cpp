// Prints one multi-entry block of N rows through createArtefacts and, as the floor to compare with, draws the same
// texts straight through libharu; reads such a case as the example host does. docs/performance.md has the targets and
// the figures.

#include <array>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <hpdf.h>
#include <malloc.h>
#include <unistd.h>

#include "CaseFile.h"
#include "DataFolder.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/vemoutil/FormattedString.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintInit.h"
#include "print/util/XMLConfig.h"
#include "print/util/XMLConfigObject.h"

using vemo::data::VEmOErklSteuerFall;
using vemo::print::Artefact;
using vemo::util::formatString;

namespace {

constexpr std::array fieldIds{"0900101", "0900102", "0900103"};

/// Label, number and amount. They are small enough to print as they are, without a thousands separator.
std::array<VEmOString, 3> rowTexts(std::int64_t row) {
    return {formatString("Arbeitsmittel Nr. %d", row), formatString("%d", row % 997),
            formatString("%d,%02d", row % 991, row % 100)};
}

/// The page description of 2010 has its page numbers in the foot margin. That of 2011 has them inside the content
/// area, where the flow keeps clear of them, and so its pages are planned for the page count they end with. That of
/// 2012 has a framed box over the lower half of every page but the last, whose pages depend on that count too. That of
/// 2013 has a form grid of 150 small texts and 150 small framed boxes in a band across the top of every page. That of
/// 2014 has each row as one text across the content area, below a rectangle across the middle of every page but the
/// last, where the pages that a plan lacks stay level over several counts.
VEmOErklSteuerFall makeFall(std::int64_t rows, std::int32_t jahr = 2010) {
    VEmOErklSteuerFall fall(SteuerFallId("9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(jahr)));
    fall.angaben().herstellerID = "12345";
    for (std::uint32_t row = 1; row <= rows; ++row) {
        const auto texts = rowTexts(row);
        for (std::size_t column = 0; column < texts.size(); ++column) {
            fall.addFeldWert({0, fieldIds[column], 1, row}, texts[column]);
        }
    }
    return fall;
}

/// Finalizes the library once all that was printed with it is gone, as a host that has freed its cases would.
struct Finalizer {
    ~Finalizer() { finalize_redaverar(); }
};

/// The library with one case, whose page description is cached from the first request on.
class Printer {
public:
    Printer(Artefact::output_format_t format, std::int64_t rows, std::int32_t jahr = 2010)
        : format_(format), fall_(makeFall(rows, jahr)) {
        if (print().getBytes().find(rowTexts(rows)[0]) == std::string::npos) {
            throw std::runtime_error("the last row is missing in the document");
        }
    }

    VEmOMemoryBuffer print() const {
        VEmOMemoryBuffer buffer;
        const Artefact artefact{.outputFormat = format_, .outputBuffer = &buffer};
        if (api_->createArtefacts(fall_, {artefact}, nullptr, nullptr) != IPrintAPI::RESULT_OK) {
            throw std::runtime_error("the request failed");
        }
        return buffer;
    }

private:
    Finalizer finalizer_;
    Artefact::output_format_t format_;
    VEmOErklSteuerFall fall_;
    std::unique_ptr<IPrintAPI> api_{init_redaverar()};
};

void printEachIteration(benchmark::State& state, const Printer& printer) {
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(printer.print());
    }
}

void Print(benchmark::State& state, Artefact::output_format_t format) {
    printEachIteration(state, Printer(format, state.range(0)));
}

void PrintFooterInTheFlow(benchmark::State& state) {
    printEachIteration(state, Printer(Artefact::FORMAT_PDF, state.range(0), 2011));
}

void PrintBesideAHalfPageBox(benchmark::State& state) {
    printEachIteration(state, Printer(Artefact::FORMAT_PDF, state.range(0), 2012));
}

void PrintBelowABoxAcrossTheMiddle(benchmark::State& state) {
    printEachIteration(state, Printer(Artefact::FORMAT_PDF, state.range(0), 2014));
}

void PrintBesideAFormGrid(benchmark::State& state) {
    printEachIteration(state, Printer(Artefact::FORMAT_PDF, state.range(0), 2013));
}

/// In a printout every text has a font and a colour of its own. Setting them once for the page is the least that
/// libharu can be asked to do.
enum class Styling { PER_TEXT, PER_PAGE };

std::vector<HPDF_BYTE> drawWithHaru(const std::vector<std::array<VEmOString, 3>>& rows, Styling styling) {
    constexpr std::size_t rowsPerPage = 81;
    constexpr float fontSize = 8;
    const std::size_t pages = (rows.size() + rowsPerPage - 1) / rowsPerPage;

    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> pdf(HPDF_New(nullptr, nullptr),
                                                                                   HPDF_Free);
    HPDF_Font font = HPDF_GetFont(pdf.get(), "Helvetica", "ISO8859-15");
    HPDF_Page page = nullptr;
    const auto draw = [&](float x, float y, const VEmOString& text) {
        if (styling == Styling::PER_TEXT) {
            HPDF_Page_GSave(page);
            HPDF_Page_SetRGBFill(page, 0, 0, 0);
            HPDF_Page_SetFontAndSize(page, font, fontSize);
        }
        HPDF_Page_BeginText(page);
        HPDF_Page_TextOut(page, x, y, text.c_str());
        HPDF_Page_EndText(page);
        if (styling == Styling::PER_TEXT) {
            HPDF_Page_GRestore(page);
        }
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row % rowsPerPage == 0) {
            page = HPDF_AddPage(pdf.get());
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
            HPDF_Page_SetFontAndSize(page, font, fontSize);
            draw(56.7F, 26.5F, formatString("Seite %u von %u", row / rowsPerPage + 1, pages));
        }
        const auto& [label, number, amount] = rows[row];
        const float y = 800 - 9.25F * static_cast<float>(row % rowsPerPage);
        draw(56.7F, y, label);
        draw(340.2F, y, number);
        draw(538.6F - HPDF_Page_TextWidth(page, amount.c_str()), y, amount);
    }
    if (HPDF_SaveToStream(pdf.get()) != HPDF_OK) {
        throw std::runtime_error("libharu failed");
    }
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf.get());
    std::vector<HPDF_BYTE> bytes(size);
    HPDF_ReadFromStream(pdf.get(), bytes.data(), &size);
    return bytes;
}

void Floor(benchmark::State& state, Styling styling) {
    std::vector<std::array<VEmOString, 3>> rows;
    for (std::int64_t row = 1; row <= state.range(0); ++row) {
        rows.push_back(rowTexts(row));
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(drawWithHaru(rows, styling));
    }
}

struct MemoryUse {
    double heapKiB;
    double residentKiB;
};

MemoryUse memoryUse() {
    const struct mallinfo2 heap = mallinfo2();
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return {static_cast<double>(heap.uordblks + heap.hblkhd) / 1024, residentPages * getpagesize() / 1024};
}

/// By how much memory grows over all requests, after the first ones have filled the caches.
void ManyRequests(benchmark::State& state, Artefact::output_format_t format) {
    const Printer printer(format, state.range(0));
    for (int warmUp = 0; warmUp < 20; ++warmUp) {
        printer.print();
    }
    const MemoryUse before = memoryUse();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(printer.print());
    }
    const MemoryUse after = memoryUse();
    state.counters["heap_growth_KiB"] = after.heapKiB - before.heapKiB;
    state.counters["resident_growth_KiB"] = after.residentKiB - before.residentKiB;
}

/// What stays with the process once a large case is printed and the library is finalized.
void Finalize(benchmark::State& state, Artefact::output_format_t format) {
    double printing = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Printer printer(format, state.range(0));
        printing = memoryUse().residentKiB;
    }
    state.counters["resident_printing_KiB"] = printing;
    state.counters["resident_finalized_KiB"] = memoryUse().residentKiB;
}

/// A document of 2.6 MB whose comment holds 300,000 distinct references, read with N entity declarations. The
/// declarations must cost about as much as the text they add, whatever the document holds besides.
void ReadEntities(benchmark::State& state) {
    std::string document = "<!DOCTYPE a [";
    for (std::int64_t entity = 0; entity < state.range(0); ++entity) {
        document += formatString("<!ENTITY e%d 'x'>", entity);
    }
    document += "]><a><!--";
    for (std::int64_t reference = 0; reference < 300000; ++reference) {
        document += formatString(" &r%d;", reference);
    }
    document += " --></a>";
    XMLConfig binder;
    binder.registerClass("a", XMLConfigObject::allocateElement<XMLConfigObject>, 1);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(binder.parseString(document, "UTF-8"));
    }
}

/// The case file of N rows that bench/peak-memory writes too, in a temporary file for as long as this lives.
class RowsFile {
public:
    explicit RowsFile(std::int64_t rows) {
        std::string name = std::filesystem::temp_directory_path() / "redaverar-bench-XXXXXX.json";
        const int descriptor = mkstemps(name.data(), 5);
        if (descriptor < 0) {
            throw std::runtime_error("cannot make a temporary file");
        }
        close(descriptor);
        path_ = name;
        std::ofstream file(path_);
        file << R"({"unterfallart": "10", "jahr": 2010, "stnr": "9143011310010", "herstellerID": "12345", "felder": [)";
        for (std::int64_t row = 1; row <= rows; ++row) {
            const auto texts = rowTexts(row);
            for (std::size_t column = 0; column < texts.size(); ++column) {
                file << (row == 1 && column == 0 ? "" : ",") << "\n{\"kennung\": \"" << fieldIds[column]
                     << "\", \"mzi\": " << row << ", \"wert\": \"" << texts[column] << "\"}";
            }
        }
        file << "]}\n";
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + path_.string());
        }
    }
    ~RowsFile() { std::filesystem::remove(path_); }
    RowsFile(const RowsFile&) = delete;
    RowsFile& operator=(const RowsFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void ReadCase(benchmark::State& state) {
    const RowsFile file(state.range(0));
    const auto rows = static_cast<std::uint32_t>(state.range(0));
    if (!readCase(file.path())->hatFeldWert(0, fieldIds[2], 1, rows)) {
        throw std::runtime_error("the last row is missing in the case");
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(readCase(file.path()));
    }
}

BENCHMARK_CAPTURE(ManyRequests, pdf, Artefact::FORMAT_PDF)->Arg(200)->Iterations(2000);
BENCHMARK_CAPTURE(ManyRequests, html, Artefact::FORMAT_HTML)->Arg(200)->Iterations(2000);
BENCHMARK_CAPTURE(Floor, styled_per_text, Styling::PER_TEXT)->Arg(10000);
BENCHMARK_CAPTURE(Floor, styled_per_page, Styling::PER_PAGE)->Arg(10000);
BENCHMARK_CAPTURE(Print, pdf, Artefact::FORMAT_PDF)->Arg(200)->Arg(1000)->Arg(10000);
BENCHMARK(PrintFooterInTheFlow)->Arg(10000);
BENCHMARK(PrintBesideAHalfPageBox)->Arg(10000);
BENCHMARK(PrintBelowABoxAcrossTheMiddle)->Arg(10000);
BENCHMARK(PrintBesideAFormGrid)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Print, html, Artefact::FORMAT_HTML)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Print, xml, Artefact::FORMAT_XML)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(Finalize, pdf, Artefact::FORMAT_PDF)->Arg(100000)->Iterations(1)->Repetitions(1);
BENCHMARK(ReadEntities)->Arg(0)->Arg(1000);
BENCHMARK(ReadCase)->Arg(10000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    std::filesystem::current_path(BENCH_DATA);
    const DataFolder data(BENCH_DATA);
    benchmark::RunSpecifiedBenchmarks();
}

/*
 * Turns short XML for a few elements into a complete form description and gives back the printed
 * PDF for a test to examine. A test calls run for a single printout, or describePdf and then pdf()
 * itself to print one description several times; text and variable build the XML pieces for both.
 */
#pragma once

#include "support/PdfMatchers.h"
#include "support/PrintFixture.h"

/// Knows the PDF elements by short names. Each of the variables "a" to "f" holds its name in upper case, and the flow
/// begins at x 0, y 10.
class PdfChannelTest : public PrintFixture {
protected:
    static constexpr double LINE = lineHeight(8);

    /// `elements` are printed once, with `variables` set; `vorlagen` and `laufdaten` are for the fields.
    void describePdf(const std::string& elements, const std::string& variables = "", const std::string& vorlagen = "",
                     const std::string& laufdaten = "") {
        constexpr std::pair<const char*, const char*> names[] = {
            {"text", "DruckText"},       {"frei", "DruckTextFrei"},         {"box", "DruckFliesstextBox"},
            {"linie", "DruckLinie"},     {"trennlinie", "DruckTrennlinie"}, {"rechteck", "DruckRechteck"},
            {"zeile", "DruckZeile"},     {"tabelle", "TabellenZeile"},      {"def", "DruckSpalteDef"},
            {"spalte", "DruckSpalte"},   {"dokument", "ErstelleDokument"},  {"raender", "Laufdatenbereich"},
            {"merke", "ErstellePuffer"}, {"drucke", "DruckPuffer"},
        };
        std::string xml;
        for (const auto& [element, klasse] : names) {
            xml += std::string("<registrierklasse elementname='") + element + "' klassenname='XMLHaru" + klasse + "'/>";
        }
        xml += "<fixierungen><globalevariablen>" + variable("a", "A") + variable("b", "B") + variable("c", "C") +
               variable("d", "D") + variable("e", "E") + variable("f", "F") + "</globalevariablen>" +
               "<ausgabe vorlageRef='einmal'>" + variables + "</ausgabe></fixierungen>";
        describe(xml + "<formatvorlagen><vorlage id='einmal'>" + elements + "</vorlage>" + vorlagen +
                 "</formatvorlagen><laufdaten>" + laufdaten + "</laufdaten>");
        // What describe logs is dropped, so log then holds what printing says, and after several
        // calls of run what the latest one said.
        log.clear();
    }

    PdfDocument run(const std::string& elements, const std::string& variables = "") {
        describePdf(elements, variables);
        return PdfDocument(pdf());
    }

    // The value goes into the XML as it stands and must hold no apostrophe, ampersand or less-than
    // sign.
    static std::string variable(const std::string& name, const std::string& value) {
        return "<variable varname='" + name + "' varstringwert='" + value + "'/>";
    }

    // inhalt names a variable and is not the text itself: text("a") prints "A". breite is set
    // here, and XML forbids giving an attribute twice, so attributes must not set it again.
    static std::string text(const std::string& inhalt, const std::string& attributes = "") {
        return "<text inhalt='" + inhalt + "' breite='50' " + attributes + "/>";
    }

    static testing::Matcher<PdfDocument::Word> IsAt(int page, double x, double y) { return IsWordAt(page, x, y, 8); }
};

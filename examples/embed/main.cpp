/*
 * Prints a case with a single field by a page description read from standard input and writes the
 * document to standard output, keeping all its data in memory. The data provider is set before the
 * library is asked to print, and the result of that request becomes the exit code.
 */
#include <iostream>

#include "host/ruduzaziz/FeldFormat.h"
#include "host/ruduzaziz/InMemoryDatenService.h"
#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/vemoutil/VEmOMemoryBuffer.h"
#include "print/PrintInit.h"

int main() {
    auto daten = std::make_shared<vemo::service::UfaVzDaten>();
    daten->seitenbeschreibung.emplace(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    daten->felder["0100201"].feldFormat = std::make_shared<FeldFormatString>(-1, "", 'C');
    vemo::service::setDatenServiceProvider(
        [daten](auto&, auto&) { return std::make_unique<vemo::service::InMemoryDatenService>(daten); });

    vemo::data::VEmOErklSteuerFall fall({"9143011310010", Unterfallart(10), Veranlagungszeitraum::ofJahr(2010)});
    fall.addFeldWert(FeldSchluessel("0100201"), "Mustermann");

    const std::unique_ptr<IPrintAPI> api(init_redaverar());
    VEmOMemoryBuffer pdf;
    const auto result = api->createArtefacts(fall, {{.outputBuffer = &pdf}}, nullptr, nullptr);
    finalize_redaverar();
    std::cout << pdf.getBytes();
    return result;
}

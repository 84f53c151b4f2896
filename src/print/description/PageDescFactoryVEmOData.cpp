#include "print/description/PageDescFactoryVEmOData.h"

#include "host/ruduzaziz/VEmOSteuerFall.h"
#include "host/ruduzaziz/VEmOUfaVzDatenService.h"
#include "print/util/Log.h"

bool PageDescFactoryVEmOData::loadPageDesc(VEmOString& text) {
    PRINT_TRACE("PageDescFactoryVEmOData::loadPageDesc");
    const Unterfallart& ufa = steuerfall_->getUnterfallart();
    const Veranlagungszeitraum& vz = steuerfall_->getVeranlagungszeitraum();
    const auto service = vemo::service::getUfaVzDatenService(ufa, vz);
    if (!service) {
        PRINT_ERROR(
            "Die Kombination von Unterfallart=>%s< und Veranlagungszeitraum >%s< ist fehlerhaft -Ausdruck wird "
            "abgebrochen",
            ufa.getName(), vz.getText());
        return false;
    }
    PRINT_INFO("Lade Seitenbeschreibung fuer UFA >%s< und VZ >%s< ueber VEmOUfaVzDatenService...", ufa.getName(),
               vz.getText());
    if (!service->getSeitenbeschreibung(text)) {
        PRINT_ERROR("Konnte Seitenbeschreibung fuer UFA >%s< und VZ >%s< nicht ueber VEmOUfaVzDatenService laden!",
                    ufa.getName(), vz.getText());
        return false;
    }
    return true;
}

bool PageDescFactoryVEmOData::loadCustomConfiguration(VEmOString& /*text*/) {
    PRINT_TRACE("PageDescFactoryVEmOData::loadCustomConfiguration");
    return false;
}

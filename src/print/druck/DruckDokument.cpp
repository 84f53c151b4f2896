#include "print/druck/DruckDokument.h"

bool DruckDokument::add(ZeigerHandler<DruckElement> element) {
    elemente_.push_back(std::move(element));
    return true;
}

void DruckDokument::setRand(DruckPosition links, DruckPosition rechts, DruckPosition oben, DruckPosition unten) {
    rand_ = {links, rechts, oben, unten};
}

DruckDokument::Rand DruckDokument::getRand(bool gespiegelt) const {
    return gespiegelt ? Rand{rand_.rechts, rand_.links, rand_.oben, rand_.unten} : rand_;
}

const DruckLesezeichen* DruckDokument::addLesezeichen(const char* name, const DruckElement* element) {
    return addLesezeichen(nullptr, name, element);
}

const DruckLesezeichen* DruckDokument::addLesezeichen(const DruckLesezeichen* parent, const char* name,
                                                      const DruckElement* element) {
    if (!name || !element) {
        return nullptr;
    }
    return lesezeichen_.emplace_back(makeZeiger<DruckLesezeichen>(name, element, parent)).get();
}

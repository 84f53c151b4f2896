#include "print/druck/DruckContainer.h"

bool DruckContainer::add(ZeigerHandler<DruckElement> element) {
    if (!element) {
        return false;
    }
    elemente_.push_back(std::move(element));
    return true;
}

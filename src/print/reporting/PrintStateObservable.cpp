/*
 * Keeps a list of distinct, non-null listeners and calls them one after another, all with the same
 * event object.
 */
#include "print/reporting/PrintStateObservable.h"

#include <algorithm>

#include "print/util/Log.h"

namespace vemo::print::reporting::observable {
namespace {

bool isGiven(const PrintStateObservable::Listener& listener) {
    if (!listener) {
        PRINT_ERROR("PrintStateListener ist NULL - abbruch");
    }
    return !listener.isNull();
}

}  // namespace

bool PrintStateObservable::addPrintStateListener(const Listener& listener) {
    if (!isGiven(listener)) {
        return false;
    }
    // Compares the held pointers, so two listener objects around the same observer are both
    // accepted.
    if (std::ranges::find(listeners_, listener) != listeners_.end()) {
        PRINT_ERROR("Ein PrintStateListener kann nicht mehrfach am gleichen Objekt registriert werden - abbruch");
        return false;
    }
    listeners_.push_back(listener);
    PRINT_DEBUG("PrintStateListener registriert!");
    return true;
}

bool PrintStateObservable::removePrintStateListener(const Listener& listener) {
    if (!isGiven(listener)) {
        return false;
    }
    // Removes at most one entry, since addPrintStateListener admits no duplicates.
    if (std::erase(listeners_, listener) == 0) {
        PRINT_ERROR("Zu entfernender PrintStateListener ist nicht registriert");
        return false;
    }
    PRINT_DEBUG("PrintStateListener entfernt!");
    return true;
}

void PrintStateObservable::firePrintStateChanged(DruckStatusBeobachter::druckphase_t phase, std::string_view text,
                                                 int percent) const {
    PRINT_TRACE("PrintStateObservable::firePrintStateChanged");
    firePrintStateChanged(makeIntrusive<event::PrintStateEvent>(phase, text, percent));
}

void PrintStateObservable::firePrintStateChanged(const BaseIntrusivePtr<event::PrintStateEvent>& event) const {
    PRINT_TRACE("PrintStateObservable::firePrintStateChanged");
    // A listener may add or remove listeners during its call, which would invalidate iterators
    // into listeners_. The copy also holds a reference to each listener, so one removed on the way
    // stays alive and still gets this event; one added hears only the next.
    const std::vector<Listener> held = listeners_;
    for (const Listener& listener : held) {
        listener->printStateChanged(event.get());
    }
}

}  // namespace vemo::print::reporting::observable

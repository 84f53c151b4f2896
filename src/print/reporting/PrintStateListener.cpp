/*
 * Hands progress events on to the host's observer, and keeps a missing observer, a missing event
 * or an exception from disturbing the code that reports progress.
 */
#include "print/reporting/PrintStateListener.h"

#include <exception>

#include "print/util/Log.h"

namespace vemo::print::reporting::listener {

void PrintStateListenerImpl::printStateChanged(event::PrintStateEvent* event) {
    PRINT_TRACE("PrintStateListenerImpl::printStateChanged");
    if (!printAPIBeobachter_ || !event) {
        PRINT_ERROR("%s ist NULL - wird ignoriert", printAPIBeobachter_ ? "Event" : "printAPIBeobachter");
        PRINT_TRACE_OMIT_END();
        return;
    }
    // Without the catch-all below, one failing observer would end the loop in
    // firePrintStateChanged, and the listeners after it would hear nothing.
    try {
        printAPIBeobachter_->druckStatusGeaendert(event->getDruckPhase(), event->getBeschreibung(),
                                                  event->getProzentFertig());
    } catch (const std::exception& e) {
        PRINT_ERROR("Exception bei der Benachrichtigung eines Listeners - wird ignoriert. Fehlermeldung: %s", e.what());
    } catch (...) {
        PRINT_ERROR("Exception bei der Benachrichtigung eines Listeners - wird ignoriert");
    }
}

}  // namespace vemo::print::reporting::listener

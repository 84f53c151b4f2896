// Sends progress reports to its listeners, in the order in which they were added.
#pragma once

#include <vector>

#include "print/reporting/PrintStateListener.h"
#include "print/util/BaseIntrusivePtr.h"

namespace vemo::print::reporting::observable {

class PrintStateObservable : public BaseObject {
public:
    using Listener = BaseIntrusivePtr<listener::PrintStateListener>;

    /// False for null and for a listener that is registered already.
    bool addPrintStateListener(const Listener& listener);
    /// False for null and for a listener that is not registered.
    bool removePrintStateListener(const Listener& listener);

    /// An exception of a listener reaches the caller, and the remaining listeners hear nothing.
    void firePrintStateChanged(DruckStatusBeobachter::druckphase_t phase, std::string_view text, int percent) const;
    void firePrintStateChanged(const BaseIntrusivePtr<event::PrintStateEvent>& event) const;

private:
    std::vector<Listener> listeners_;
};

}  // namespace vemo::print::reporting::observable

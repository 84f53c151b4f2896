// Progress reports, and those who listen to them.
#pragma once

#include "print/reporting/DruckStatusBeobachter.h"
#include "print/util/BaseObject.h"

namespace vemo::print::reporting::event {

class PrintStateEvent : public BaseObject {
public:
    PrintStateEvent(DruckStatusBeobachter::druckphase_t druckPhase, std::string_view beschreibung, int prozentFertig)
        : druckPhase_(druckPhase),
          beschreibung_(beschreibung),
          prozentFertig_(static_cast<std::int16_t>(prozentFertig)) {}

    DruckStatusBeobachter::druckphase_t getDruckPhase() const { return druckPhase_; }
    const VEmOString& getBeschreibung() const { return beschreibung_; }
    std::int16_t getProzentFertig() const { return prozentFertig_; }

private:
    DruckStatusBeobachter::druckphase_t druckPhase_;
    VEmOString beschreibung_;
    std::int16_t prozentFertig_;
};

}  // namespace vemo::print::reporting::event

namespace vemo::print::reporting::listener {

class PrintStateListener : public BaseObject {
public:
    virtual void printStateChanged(event::PrintStateEvent* event) = 0;
};

/// Passes the reports on to the host's observer, which it does not own, and swallows what that throws.
class PrintStateListenerImpl : public PrintStateListener {
public:
    explicit PrintStateListenerImpl(DruckStatusBeobachter* printAPIBeobachter)
        : printAPIBeobachter_(printAPIBeobachter) {}

    void printStateChanged(event::PrintStateEvent* event) override;

private:
    DruckStatusBeobachter* printAPIBeobachter_;
};

}  // namespace vemo::print::reporting::listener

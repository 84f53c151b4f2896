/*
 * Raises, for one template instance, the virtual event of IteratorAttendant that fits it.
 * beginInstance and endInstance each build a short-lived Dispatch that differs only in its mode.
 * Dispatch first sorts by instance type; a MAP instance is then sorted by the tag of its XML
 * element, through GROUP_EVENTS or, when no row matches, as an index block. All paths end in
 * raise, where the mode picks the begin or the end method. Instances that do not fit their
 * template end in an exception, whereas a field whose data cannot be converted is logged and
 * passed over.
 */
#include "print/formatting/attendant/IteratorAttendant.h"

#include "print/data/DataItemDataField.h"
#include "print/description/xml/XDIndexierterBlock.h"
#include "print/description/xml/XDTagId.h"
#include "print/formatting/templates/indexed/FormatTemplateInstanceField.h"
#include "print/util/PrintException.h"

namespace {

using namespace vemo::print::formatting::templates::indexed;
using vemo::print::description::xml::XDIndexierterBlock;

enum call_mode_t { BEGIN = 1, END = 2 };

/// The events of the groups that are not indexed.
struct GroupEvents {
    using Event = void (IteratorAttendant::*)(FormatState*, FormatTemplateInstanceGroupAbstract*);

    // Compared with the tag id of the element behind a MAP instance.
    std::uint32_t tagId;
    // Follows "begin" or "end" in the debug output, so it serves the log only and does not select
    // the method.
    const char* name;
    // Pointers to virtual methods: a call through them reaches the override of the actual
    // attendant, although the table names the base class.
    Event begin;
    Event end;
};

// An element whose tag has no row here is treated as an index block by raiseMapEvent, so a new
// unindexed group needs a row or its instances end in an exception there. TAG_BLOCK and
// TAG_STATISCHERBLOCK share one pair of events and one name.
constexpr GroupEvents GROUP_EVENTS[] = {
    {TAG_LAUFDATEN, "Iteration", &IteratorAttendant::beginIteration, &IteratorAttendant::endIteration},
    {TAG_BLOCK, "Block", &IteratorAttendant::beginBlock, &IteratorAttendant::endBlock},
    {TAG_STATISCHERBLOCK, "Block", &IteratorAttendant::beginBlock, &IteratorAttendant::endBlock},
    {TAG_VORLAGENTRIGGER, "Trigger", &IteratorAttendant::beginTrigger, &IteratorAttendant::endTrigger},
    {TAG_MEHRFACHANGABE, "Mehrfachangabe", &IteratorAttendant::beginMehrfachangabe,
     &IteratorAttendant::endMehrfachangabe},
};

/// Turns the begin or the end of one instance into its event.
class Dispatch {
public:
    // Keeps a reference and raw pointers without owning them; the object is meant to last for a
    // single call.
    Dispatch(IteratorAttendant& attendant, FormatState* state, FormatTemplateInstanceAbstract* instance,
             call_mode_t mode)
        : attendant_(attendant), state_(state), instance_(instance), mode_(mode) {}

    // Example: in END mode a MAP instance with the tag TAG_BLOCK goes to raiseMapEvent, matches
    // the second row of GROUP_EVENTS, is logged as "endBlock" and reaches the attendant's endBlock
    // with the state and the group.
    void callBeginEndInstance() const {
        PRINT_TRACE("callBeginEndInstance");
        switch (instance_->getType()) {
            case FormatTemplateInstanceAbstract::FIELD:
                return raiseFieldEvent();
            case FormatTemplateInstanceAbstract::MAP:
                return raiseMapEvent();
            case FormatTemplateInstanceAbstract::STATIC:
                // Static events take the instance as it is, so neither a cast nor a look at the
                // XML element is needed.
                return raise(&IteratorAttendant::beginStaticField, &IteratorAttendant::endStaticField, instance_);
            case FormatTemplateInstanceAbstract::STATIC_INDEXED:
                return raise(&IteratorAttendant::beginIndexedStaticField, &IteratorAttendant::endIndexedStaticField,
                             instance_);
            default:
                PRINT_THROW(IllegalStateException, "Nicht unterstuetzter Template-Instanz-Typ: %u - Abbruch",
                            instance_->getType());
        }
    }

private:
    // Both methods must have the same signature, since they share the parameter Event. The state
    // always goes first and the remaining arguments follow in the order given; a pointer to a
    // derived instance converts to the base type that the event declares.
    template <class Event, class... Arguments>
    void raise(Event begin, Event end, const Arguments&... arguments) const {
        (attendant_.*(mode_ == BEGIN ? begin : end))(state_, arguments...);
    }

    void announce(const char* event) const {
        PRINT_DEBUG("Aufruf von %s%s fuer Instanz mit ID=\"%s\"...", mode_ == BEGIN ? "begin" : "end", event,
                    instance_->getId());
    }

    // The conversion runs for the begin and again for the end, so each event gets the result of
    // its own conversion.
    void raiseFieldEvent() const {
        auto* field = dynamic_cast<FormatTemplateInstanceField*>(instance_);
        if (!field) {
            PRINT_THROW(IllegalStateException,
                        "Feld-Template enthaelt eine Nicht-Feldinstanz. Instanz-ID=\"%s\" - Abbruch",
                        instance_->getId());
        }
        // Holds the data field while the event runs and gives up its reference on return, which is
        // why an attendant must not keep the pointer.
        BaseIntrusivePtr<DataField> dataField;
        // A failed conversion skips the event without an exception, and the run goes on. An
        // attendant therefore cannot count on seeing an event for every field instance.
        if (!DataItemDataFieldFactory().createDataField(field->getDataItem(), dataField)) {
            PRINT_ERROR("Kann Datenfeld mit ID >%s< nicht konvertieren.", field->getId());
            return;
        }
        // Fields are logged at their begin only, while groups are logged at both ends.
        if (mode_ == BEGIN) {
            announce("Field");
        }
        raise(&IteratorAttendant::beginField, &IteratorAttendant::endField, field, dataField.get());
    }

    // The instance type MAP covers both plain groups and index blocks, so the tag of the XML
    // element has to decide between them.
    void raiseMapEvent() const {
        const XDBase& element = *instance_->getTemplate()->getXMLConfigObject();
        for (const GroupEvents& events : GROUP_EVENTS) {
            if (events.tagId == element.getTagId()) {
                return raiseGroupEvent(events);
            }
        }
        raiseIndexEvent(element);
    }

    // The cast is checked before the log entry, so an announced event is one that is really
    // raised.
    void raiseGroupEvent(const GroupEvents& events) const {
        auto* group = instance_->asGroup();
        if (!group) {
            PRINT_THROW(IllegalStateException,
                        "Block-Template enthaelt keine Instanz vom Typ Block. Instanz-ID=\"%s\" - Abbruch",
                        instance_->getId());
        }
        announce(events.name);
        raise(events.begin, events.end, group);
    }

    // Two things must agree before an event is raised: the instance has to be an index map, which
    // supplies the key, and the element an XDIndexierterBlock, which supplies the wrapped tag.
    void raiseIndexEvent(const XDBase& element) const {
        auto* view = dynamic_cast<FormatTemplateInstanceIndexMapAbstract*>(instance_);
        if (!view) {
            PRINT_THROW(IllegalStateException,
                        "Index-Template enthaelt keine Instanz vom Typ IndexMap. Instanz-ID=\"%s\" - Abbruch",
                        instance_->getId());
        }
        const auto* block = dynamic_cast<const XDIndexierterBlock*>(&element);
        if (!block) {
            PRINT_THROW(IllegalStateException,
                        "Inkonsistenter Zustand - indexiertes Template verweist nicht auf ein entsprechendes "
                        "XML-Element. XML-Tag-Id: %u - Abbruch.",
                        element.getTagId());
        }
        const _index_key_value_t& key = view->getIndexKey();
        // The wrapped tag selects the event, not the element's own tag, which serves only the
        // table search and the error text.
        switch (block->getWrappedTagId()) {
            case TAG_VORDRUCK:
                return raise(&IteratorAttendant::beginPrintout, &IteratorAttendant::endPrintout, view,
                             key.unsignedValue);
            case TAG_UNTERSACHBEREICH:
                return raise(&IteratorAttendant::beginSubArea, &IteratorAttendant::endSubArea, view, key.unsignedValue);
            // Both tags read the key as a signed number, unlike printouts and sub-areas, which
            // take the unsigned value.
            case TAG_MZI:
            case TAG_MEHRFACHBLOCK:
                return raise(&IteratorAttendant::beginMultiBlock, &IteratorAttendant::endMultiBlock, view,
                             key.intValue);
            case TAG_INDEXIERTERBLOCK:
                // The whole key is handed on here, so the attendant depends on its type to know
                // which value to read. The range test relies on the order of the enumerators: a
                // type placed between BASIC_TYPE_STRING and BASIC_TYPE_UNSIGNED would be accepted
                // without further change.
                if (key.type < BASIC_TYPE_STRING || key.type > BASIC_TYPE_UNSIGNED) {
                    PRINT_THROW(IllegalArgumentException, "Unbekannter Schluesseltyp %u - Abbruch", key.type);
                }
                return raise(&IteratorAttendant::beginIndexedBlock, &IteratorAttendant::endIndexedBlock, view, key);
            default:
                PRINT_THROW(IllegalArgumentException, "Unbekanntes Element mit Tag-ID=%u - Abbruch",
                            block->getWrappedTagId());
        }
    }

    IteratorAttendant& attendant_;
    FormatState* state_;
    FormatTemplateInstanceAbstract* instance_;
    call_mode_t mode_;
};

}  // namespace

void IteratorAttendant::beginInstance(FormatState* state, FormatTemplateInstanceAbstract* instance) {
    PRINT_TRACE("IteratorAttendant::beginInstance");
    Dispatch(*this, state, instance, BEGIN).callBeginEndInstance();
}

void IteratorAttendant::endInstance(FormatState* state, FormatTemplateInstanceAbstract* instance) {
    PRINT_TRACE("IteratorAttendant::endInstance");
    Dispatch(*this, state, instance, END).callBeginEndInstance();
}

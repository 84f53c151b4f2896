#pragma once

#include "print/formatting/templates/indexed/IndexKey.h"
#include "print/util/XMLConfigComponent.h"

class DataField;
class FormatState;

namespace vemo::print::formatting::templates::indexed {
class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceField;
class FormatTemplateInstanceGroupAbstract;
}  // namespace vemo::print::formatting::templates::indexed

/// Observes the rendering of the template tree; the hook through which the business logic publishes variables.
///
/// A page description names its attendants in "beobachter" elements. A subclass overrides the events that it needs.
/// Events come in nesting order, and during both events of an element the local scope is that element's own context.
/// What a begin event sets there reaches the element's output node; what an end event sets does not. An exception
/// thrown by an event ends the run.
class IteratorAttendant : public XMLConfigComponent {
public:
    // So that subclasses can write the events' parameters without the namespace.
    using FormatTemplateInstanceAbstract = vemo::print::formatting::templates::indexed::FormatTemplateInstanceAbstract;
    using FormatTemplateInstanceField = vemo::print::formatting::templates::indexed::FormatTemplateInstanceField;
    using FormatTemplateInstanceGroupAbstract =
        vemo::print::formatting::templates::indexed::FormatTemplateInstanceGroupAbstract;
    using index_key_t = vemo::print::formatting::templates::indexed::_index_key_value_t;

    /// The renderer's two calls. Each raises the event that belongs to the instance's element.
    void beginInstance(FormatState* state, FormatTemplateInstanceAbstract* instance);
    void endInstance(FormatState* state, FormatTemplateInstanceAbstract* instance);

    /// "laufdaten"
    virtual void beginIteration(FormatState*, FormatTemplateInstanceGroupAbstract*) {}
    virtual void endIteration(FormatState*, FormatTemplateInstanceGroupAbstract*) {}

    /// "block", "mehrspaltenbereich", "ueberschriftenfolge", "statischerblock" and "aufzaehlung"
    virtual void beginBlock(FormatState*, FormatTemplateInstanceGroupAbstract*) {}
    virtual void endBlock(FormatState*, FormatTemplateInstanceGroupAbstract*) {}

    /// "feld", "angabe" and the members of a "feldmenge". The DataField is valid during the call only.
    virtual void beginField(FormatState*, FormatTemplateInstanceField*, DataField*) {}
    virtual void endField(FormatState*, FormatTemplateInstanceField*, DataField*) {}

    /// "statischerinhalt", "ueberschrift" and "text"
    virtual void beginStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}
    virtual void endStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}

    /// "statischerinhaltmzi"
    virtual void beginIndexedStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}
    virtual void endIndexedStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}

    /// "vordruck". Like every indexed block it raises one pair of events for each index value in the data.
    virtual void beginPrintout(FormatState*, FormatTemplateInstanceGroupAbstract*, std::uint32_t /*number*/) {}
    virtual void endPrintout(FormatState*, FormatTemplateInstanceGroupAbstract*, std::uint32_t /*number*/) {}

    /// "untersachbereich"
    virtual void beginSubArea(FormatState*, FormatTemplateInstanceGroupAbstract*, std::uint32_t /*number*/) {}
    virtual void endSubArea(FormatState*, FormatTemplateInstanceGroupAbstract*, std::uint32_t /*number*/) {}

    /// "mzi" and "mehrfachblock"
    virtual void beginMultiBlock(FormatState*, FormatTemplateInstanceGroupAbstract*, std::int32_t /*mzi*/) {}
    virtual void endMultiBlock(FormatState*, FormatTemplateInstanceGroupAbstract*, std::int32_t /*mzi*/) {}

    /// "indexierterblock"
    virtual void beginIndexedBlock(FormatState*, FormatTemplateInstanceGroupAbstract*, const index_key_t&) {}
    virtual void endIndexedBlock(FormatState*, FormatTemplateInstanceGroupAbstract*, const index_key_t&) {}

    /// "vorlagentrigger"
    virtual void beginTrigger(FormatState*, FormatTemplateInstanceGroupAbstract*) {}
    virtual void endTrigger(FormatState*, FormatTemplateInstanceGroupAbstract*) {}

    /// "mehrfachangabe"
    virtual void beginMehrfachangabe(FormatState*, FormatTemplateInstanceGroupAbstract*) {}
    virtual void endMehrfachangabe(FormatState*, FormatTemplateInstanceGroupAbstract*) {}
};

#pragma once

#include "print/description/xml/XDBase.h"
#include "print/util/SimplyTypedMap.h"

class FormatEngineState;

/// An element below <fixierungen>: it runs once for each document, before the data items are iterated, and declares
/// variables or places static output. The element is cached, so whatever belongs to a run is kept in the state.
class FormatFixation : public XDBase {
public:
    using XDBase::XDBase;

    other_attributes_t otherAttributes() const override { return other_attributes_t::VARIABLES; }

    /// The two bracket the fixation's output; finalize leaves the context stack as evaluate found it.
    virtual void evaluate(FormatEngineState* state) const = 0;
    virtual void finalize(FormatEngineState* state) const = 0;

    virtual bool hasToBeRendered() const = 0;
    /// The attribute "vorlageRef".
    const VEmOString& getFormatId() const { return formatId_.get(); }

protected:
    bool hasFormatId() const { return formatId_.isSet(); }

    /// The element's attributes and variable declarations, with references resolved from the state's top context.
    BaseIntrusivePtr<SimplyTypedMap> readVariables(const FormatEngineState& state) const;

private:
    StringAttribute formatId_{*this, "vorlageRef"};
};

#include "print/formatting/OutputContext.h"

#include <ostream>

OutputContext::OutputContext(const FormatContext& context)
    : VariableScope(makeIntrusive<SimplyTypedMap>(*context.getVariableMap())),
      name_(context.getName()),
      contextId_(context.getContextId()) {}

std::ostream& OutputContext::dump(std::ostream& os) const {
    FormatContext snapshot(name_, contextId_, nullptr);
    snapshot.addModifyEntries(getVariableMap());
    return dumpHeader(os, "OutputContext") << "dump of embedded FormatContext: >>" << snapshot << "<<\n";
}

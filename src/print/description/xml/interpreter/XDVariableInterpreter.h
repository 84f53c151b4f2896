#pragma once

#include <cstdint>
#include <map>

#include "print/util/SimplyTypedMap.h"

class StringFormatMap;
class XMLConfigObject;

/// Reads the variables that are declared below a page-description element, or by the element itself, into a new map
/// of texts. A faulty declaration is logged and skipped; of two for one name the later wins.
///
/// With `withAttributes` the element's attributes become variables too. They win over declarations.
class XDVariableInterpreter : public BaseObject {
public:
    using IndexedVariables = std::map<std::int32_t, BaseIntrusivePtr<SimplyTypedMap>>;

    /// The values keep their "${name}". Unless `quiet`, a child that is no declaration is logged.
    BaseIntrusivePtr<SimplyTypedMap> getVariables(const XMLConfigObject& element, bool withAttributes,
                                                  bool quiet) const;

    /// Resolves the declared values, but not the attributes, from `lookup` alone: the declarations do not see each
    /// other. A value that cannot be resolved is logged and kept as written. A null lookup resolves nothing.
    BaseIntrusivePtr<SimplyTypedMap> getVariablesWithSubstitutation(const XMLConfigObject& element,
                                                                    const StringFormatMap* lookup,
                                                                    bool withAttributes) const;

    /// Stores the variables of each "index" child under its "wert". Other entries of `result` stay.
    void getIndexedVariables(const XMLConfigObject& element, IndexedVariables& result, bool withAttributes) const;
    void getIndexedVariablesWithSubstitution(const XMLConfigObject& element, IndexedVariables& result,
                                             const StringFormatMap* lookup, bool withAttributes) const;
};

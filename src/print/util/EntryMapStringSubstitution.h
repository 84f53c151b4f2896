#pragma once

#include "print/util/StringFormat.h"

class EntryMap;

/// Resolves the references in all text variables of a map.
class EntryMapStringSubstitution : public BaseObject {
public:
    /// Walks the variables in name order. A reference is resolved from the variables that this call has already
    /// changed or, failing that, from `lookup`. Each reference that has a value is filled in, also where another of the
    /// same text has none: that one stays as written, for a later call that knows it, and makes the result false. The
    /// map changes only at the end, so `lookup` may be a view of it.
    bool substituteVariables(EntryMap& entries, const StringFormatMap* lookup, bool stopAtFirstFailure) const;

private:
    StringFormat format_;
};

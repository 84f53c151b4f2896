// The tables from index value to variable set, by which static content differs from one row to the next.
#pragma once

#include <map>

#include "print/formatting/templates/indexed/IndexKey.h"
#include "print/util/SimplyTypedMap.h"

class XDBase;

namespace vemo::print::formatting::templates::indexed {

class IndexedVariablesAbstract : public BaseObject {
public:
    /// False when the table has no set for the key's value, or the value is of another type.
    virtual bool getVariablesForKey(const _index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& variables) const = 0;

    /// Fills the table from the "index" children of the element.
    virtual void readVariables(const XDBase& element) = 0;
};

class IndexedVariablesInt : public IndexedVariablesAbstract {
public:
    bool getVariablesForKey(const _index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& variables) const override;
    void readVariables(const XDBase& element) override;

private:
    std::map<std::int32_t, BaseIntrusivePtr<SimplyTypedMap>> variables_;
};

}  // namespace vemo::print::formatting::templates::indexed

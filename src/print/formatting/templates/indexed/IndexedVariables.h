// The tables from index value to variable set, by which static content differs from one row to the next.
#pragma once

#include <map>

#include "print/formatting/templates/indexed/IndexKey.h"
#include "print/util/SimplyTypedMap.h"
#include "print/util/VemoHashmap.h"

class XDBase;

namespace vemo::print::formatting::templates::indexed {

class IndexedVariablesAbstract : public BaseObject {
public:
    /// False when the table has no set for the key's value, or the value is of another type.
    virtual bool getVariablesForKey(const _index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& variables) const = 0;

    /// Fills the table from the "index" children of the element.
    virtual void readVariables(const XDBase& element) = 0;
};

template <class T>
class IndexedVariables : public IndexedVariablesAbstract {
public:
    using Table = std::map<T, BaseIntrusivePtr<SimplyTypedMap>>;

    /// The set itself, not a copy.
    bool getVariables(const T& value, BaseIntrusivePtr<SimplyTypedMap>& variables) const {
        return common::lookup(variables_, value, variables);
    }
    void setVariables(Table variables) { variables_ = std::move(variables); }

protected:
    Table variables_;
};

class IndexedVariablesInt : public IndexedVariables<std::int32_t> {
public:
    bool getVariablesForKey(const _index_key_t& key, BaseIntrusivePtr<SimplyTypedMap>& variables) const override;
    void readVariables(const XDBase& element) override;
};

}  // namespace vemo::print::formatting::templates::indexed

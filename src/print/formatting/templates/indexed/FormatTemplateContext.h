#pragma once

#include "print/formatting/templates/indexed/FormatTemplateInstanceAbstract.h"
#include "print/util/VemoHashmap.h"

class FormatEngineState;

namespace vemo::print::formatting::templates::indexed {

/// The index values in effect while the children of indexed blocks are rendered: one for each index name.
class FormatTemplateIndexStack : public BaseObject {
public:
    /// Throws IllegalStateException when the name is in effect already.
    void addIndex(const _index_key_t& key);
    bool getIndex(std::string_view name, _index_key_t& key) const { return common::lookup(keys_, name, key); }
    void removeIndex(const VEmOString& name) { keys_.erase(name); }

private:
    common::VemoHashmap<VEmOString, _index_key_t> keys_;
};

/// What the templates keep for one run: the top-level instances, and with them all others, and the index table.
class FormatTemplateContext : public BaseObject {
public:
    /// Throws IllegalArgumentException when the instance's template has a top-level instance already.
    void addInstance(const InstancePtr& instance);

    bool getInstance(const FormatTemplateAbstract* formatTemplate, InstancePtr& instance) const {
        return common::lookup(instances_, formatTemplate, instance);
    }

    FormatTemplateIndexStack& getIndexStack() { return indexStack_; }

    /// Tells the run of an item that is filed at the place of an earlier one; the state must outlive this.
    void setState(FormatEngineState* state) { state_ = state; }
    void noteSecondValue(const BaseIntrusivePtr<AbstractDataItem>& first,
                         const BaseIntrusivePtr<AbstractDataItem>& second) const;

private:
    FormatEngineState* state_ = nullptr;
    InstancesByTemplate instances_;
    FormatTemplateIndexStack indexStack_;
};

}  // namespace vemo::print::formatting::templates::indexed

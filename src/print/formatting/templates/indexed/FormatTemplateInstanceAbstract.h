// Templates say what a page description can print; their instances record what the data of one run filled in.
#pragma once

#include <map>

#include "print/formatting/templates/indexed/FormatTemplateAbstract.h"
#include "print/formatting/templates/indexed/FormatTemplateIndexFeature.h"
#include "print/formatting/templates/indexed/IndexKey.h"

class AbstractDataItem;

namespace vemo::print::formatting::templates::indexed {

class FormatTemplateInstanceAbstract;
class FormatTemplateInstanceGroupAbstract;

using InstancePtr = BaseIntrusivePtr<FormatTemplateInstanceAbstract>;

/// An instance is filed under the template that made it and not under its id, which siblings may share.
using InstancesByTemplate = std::map<const FormatTemplateAbstract*, InstancePtr, std::less<>,
                                     util::PoolMapAllocator<const FormatTemplateAbstract*, InstancePtr>>;

class FormatTemplateInstanceAbstract : public BaseObject {
public:
    enum instance_type_t : std::uint32_t { FIELD = 1, MAP = 2, GROUP_INDEXED = 3, STATIC = 4, STATIC_INDEXED = 5 };

    instance_type_t getType() const { return type_; }

    /// For a field the id of its data item, otherwise that of the template.
    const VEmOString& getId() const { return id_; }
    const FormatTemplateAbstract* getTemplate() const { return template_; }

    /// Null for a leaf. Every item asks at every level, for which a dynamic_cast is too slow.
    virtual FormatTemplateInstanceGroupAbstract* asGroup() { return nullptr; }

    /// Files the child, which was made for the item. An instance without data ignores it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the child
    virtual void addInstance(InstancePtr /*child*/, const AbstractDataItem& /*item*/) {}

    /// The variables with which the instance is rendered.
    virtual const SimplyTypedMap& getVariableAssignments() const { return template_->getVariableAssignments(); }

protected:
    /// The template tree outlives the instances.
    FormatTemplateInstanceAbstract(instance_type_t type, std::string_view id,
                                   const FormatTemplateAbstract* formatTemplate)
        : type_(type), id_(id), template_(formatTemplate) {}

private:
    instance_type_t type_;
    VEmOString id_;
    const FormatTemplateAbstract* template_;
};

/// An instance that holds other instances.
class FormatTemplateInstanceGroupAbstract : public FormatTemplateInstanceAbstract {
public:
    FormatTemplateInstanceGroupAbstract* asGroup() final { return this; }
    void addInstance(InstancePtr child, const AbstractDataItem& item) override = 0;

    /// The child that was made by the given template; false, with `child` unchanged, when there is none.
    virtual bool getInstance(const FormatTemplateAbstract* childTemplate, InstancePtr& child) const = 0;

protected:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

/// A group that shows children which are kept elsewhere.
class FormatTemplateInstanceMapAbstract : public FormatTemplateInstanceGroupAbstract {
protected:
    FormatTemplateInstanceMapAbstract(std::string_view id, const FormatTemplateAbstract* formatTemplate)
        : FormatTemplateInstanceGroupAbstract(MAP, id, formatTemplate) {}
};

/// The children of an indexed block that belong to one index value.
class FormatTemplateInstanceIndexMapAbstract : public FormatTemplateInstanceMapAbstract {
public:
    virtual const FormatTemplateIndexFeature& getIndexFeature() const = 0;
    virtual const _index_key_value_t& getIndexKey() const = 0;

protected:
    using FormatTemplateInstanceMapAbstract::FormatTemplateInstanceMapAbstract;
};

}  // namespace vemo::print::formatting::templates::indexed

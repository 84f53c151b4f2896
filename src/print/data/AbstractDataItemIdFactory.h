#pragma once

#include <cstdint>
#include <vector>

#include "print/data/DataId.h"
#include "print/util/BaseIntrusivePtr.h"
#include "print/util/PrintUtil.h"

namespace vemo::common {
class VemoTypedMap;
}

/// Builds the id of a data item from some of its properties, the id features, and reads them back out of an id.
/// The text of an id is the values of the features, joined by the separator: "0100201@1@2".
class AbstractDataItemIdFactory : public BaseObject {
public:
    /// A feature of any other type is left out of every id.
    static bool isFeatureType(vemo_print_basic_type_id_t type) {
        return type == BASIC_TYPE_STRING || type == BASIC_TYPE_INTEGER || type == BASIC_TYPE_UNSIGNED;
    }

    void addDataItemIdFeature(std::string_view name, vemo_print_basic_type_id_t type);
    void setDataItemIdSeparator(std::string_view separator) { separator_ = separator; }

    /// False when a feature is not among the properties. Even then `id` is set, from the features that were found.
    bool createDataItemId(const vemo::common::VemoTypedMap& properties, BaseIntrusivePtr<DataItemId>& id) const;

    /// False, with `value` unchanged, when the id does not carry the feature, or not as a number where one is asked.
    bool getIdFeature(const DataItemId& id, std::string_view name, VEmOString& value) const;
    bool getIdFeature(const DataItemId& id, std::string_view name, std::int32_t& value) const;
    bool getIdFeature(const DataItemId& id, std::string_view name, std::uint32_t& value) const;

private:
    struct Feature {
        VEmOString name;
        vemo_print_basic_type_id_t type;
    };

    VEmOString separator_ = "@";
    std::vector<Feature> features_;
};

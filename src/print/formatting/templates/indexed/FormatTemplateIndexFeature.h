#pragma once

#include "print/util/BaseObject.h"
#include "print/util/PrintUtil.h"

/// The data item property by whose value an indexed block groups its items.
class FormatTemplateIndexFeature : public BaseObject {
public:
    FormatTemplateIndexFeature(std::string_view name, vemo_print_basic_type_id_t type) : name_(name), type_(type) {}

    const VEmOString& getName() const { return name_; }
    vemo_print_basic_type_id_t getType() const { return type_; }

private:
    VEmOString name_;
    vemo_print_basic_type_id_t type_;
};

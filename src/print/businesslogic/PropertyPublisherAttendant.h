#pragma once

#include "print/formatting/attendant/IteratorAttendant.h"
#include "print/util/ObjectFactory.h"

namespace vemo::print::businesslogic {

/// Publishes all properties of each field's data item, unformatted, as local variables. They keep their names
/// ("property.feld.wert") unless the parameter "exportModus" is "MAPPING", which shortens them ("feld.wert").
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    void beginIteration(FormatState* state, FormatTemplateInstanceGroupAbstract* instance) override;
    void beginField(FormatState* state, FormatTemplateInstanceField* instance, DataField* field) override;

    void initMapping();
    /// False, with `variable` unchanged, for a property that has no variable name.
    bool getExportSchluessel(std::string_view property, std::string_view& variable) const;

private:
    enum class ExportMode { PROPERTY_NAMES, MAPPING };

    ExportMode exportMode_ = ExportMode::PROPERTY_NAMES;
    vemo::common::VemoHashmap<std::string_view, std::string_view> exportMapping_;
};

using AllocatorPropertyPublisherAttendant = Allocator<PropertyPublisherAttendant>;

}  // namespace vemo::print::businesslogic

#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

class DataField;

namespace vemo::print::businesslogic::formatter {

/// What a formatter is given: the field, which it only points at, and the assessment year of the tax case.
class FieldContext {
public:
    explicit FieldContext(const DataField* dataField) : dataField_(dataField) {}

    const DataField* getDataField() const { return dataField_; }

    void setVZ(std::string_view vz) { vz_ = vz; }
    const VEmOString& getVZ() const { return vz_; }

private:
    const DataField* dataField_;
    VEmOString vz_;
};

/// Turns the stored value of a field into print text. A formatter has no state.
class Formatter : public BaseObject {
public:
    /// Returns the text for the field's line. `kzWert`, unless null, receives the text that stands beside the field's
    /// Kennzahl. A field whose format is of the wrong kind is logged and keeps its value.
    virtual VEmOString format(const FieldContext* context, VEmOString* kzWert) const = 0;

protected:
    static void store(VEmOString* kzWert, std::string_view text) {
        if (kzWert) {
            *kzWert = text;
        }
    }
};

}  // namespace vemo::print::businesslogic::formatter

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/vemoutil/VEmOString.h"
#include "print/util/BaseObject.h"

class FeldFormat;

/// A field of the tax case as attendants, conditions and formatters see it.
///
/// The fields of a print run are all DataItemDataFields. The getters of this class answer from what its setters were
/// given, and throw IllegalStateException for a value that was never set.
class DataField : public BaseObject {
public:
    DataField(std::string_view id, std::string_view text) : id_(id), text_(text) {}

    virtual const VEmOString& getId() const { return id_; }
    virtual std::uint32_t getLfdNrVordruck() const { return 1; }
    virtual std::uint32_t getUntersachbereich() const { return 0; }
    virtual const VEmOString& getText() const { return text_; }
    virtual const VEmOString& getWert() const;
    virtual const VEmOString& getSonderDruck() const;
    virtual const VEmOString& getSachbereich() const;
    virtual const VEmOString& getKennzahl() const;
    virtual std::int32_t getMzi() const;

    /// The field by its key and its entry, "0101001 (vordruck 1, mzi 1, untersachbereich 0)", for the log: a value is
    /// a taxpayer's data, and goes to DEBUG only.
    VEmOString describe() const;
    /// Null when the field has none.
    virtual std::shared_ptr<const FeldFormat> getFeldFormat() const = 0;

    virtual bool hasMzi() const { return mzi_.has_value(); }
    virtual bool hasSachbereich() const { return sachbereich_.has_value(); }
    virtual bool hasKennzahl() const { return kennzahl_.has_value(); }

    virtual void setMzi(std::int32_t mzi) { mzi_ = mzi; }
    void setWert(std::string_view wert) { wert_ = wert; }
    virtual void setSachbereich(std::string_view sachbereich) { sachbereich_ = sachbereich; }
    virtual void setKennzahl(std::string_view kennzahl) { kennzahl_ = kennzahl; }

    std::ostream& dump(std::ostream& os) const override;

protected:
    /// For a subclass that answers getId and getText itself.
    DataField() = default;

private:
    VEmOString id_;
    VEmOString text_;
    std::optional<std::int32_t> mzi_;
    std::optional<VEmOString> wert_;
    std::optional<VEmOString> sachbereich_;
    std::optional<VEmOString> kennzahl_;
};

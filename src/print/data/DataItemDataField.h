#pragma once

#include <utility>

#include "print/data/AbstractDataItem.h"
#include "print/data/DataField.h"

/// The DataField over a data item. Where the item lacks a property, its getter gives the empty text, 0 or null.
class DataItemDataField final : public DataField {
public:
    explicit DataItemDataField(BaseIntrusivePtr<AbstractDataItem> item) : item_(std::move(item)) {}

    const BaseIntrusivePtr<AbstractDataItem>& getDataItem() const { return item_; }

    const VEmOString& getId() const override { return getKennung(); }
    const VEmOString& getKennung() const;
    std::uint32_t getLfdNrVordruck() const override;
    std::uint32_t getUntersachbereich() const override;
    const VEmOString& getWert() const override;
    const VEmOString& getSonderDruck() const override;
    const VEmOString& getSachbereich() const override;
    const VEmOString& getKennzahl() const override;
    std::int32_t getMzi() const override;
    std::shared_ptr<const FeldFormat> getFeldFormat() const override;

    bool hasMzi() const override { return getMzi() > 0; }
    bool hasSachbereich() const override { return !getSachbereich().empty(); }
    bool hasKennzahl() const override { return !getKennzahl().empty(); }
    bool hasUntersachbereich() const { return getUntersachbereich() > 0; }

    /// These four throw UnsupportedOperationException.
    const VEmOString& getText() const override;
    void setMzi(std::int32_t mzi) override;
    void setSachbereich(std::string_view sachbereich) override;
    void setKennzahl(std::string_view kennzahl) override;

    std::ostream& dump(std::ostream& os) const override;

private:
    BaseIntrusivePtr<AbstractDataItem> item_;
};

class DataItemDataFieldFactory : public BaseObject {
public:
    /// False, with `field` emptied, for a null item.
    bool createDataField(const BaseIntrusivePtr<AbstractDataItem>& item, BaseIntrusivePtr<DataField>& field) const;
};

#include "print/data/DataItemDataField.h"

#include <ostream>

#include "host/vemoutil/StringUtil.h"
#include "print/data/FeldProperties.h"
#include "print/util/PrintException.h"

namespace {

const VEmOString& textOf(const AbstractDataItem* item, std::string_view name) {
    static const VEmOString empty;
    const VEmOString* text = item ? item->findProperty<VEmOString>(name) : nullptr;
    return text ? *text : empty;
}

template <class T>
T valueOf(const AbstractDataItem* item, std::string_view name, T defaultValue) {
    T value = std::move(defaultValue);
    if (item) {
        item->getProperty(name, value);
    }
    return value;
}

[[noreturn]] void refuse() {
    PRINT_THROW(UnsupportedOperationException, "Methode wird mit dem neuen API nicht mehr unterstuetzt");
}

}  // namespace

const VEmOString& DataItemDataField::getKennung() const {
    return textOf(item_.get(), FeldProperties::PROPERTY_FELDKENNUNG);
}

std::uint32_t DataItemDataField::getLfdNrVordruck() const {
    return valueOf(item_.get(), FeldProperties::PROPERTY_LFDNR_VORDRUCK,
                   FeldProperties::PROPERTY_VALUE_DEFAULT_VORDRUCK);
}

std::uint32_t DataItemDataField::getUntersachbereich() const {
    return valueOf(item_.get(), FeldProperties::PROPERTY_UNTERSACHBEREICH,
                   FeldProperties::PROPERTY_VALUE_DEFAULT_UNTERSACHBEREICH);
}

const VEmOString& DataItemDataField::getWert() const {
    return textOf(item_.get(), FeldProperties::PROPERTY_WERT);
}

const VEmOString& DataItemDataField::getSonderDruck() const {
    return textOf(item_.get(), FeldProperties::PROPERTY_SONDERDRUCK);
}

const VEmOString& DataItemDataField::getSachbereich() const {
    return textOf(item_.get(), FeldProperties::PROPERTY_SACHBEREICH);
}

const VEmOString& DataItemDataField::getKennzahl() const {
    return textOf(item_.get(), FeldProperties::PROPERTY_KENNZAHL);
}

std::int32_t DataItemDataField::getMzi() const {
    return valueOf(item_.get(), FeldProperties::PROPERTY_MZI, FeldProperties::PROPERTY_VALUE_DEFAULT_MZI);
}

std::shared_ptr<const FeldFormat> DataItemDataField::getFeldFormat() const {
    return valueOf(item_.get(), FeldProperties::PROPERTY_FELDFORMAT, FeldProperties::FeldFormatPtr());
}

const VEmOString& DataItemDataField::getText() const {
    refuse();
}

void DataItemDataField::setMzi(std::int32_t /*mzi*/) {
    refuse();
}

void DataItemDataField::setSachbereich(std::string_view /*sachbereich*/) {
    refuse();
}

void DataItemDataField::setKennzahl(std::string_view /*kennzahl*/) {
    refuse();
}

std::ostream& DataItemDataField::dump(std::ostream& os) const {
    dumpHeader(os, "DataItemDataField") << '\n';
    os << "\tId:\t\t" << getId() << '\n';
    os << "\tKennung:\t" << getKennung() << '\n';
    os << "\tLfdNrVordruck:\t" << vemo::util::long2String(getLfdNrVordruck()) << '\n';
    os << "\tWert:\t" << getWert() << '\n';
    os << "\tSonderDruck:\t" << getSonderDruck() << '\n';
    os << "\tSachbereich:\t" << getSachbereich() << '\n';
    os << "\tUntersachbereich:\t" << vemo::util::long2String(getUntersachbereich()) << '\n';
    os << "\tMZI:\t" << vemo::util::int2String(getMzi()) << '\n';
    return os << "\tText: **NICHT MEHR UNTERSTUETZT IN REDAVERAR**\n";
}

bool DataItemDataFieldFactory::createDataField(const BaseIntrusivePtr<AbstractDataItem>& item,
                                               BaseIntrusivePtr<DataField>& field) const {
    PRINT_TRACE("DataItemDataFieldFactory::createDataField");
    field = item ? makeIntrusive<DataItemDataField>(item) : nullptr;
    return !field.isNull();
}

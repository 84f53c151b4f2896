#include "print/data/DataField.h"

#include <ostream>

#include "host/vemoutil/StringUtil.h"
#include "print/util/PrintException.h"

namespace {

constexpr const char* NOT_SET = "n/a";

template <class T>
const T& required(const std::optional<T>& value, std::string_view name, std::string_view fieldId) {
    if (!value) {
        PRINT_THROW(IllegalStateException, "%s not set up for field with id=%s", name, fieldId);
    }
    return *value;
}

}  // namespace

const VEmOString& DataField::getWert() const {
    return required(wert_, "Wert", id_);
}

const VEmOString& DataField::getSonderDruck() const {
    static const VEmOString none;
    required(wert_, "Wert", id_);
    return none;
}

const VEmOString& DataField::getSachbereich() const {
    return required(sachbereich_, "Sachbereich", id_);
}

const VEmOString& DataField::getKennzahl() const {
    return required(kennzahl_, "Kennzahl", id_);
}

std::int32_t DataField::getMzi() const {
    return required(mzi_, "mzi", id_);
}

std::ostream& DataField::dump(std::ostream& os) const {
    dumpHeader(os, "DataField ") << '\n';
    os << "ID: " << getId() << '\n';
    os << "LfdNrVordruck: " << vemo::util::long2String(getLfdNrVordruck()) << '\n';
    os << "Name: " << getText() << '\n';
    os << "Wert: " << (wert_ ? getWert() : NOT_SET) << '\n';
    os << "SonderDruck: " << (wert_ ? getSonderDruck() : NOT_SET) << '\n';
    os << "Sachbereich: " << (hasSachbereich() ? getSachbereich() : NOT_SET) << '\n';
    os << "Kennzahl: " << (hasKennzahl() ? getKennzahl() : NOT_SET) << '\n';
    return os << "MZI: " << (hasMzi() ? vemo::util::int2String(getMzi()) : NOT_SET) << '\n';
}

VEmOString DataField::describe() const {
    return getId() + " (vordruck " + std::to_string(getLfdNrVordruck()) + ", mzi " +
           (hasMzi() ? std::to_string(getMzi()) : std::string("-")) + ", untersachbereich " +
           std::to_string(getUntersachbereich()) + ")";
}

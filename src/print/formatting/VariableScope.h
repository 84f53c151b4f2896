#pragma once

#include <cstdint>
#include <utility>

#include "print/util/SimplyTypedMap.h"

/// Access to one map of variables: what FormatContext, OutputContext and FormatStateVariables have in common.
///
/// The operations are those of SimplyTypedMap: a getter answers false when the name is absent and throws
/// IllegalArgumentException when it holds another kind. No lookup ever goes on to an enclosing scope.
class VariableScope : public BaseObject {
public:
    /// Text from the tax case is passed as literalText(...).
    void setStringVariable(std::string_view name, VariableText value) {
        variables_->setStringVariable(name, std::move(value));
    }
    void setIntVariable(std::string_view name, std::int32_t value) { variables_->setIntVariable(name, value); }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) {
        variables_->setUnsignedVariable(name, value);
    }

    bool getStringVariable(std::string_view name, VEmOString& value) const {
        return variables_->getStringVariable(name, value);
    }
    bool getStringVariable(std::string_view name, VariableText& value) const {
        return variables_->getStringVariable(name, value);
    }
    bool getIntVariable(std::string_view name, std::int32_t& value) const {
        return variables_->getIntVariable(name, value);
    }
    bool getUnsignedVariable(std::string_view name, std::uint32_t& value) const {
        return variables_->getUnsignedVariable(name, value);
    }

    template <class Text>
    bool findStringVariable(std::string_view name, Text& value) const {
        return variables_->findStringVariable(name, value);
    }

    bool hasEntry(std::string_view name) const { return variables_->hasEntry(name); }
    SimplyTypedMap::entry_type_t getEntryType(std::string_view name) const { return variables_->getEntryType(name); }
    bool getEntryInfo(std::string_view name, SimplyTypedMap::EntryInfo& info) const {
        return variables_->getEntryInfo(name, info);
    }
    BaseIntrusivePtr<SimplyTypedMap::EntryInfoIterator> getEntryInfoIterator() const {
        return variables_->getEntryInfoIterator();
    }

    /// The live map; never null.
    SimplyTypedMap* getVariableMap() { return variables_.get(); }
    const SimplyTypedMap* getVariableMap() const { return variables_.get(); }

    VariableScope(const VariableScope&) = delete;
    VariableScope& operator=(const VariableScope&) = delete;

protected:
    explicit VariableScope(BaseIntrusivePtr<SimplyTypedMap> variables) : variables_(std::move(variables)) {}

private:
    BaseIntrusivePtr<SimplyTypedMap> variables_;
};

#pragma once

#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "print/description/xml/XDParser.h"
#include "print/util/ObjectFactory.h"
#include "print/util/SimplyTypedMap.h"
#include "support/LogCapture.h"

/// Parses single elements of the page-description language. The global object factory starts empty.
class DescriptionTest : public testing::Test {
protected:
    using Texts = std::map<VEmOString, VEmOString>;

    ~DescriptionTest() override { objectFactory = previousFactory_; }

    /// The last element of the text; valid until the next parse.
    template <class T = XMLConfigObject>
    const T& parse(const std::string& xml) {
        parser.parseString("<redaverar>" + xml + "</redaverar>", "ISO-8859-15");
        return dynamic_cast<const T&>(*parser.getConfigurationRoot()->getChildren().back());
    }

    static Texts textsOf(const BaseIntrusivePtr<SimplyTypedMap>& variables) {
        Texts texts;
        for (const auto& entry : variables->getEntries()) {
            variables->getStringVariable(entry->getName(), texts[entry->getName()]);
        }
        return texts;
    }

    LogCapture log;
    ObjectFactory factory;
    XDParser parser;

private:
    ObjectFactory* previousFactory_ = std::exchange(objectFactory, &factory);
};

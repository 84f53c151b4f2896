#pragma once

#include <memory>

#include "print/description/xml/XDConfig.h"

/// Parses a page description and keeps its element tree. Copies share the tree.
class XDParser : public BaseObject {
public:
    /// Replaces the tree. When the text cannot be parsed it throws IncorrectXMLException and keeps the previous one.
    /// The log names the text as `documentName`.
    void parseString(std::string_view text, std::string_view encoding, std::string_view documentName = "XML");

    /// Null before the first parse, and when the root is not "redaverar".
    const XDConfig* getConfigurationRoot() const { return dynamic_cast<const XDConfig*>(root_.get()); }

    /// Registers the tags of the page-description language.
    virtual void registerDefaultClasses(XMLConfig& binder) const;

private:
    void preParseInit(XMLConfig& binder) const;

    std::shared_ptr<const XMLConfigObject> root_;
};

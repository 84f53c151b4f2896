#pragma once

#include "print/description/xml/XDFormatable.h"
#include "print/description/xml/XDTagId.h"

namespace vemo::print::description::xml {

/// "indexierterblock": a block that repeats for each value of one data item property.
///
/// The shorthands "vordruck", "untersachbereich", "mehrfachblock" and "mzi" fill in their attributes themselves and
/// take the name "indexierterblock"; afterwards only the wrapped tag id tells them apart.
class XDIndexierterBlock : public XDBaseFormatable {
public:
    static constexpr AllocateFunction allocate = allocateElement<XDIndexierterBlock>;
    using XDBaseFormatable::XDBaseFormatable;

    /// Throws IncorrectXMLException without "indexgroesse", and IllegalStateException for a tag that is no shorthand.
    void setParameters(Parameters parameters) override;

    /// The tag as it was written.
    std::uint32_t getWrappedTagId() const { return wrappedTagId_; }

    /// A typed name, such as "property.feld.mzi{I}".
    const VEmOString& getIndexProperty() const { return indexProperty_.get(); }
    const VEmOString& getBeginHandler() const { return beginHandler_.get(); }
    const VEmOString& getEndHandler() const { return endHandler_.get(); }
    bool isIndexPropertySetUp() const { return indexProperty_.isSet(); }
    bool isBeginHandlerSetUp() const { return beginHandler_.isSet(); }
    bool isEndHandlerSetUp() const { return endHandler_.isSet(); }

    // No attribute changes the strategies.
    std::string_view getUpdateStrategyClass() const { return "FormatTemplateUpdateStrategyIndexed"; }
    std::string_view getSelectStrategyClass() const { return "FormatTemplateSelectStrategyIndexed"; }
    bool isUpdateStrategyClassSetUp() const { return true; }
    bool isSelectStrategyClassSetUp() const { return true; }

private:
    static constexpr const char* INDEX_PROPERTY = "indexgroesse";
    static constexpr const char* BEGIN_HANDLER = "beginaufruf";
    static constexpr const char* END_HANDLER = "endeaufruf";

    void expandShorthand(Parameters& parameters);

    StringAttribute indexProperty_{*this, INDEX_PROPERTY};
    StringAttribute beginHandler_{*this, BEGIN_HANDLER};
    StringAttribute endHandler_{*this, END_HANDLER};
    std::uint32_t wrappedTagId_ = TAG_NONE;
};

}  // namespace vemo::print::description::xml

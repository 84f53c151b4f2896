#pragma once

#include <optional>

#include "print/output/pdf/RahmenAttribute.h"
#include "print/output/pdf/XMLHaruBaseText.h"

namespace vemo::print::output::pdf {

/// Prints a variable within a width of "breite".
class XMLHaruDruckText : public XMLHaruBaseText {
public:
    XMLHaruDruckText() : XMLHaruBaseText(false) {}

    void render(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node) const override;
    /// The text needs no width of its own there, and is never wider than the column.
    void renderInSpalte(OutputChannelPDF& channel, DruckContainer& spalte, const OutputNode& node,
                        std::int32_t spaltenBreite) const override;

private:
    void renderText(OutputChannelPDF& channel, DruckContainer& container, const OutputNode& node,
                    std::optional<std::int32_t> breite) const;
    bool requireBreite(bool vorhanden) const;
    bool getWert(const OutputContext& context, VariableText& wert) const;
    DruckText& addSeitenText(DruckContainer& container, const DruckPosInfo& posInfo, const VariableText& wert) const;

    RahmenAttribute rahmen_{*this};
    BoolAttribute textumbruch_{*this, "textumbruch"};
    BoolAttribute unterstrichen_{*this, "unterstrichen"};
    BoolAttribute ersetzeSeitenzahlen_{*this, "ersetzeSeitenzahlen"};
};

using AllocatorXMLHaruDruckText = Allocator<XMLHaruDruckText>;

}  // namespace vemo::print::output::pdf

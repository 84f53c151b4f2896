// How the columns of a table find their row and their definitions while a printout is put together.
#pragma once

#include <functional>
#include <map>

#include "host/vemoutil/VEmOString.h"
#include "print/druck/DruckZeile.h"
#include "print/util/BaseIntrusivePtr.h"

namespace vemo::print::druck {

/// The place of a column within its row.
struct DruckSpalteDef {
    DruckPositionRel x;
    std::int32_t breite = 0;  ///< millimetres
};

/// A table row and its column definitions.
class DruckSpaltenInfo : public BaseObject {
public:
    explicit DruckSpaltenInfo(ZeigerHandler<DruckZeile> zeile) : zeile_(std::move(zeile)) {}

    DruckZeile& getZeile() const { return *zeile_; }

    /// Replaces an earlier definition of that id.
    void putDefinition(const VEmOString& id, DruckSpalteDef definition) { definitionen_[id] = definition; }

    /// Null when there is none.
    const DruckSpalteDef* findDefinition(std::string_view id) const {
        const auto found = definitionen_.find(id);
        return found == definitionen_.end() ? nullptr : &found->second;
    }

private:
    ZeigerHandler<DruckZeile> zeile_;
    std::map<VEmOString, DruckSpalteDef, std::less<>> definitionen_;
};

/// Holds the column information of the latest table row; it is empty before the first.
class DruckStack : public BaseObject {
public:
    BaseIntrusivePtr<DruckSpaltenInfo> getAktuell() const { return aktuell_; }
    void setAktuell(BaseIntrusivePtr<DruckSpaltenInfo> info) { aktuell_ = std::move(info); }

private:
    BaseIntrusivePtr<DruckSpaltenInfo> aktuell_;
};

}  // namespace vemo::print::druck

// How the columns of a table find their row and their definitions while a printout is put together.
#pragma once

#include <functional>
#include <map>

#include "host/vemoutil/VEmOString.h"
#include "print/druck/DruckZeile.h"
#include "print/util/BaseIntrusivePtr.h"
#include "print/util/VemoHashmap.h"

namespace vemo::print::druck {

/// The place of a column within its row. It is never printed.
class DruckSpalteDef : public DruckElement {
public:
    /// `posInfo` is that of the row, `breite` in millimetres.
    DruckSpalteDef(const DruckPosInfo& posInfo, DruckPosition x, std::int32_t breite)
        : DruckElement(posInfo), x_(x), breite_(breite) {}

    const DruckPositionRel& getX() const { return x_; }
    std::int32_t getBreite() const { return breite_; }

private:
    DruckPositionRel x_;
    std::int32_t breite_;
};

/// A table row and its column definitions.
class DruckSpaltenInfo : public BaseObject {
public:
    /// `tiefe` is the level of nesting of the row: 1 when it stands directly in a document.
    explicit DruckSpaltenInfo(ZeigerHandler<DruckZeile> zeile, int tiefe = 1)
        : zeile_(std::move(zeile)), tiefe_(tiefe) {}

    DruckZeile& getZeile() const { return *zeile_; }
    int getTiefe() const { return tiefe_; }
    const DruckPosInfo& getPosInfo() const { return zeile_->getPosInfo(); }

    /// Replaces an earlier definition of that id.
    void putDefinition(const VEmOString& id, const DruckSpalteDef& definition) {
        definitionen_.insert_or_assign(id, definition);
    }

    /// Null when there is none.
    const DruckSpalteDef* findDefinition(std::string_view id) const { return common::findValue(definitionen_, id); }

private:
    ZeigerHandler<DruckZeile> zeile_;
    int tiefe_;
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

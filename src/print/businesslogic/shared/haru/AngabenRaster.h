#pragma once

#include <initializer_list>

#include "print/businesslogic/shared/haru/Kasten.h"

namespace vemo::print::businesslogic {

/// Base of the empty grids for variable entries: one group of columns, repeated side by side.
class AngabenRaster : public Kasten {
public:
    /// Of all groups together, and many times what a page can show.
    static constexpr std::int64_t MAX_ZEILEN = 10'000;

protected:
    struct Spalte {
        std::string_view kopf;
        std::int32_t breite;
        /// Printed in each row below the heading, except in the last `freieZeilen`.
        std::string_view vorgabe{};
        std::int32_t freieZeilen = 0;
    };

    /// `hoehe` is that of one row, and `zeilen` includes the heading row. A negative count is 0; without rows the
    /// headings stand alone. Throws IllegalArgumentException beyond MAX_ZEILEN.
    AngabenRaster(const DruckPosInfo& posInfo, std::initializer_list<Spalte> gruppe, std::int32_t hoehe,
                  std::int32_t zeilen, std::int32_t gruppen);

private:
    void drawTexte(std::initializer_list<Spalte> gruppe, double links, std::int32_t hoehe, std::int32_t zeilen);
    void drawZellen(std::initializer_list<Spalte> gruppe, double links, double hoehe, std::int32_t zeilen);
};

}  // namespace vemo::print::businesslogic

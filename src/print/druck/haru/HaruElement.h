#pragma once

#include <cstdint>

#include "print/druck/DruckElement.h"
#include "print/druck/haru/HaruSeite.h"

namespace vemo::print::druck::haru {

/// How far an element reaches above (negative) and below the y that it is drawn at.
struct HaruBand {
    float oben = 0;
    float unten = 0;

    float hoehe() const { return unten - oben; }
    /// Grows until it reaches from `von` to `bis` too.
    void umfasse(float von, float bis);

    bool operator==(const HaruBand&) const = default;
};

/// Measures and draws one print element, which has to outlive it. Percentages refer to `refBreite` and `refHoehe`.
///
/// An element sets all of the pen and colour that it draws with, so none has to save and restore the graphics state.
/// Do not begin to: libharu leaks the saved states of a page when it fails.
class HaruElement {
public:
    virtual ~HaruElement() = default;

    virtual const DruckElement& getDruckElement() const = 0;
    const DruckPosInfo& getPosInfo() const { return getDruckElement().getPosInfo(); }

    /// Draws on the page's canvas at the corner of `platz`, whose size is the reference for percentages, and returns
    /// the area that the element takes in the layout. What it covers is the ink that it draws: draw it on a HaruTinte
    /// to know that without a libharu page.
    virtual HaruBereich zeichne(const HaruSeite& seite, const HaruBereich& platz) = 0;

    virtual float getBreite(const HaruSeite& seite, float refBreite) = 0;
    /// The element draws nowhere else than within its band around the y that zeichne() is given. Only the band of a
    /// text includes the space before and after.
    virtual HaruBand getBand(const HaruSeite& seite, float refHoehe, float refBreite) = 0;
    float getHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
        return getBand(seite, refHoehe, refBreite).hoehe();
    }
    float getHoeheOberhalb(const HaruSeite& seite, float refHoehe, float refBreite) {
        return -getBand(seite, refHoehe, refBreite).oben;
    }

    /// How the element lies on the y that zeichne() is given: below it, centred on it or above it.
    enum class Vertikal : std::uint8_t { OBEN, MITTE, UNTEN };
    virtual Vertikal getVertikal() const { return Vertikal::OBEN; }

    /// What the element takes up in the flow.
    struct Hoehen {
        float davor = 0;
        float element = 0;
        float danach = 0;

        float gesamt() const { return element + davor + danach; }
    };
    Hoehen getHoehen(const HaruSeite& seite, float refHoehe, float refBreite);
    float getGesamtHoehe(const HaruSeite& seite, float refHoehe, float refBreite) {
        return getHoehen(seite, refHoehe, refBreite).gesamt();
    }

    /// It contains text that depends on the page number or the page count.
    virtual bool hatSeitenText() const { return false; }
    virtual bool isText() const { return false; }

protected:
    /// The band of something `hoehe` high that lies on its y as `vertikal` says.
    static HaruBand band(Vertikal vertikal, float hoehe);
};

}  // namespace vemo::print::druck::haru

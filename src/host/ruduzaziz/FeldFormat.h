// The formats of the fields of a tax case. Every format has a kind, which decides how its values are printed, and the
// letter by which the field catalogue names it. A length or count of -1 is "no limit".
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "host/vemoutil/VEmOString.h"

// Holds the kind and the letter, both set at construction and without setters, while the derived
// classes add the details of their kind. Each of them derives through CopyableFeldFormat, which
// supplies clone(), so that a format held by a base pointer can be copied without losing its type.
// The kind says more than the class does, because one class may serve several kinds.
class FeldFormat {
public:
    // DATUM and DATUM_BEREICH share FeldFormatDatum, and the three kinds from ZAHL to
    // GELD_OHNE_CENT share FeldFormatZahl; each of the others has a class of its own. The values
    // are written out, so a new kind in between does not shift the rest.
    enum FeldFormatID_t : int {
        DATUM = 1,
        DATUM_BEREICH = 2,
        ZAHL = 3,
        GELD_MIT_CENT = 4,
        GELD_OHNE_CENT = 5,
        JA = 6,
        JA_NEIN = 7,
        STRING = 8,
        VORDEFINIERT = 9,
        ENUMERATION = 10,
    };

    // Has to be virtual: clone() hands out a pointer to the base, and the copy is deleted through
    // it.
    virtual ~FeldFormat() = default;
    virtual std::unique_ptr<FeldFormat> clone() const = 0;

    FeldFormatID_t getIDTyp() const { return idTyp_; }
    char getFormatZeichen() const { return formatZeichen_; }

protected:
    FeldFormat(FeldFormatID_t idTyp, char formatZeichen) : idTyp_(idTyp), formatZeichen_(formatZeichen) {}

private:
    FeldFormatID_t idTyp_;
    char formatZeichen_;
};

/// Gives a format its clone().
template <class Format>
class CopyableFeldFormat : public FeldFormat {
public:
    // The cast holds because Format derives from CopyableFeldFormat<Format>. The copy constructor
    // of Format does the work, so a new member is copied without a change here. A class derived
    // from Format itself would be cut down to Format unless it overrides clone() again.
    std::unique_ptr<FeldFormat> clone() const override {
        return std::make_unique<Format>(static_cast<const Format&>(*this));
    }

private:
    // With the constructor private, only Format can build this base. A class that names another
    // one as Format by mistake does not compile, where otherwise the cast in clone() would be
    // wrong.
    friend Format;

    CopyableFeldFormat(FeldFormatID_t idTyp, char formatZeichen) : FeldFormat(idTyp, formatZeichen) {}
};

/// A DATUM such as "TT.MM.JJJJ"; a DATUM_BEREICH if the layout has a "-".
class FeldFormatDatum : public CopyableFeldFormat<FeldFormatDatum> {
public:
    FeldFormatDatum(std::string_view format, char formatZeichen);

    // Refers to the member, so it lasts no longer than this format; a clone has a text of its own.
    const VEmOString& getFormat() const { return format_; }

private:
    VEmOString format_;
};

/// A ZAHL if `keinGeld`; otherwise GELD_MIT_CENT or, without decimal places, GELD_OHNE_CENT.
class FeldFormatZahl : public CopyableFeldFormat<FeldFormatZahl> {
public:
    // keinGeld is not stored and lives on only in the kind. The numbers stand next to each other
    // as plain long, so the compiler does not notice two that are swapped.
    FeldFormatZahl(long maxLaenge, std::string_view vorzeichen, long nachkommastellen, long minLaenge,
                   long maxVorkommastellen, bool keinGeld, bool nullVerboten, char formatZeichen);

    long getMaxLaenge() const { return maxLaenge_; }
    const VEmOString& getVorzeichen() const { return vorzeichen_; }
    long getAnzahlNachkommastellen() const { return nachkommastellen_; }
    long getMinLaenge() const { return minLaenge_; }
    long getMaxVorkommastellen() const { return maxVorkommastellen_; }
    bool istNullVerboten() const { return nullVerboten_; }

private:
    long maxLaenge_;
    VEmOString vorzeichen_;
    long nachkommastellen_;
    long minLaenge_;
    long maxVorkommastellen_;
    bool nullVerboten_;
};

class FeldFormatString : public CopyableFeldFormat<FeldFormatString> {
public:
    FeldFormatString(long maxLaenge, std::string_view muster, char formatZeichen)
        : CopyableFeldFormat(STRING, formatZeichen), maxLaenge_(maxLaenge), muster_(muster) {}

    long getMaxLaenge() const { return maxLaenge_; }
    const VEmOString& getMuster() const { return muster_; }

private:
    long maxLaenge_;
    VEmOString muster_;
};

/// A format that is known by its name, such as "IDNr".
class FeldFormatVordefiniert : public CopyableFeldFormat<FeldFormatVordefiniert> {
public:
    FeldFormatVordefiniert(long maxLaenge, std::string_view vordefiniert, char formatZeichen)
        : CopyableFeldFormat(VORDEFINIERT, formatZeichen), maxLaenge_(maxLaenge), vordefiniert_(vordefiniert) {}

    long getMaxLaenge() const { return maxLaenge_; }
    const VEmOString& getVordefiniert() const { return vordefiniert_; }

private:
    long maxLaenge_;
    VEmOString vordefiniert_;
};

// Has a text for the yes alone; a field that also words its no takes FeldFormatJaNein.
class FeldFormatJa : public CopyableFeldFormat<FeldFormatJa> {
public:
    FeldFormatJa(std::string_view ja, char formatZeichen) : CopyableFeldFormat(JA, formatZeichen), ja_(ja) {}

    const VEmOString& getJa() const { return ja_; }

private:
    VEmOString ja_;
};

class FeldFormatJaNein : public CopyableFeldFormat<FeldFormatJaNein> {
public:
    FeldFormatJaNein(std::string_view ja, std::string_view nein, char formatZeichen)
        : CopyableFeldFormat(JA_NEIN, formatZeichen), ja_(ja), nein_(nein) {}

    const VEmOString& getJa() const { return ja_; }
    const VEmOString& getNein() const { return nein_; }

private:
    VEmOString ja_;
    VEmOString nein_;
};

// The permitted values form a set: duplicates collapse, and they come back in the set's order, not
// in the order in which they were given.
class FeldFormatEnumeration : public CopyableFeldFormat<FeldFormatEnumeration> {
public:
    // Taken by value and then moved, so a caller that passes a temporary pays for no copy.
    FeldFormatEnumeration(std::set<VEmOString> werte, char formatZeichen)
        : CopyableFeldFormat(ENUMERATION, formatZeichen), werte_(std::move(werte)) {}

    const std::set<VEmOString>& getWerte() const { return werte_; }

private:
    std::set<VEmOString> werte_;
};

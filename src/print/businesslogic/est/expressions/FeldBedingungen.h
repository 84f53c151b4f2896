// The conditions on the field that is being rendered. Each name lists the tests of Basic_Bedingung that must all hold;
// on an element that is no field none does. A change of Sachbereich is only known with EStGenericIteratorAttendant
// or an attendant derived from it.
#pragma once

#include "print/businesslogic/est/expressions/Basic_Bedingung.h"

// Holds for a field with a Kennzahl wherever it stands, regardless of its Sachbereich and Mzi.
class Bedingung_hatKennzahl final : public Basic_Bedingung {
public:
    // Creates the condition through the factory under the class's own name and returns it in a
    // reference-counting pointer. The other classes here follow the same pattern, so renaming one
    // means changing the string as well.
    static BaseIntrusivePtr<Bedingung_hatKennzahl> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatKennzahl>("Bedingung_hatKennzahl");
    }
    // `extra` is ignored, here and in the other conditions of this header; the result depends on
    // the state alone.
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatKennzahl = Allocator<Bedingung_hatKennzahl>;

/// The first field with a Kennzahl in the whole document, as UStGenericIteratorAttendant counts them.
class Bedingung_hatKennzahl_istErstesFeld final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatKennzahl_istErstesFeld> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatKennzahl_istErstesFeld>("Bedingung_hatKennzahl_istErstesFeld");
    }
    // Depends on the counter in the global variables: if the attendant in use does not maintain
    // it, no field qualifies.
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatKennzahl_istErstesFeld = Allocator<Bedingung_hatKennzahl_istErstesFeld>;

// Suits output that belongs in front of a new Sachbereich. For fields with a Kennzahl and the
// Sachbereiche 10, 10 and 20 it holds on the first and the third; the first has no predecessor and
// counts as a change.
class Bedingung_hatKennzahl_istSachbereichswechsel final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatKennzahl_istSachbereichswechsel> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatKennzahl_istSachbereichswechsel>(
            "Bedingung_hatKennzahl_istSachbereichswechsel");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatKennzahl_istSachbereichswechsel = Allocator<Bedingung_hatKennzahl_istSachbereichswechsel>;

// The counterpart of the condition above: for a field with a Kennzahl, exactly one of the two
// holds. In the sequence 10, 10, 20 this is the one for the second field. A field with a Kennzahl
// but no Sachbereich also falls under this one.
class Bedingung_hatKennzahl_keinSachbereichswechsel final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatKennzahl_keinSachbereichswechsel> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatKennzahl_keinSachbereichswechsel>(
            "Bedingung_hatKennzahl_keinSachbereichswechsel");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatKennzahl_keinSachbereichswechsel = Allocator<Bedingung_hatKennzahl_keinSachbereichswechsel>;

// Requires an Mzi that is present and equal to 1. A field without an Mzi is not treated as the
// first of its kind, and an Mzi of 2 or more fails too.
class Bedingung_hatMZI_1 final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatMZI_1> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatMZI_1>("Bedingung_hatMZI_1");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatMZI_1 = Allocator<Bedingung_hatMZI_1>;

// Ties the change of Sachbereich to the Mzi instead of the Kennzahl. After a field in Sachbereich
// 10, a field in 20 with Mzi 1 qualifies, while one in 20 with Mzi 2 does not, although the
// Sachbereich has changed.
class Bedingung_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatMZI_1_istSachbereichswechsel> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatMZI_1_istSachbereichswechsel>("Bedingung_hatMZI_1_istSachbereichswechsel");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatMZI_1_istSachbereichswechsel = Allocator<Bedingung_hatMZI_1_istSachbereichswechsel>;

// Together with the condition above it splits the fields with Mzi 1 into two groups without
// overlap. Fields with another Mzi, or with none, belong to neither, so a page description that
// uses just these two conditions does not cover them.
class Bedingung_hatMZI_1_keinSachbereichswechsel final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatMZI_1_keinSachbereichswechsel> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatMZI_1_keinSachbereichswechsel>(
            "Bedingung_hatMZI_1_keinSachbereichswechsel");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatMZI_1_keinSachbereichswechsel = Allocator<Bedingung_hatMZI_1_keinSachbereichswechsel>;

namespace vemo::print::businesslogic::est::expressions {

/// This one and the next throw IllegalStateException for a field that is no DataItemDataField.
class Bedingung_hatUSB final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatUSB> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatUSB>("Bedingung_hatUSB");
    }
    // An element that is no field gives false and not an exception, because null passes the type
    // conversion unchanged.
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatUSB = Allocator<Bedingung_hatUSB>;

// The narrowest of these conditions: the field needs an Untersachbereich, an Mzi of 1 and a new
// Sachbereich. Of two successive fields that share a Sachbereich and meet the first two demands,
// the second one fails, because the first has already been remembered as the last Sachbereich.
class Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    static BaseIntrusivePtr<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel> allocate(ObjectFactory* factory) {
        return factory->create<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
            "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    }
    bool evaluate(FormatState* state, const Parameters* extra) override;
};
using AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel =
    Allocator<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>;

}  // namespace vemo::print::businesslogic::est::expressions

// What the decision boxes of all kinds of tax have in common. Each is a table of the entries in `layout`, drawn from
// first to last, and a list of the attributes by which a page description gives it its wording.
#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <span>
#include <variant>

#include "print/businesslogic/shared/haru/Kasten.h"
#include "print/businesslogic/shared/haru/XMLHaruDruckKasten.h"

namespace vemo::print::businesslogic {

/// Everything but the Titel is drawn 1 mm right of and below its x and y.
namespace layout {

inline constexpr float DICK = Kasten::DICK;
inline constexpr float DUENN = Kasten::DUENN;
inline constexpr int GROSS = Kasten::fontbig;
inline constexpr bool MIT_CHECKBOX = true;

struct Waagerecht {
    int x, y, laenge;
    float dicke;
};

struct Senkrecht {
    int x, y, laenge;
    float dicke;
};

struct Checkbox {
    int x, y;
};

struct Titel {
    int x, y;
    std::string_view attribut;
};

/// The text of an attribute.
struct Text {
    int x, y, breite;
    std::string_view attribut;
    int groesse = Kasten::fontsmall;
};

/// A fixed word.
struct Wort {
    int x, y, breite;
    std::string_view text;
};

/// A numbered item: the number, a check box if wanted, and the text of an attribute, which is `breite` wide.
struct Punkt {
    int x, y, breite;
    std::string_view nummer;
    std::string_view attribut;
    bool mitCheckbox = false;
};

using Entry = std::variant<Waagerecht, Senkrecht, Checkbox, Titel, Text, Wort, Punkt>;

}  // namespace layout

class VerfuegungsKasten : public Kasten {
public:
    /// By the name of the attribute. The place of a missing text stays blank.
    using Texte = std::map<std::string_view, VEmOString>;

    /// Pairs each name with the text in the same place.
    static Texte byName(std::span<const std::string_view> names, std::initializer_list<VEmOString> texte);

protected:
    VerfuegungsKasten(const DruckPosInfo& posInfo, std::span<const layout::Entry> entries, const Texte& texte);
};

/// The element that declares the ATTRIBUTE of a decision box and prints it with their texts.
template <class Box>
class XMLHaruDruckVerfuegungsKasten : public XMLHaruDruckKasten {
protected:
    explicit XMLHaruDruckVerfuegungsKasten(const char* renderTrace) : XMLHaruDruckKasten(renderTrace) {
        for (const std::string_view name : Box::ATTRIBUTE) {
            addAttributeParameter(name, PARAMETER_STRING, &texte_[name]);
        }
    }

private:
    void addKasten(DruckContainer& container, const DruckPosInfo& posInfo) const final {
        container.emplace<Box>(posInfo, texte_);
    }

    VerfuegungsKasten::Texte texte_;
};

}  // namespace vemo::print::businesslogic

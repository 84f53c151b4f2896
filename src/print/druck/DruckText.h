// The texts of the print model. Font sizes are points, angles degrees counterclockwise.
#pragma once

#include "host/vemoutil/VEmOString.h"
#include "print/druck/DruckGerahmt.h"

/// The number of a predefined text style, 1 to 26.
struct VpeId {
    std::int32_t id;
};

class DruckText : public DruckGerahmt {
public:
    enum SchriftArt : std::int32_t { COURIER = 0, HELVETICA = 1, TIMES = 2 };
    /// A set of bits.
    enum SchriftSchnitt : std::int32_t { NORMAL = 0, FETT = 1, UNTERSTRICHEN = 2, KURSIV = 4, FETT_KURSIV = 5 };

    /// Black, left-aligned, wrapping and without a frame.
    DruckText(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftSchnitt schnitt, SchriftArt art);
    /// The same in a predefined style; 10 point Helvetica if there is none of that number.
    DruckText(const DruckPosInfo& posInfo, VEmOString text, VpeId stil);
    DruckText(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftArt art, bool fett,
              bool unterstreichen, bool kursiv, DruckAttribute::Ausrichtung ausrichtung, bool keinUmbruch,
              DruckAttribute::RahmenArt rahmen = DruckAttribute::KEIN_RAHMEN,
              DruckLinie::LinienArt linienArt = DruckLinie::DURCHGEZOGEN, DruckPosition rahmenDicke = {},
              DruckFarbe::Farbe farbe = DruckFarbe::SCHWARZ, float winkel = 0);

    DruckAtomTyp getTyp() const override { return TEXT; }

    const VEmOString& getText() const { return text_; }
    float getGroesse() const { return groesse_; }
    SchriftArt getSchriftart() const { return schriftArt_; }

    bool isFett() const { return fett_; }
    void setFett(bool fett) { fett_ = fett; }
    bool isUnterstreichen() const { return unterstreichen_; }
    void setUnterstreichen(bool unterstreichen) { unterstreichen_ = unterstreichen; }
    bool isKursiv() const { return kursiv_; }
    void setKursiv(bool kursiv) { kursiv_ = kursiv; }
    bool getKeinUmbruch() const { return keinUmbruch_; }
    void setKeinUmbruch(bool keinUmbruch) { keinUmbruch_ = keinUmbruch; }

    DruckFarbe::Farbe getTextFarbe() const { return textFarbe_; }
    void setTextFarbe(DruckFarbe::Farbe farbe) { textFarbe_ = farbe; }
    float getWinkel() const { return winkel_; }
    void setWinkel(float winkel) { winkel_ = winkel; }

    /// Extra space between the lines of a wrapped text.
    const DruckPosition& getPlatzDazwischen() const { return platzDazwischen_; }
    double getPlatzDazwischen(double referenz, DruckPosition::PosEinheit einheit) const {
        return platzDazwischen_.get(referenz, einheit);
    }
    void setPlatzDazwischen(DruckPosition platz) { platzDazwischen_ = platz; }

    /// The width within which the text wraps and is aligned. Without one it wraps within the space that it is given,
    /// and is aligned on its x.
    const DruckPosition& getBreite() const { return posInfo_.getFixeBreite(); }
    void setBreite(DruckPosition breite) { posInfo_.setFixeBreite(breite); }
    void setBereich(DruckPosition breite, DruckPosition hoehe);

    /// Takes font and alignment from a predefined style. False, with nothing changed, when there is none of that
    /// number.
    bool setVPE(std::int32_t id);

    /// The height of a text includes its space before and after.
    bool isHoeheMitDavorDanach() const { return true; }

    std::ostream& dump(std::ostream& os) const override;

private:
    VEmOString text_;
    float groesse_;
    SchriftArt schriftArt_;
    bool fett_;
    bool unterstreichen_;
    bool kursiv_;
    bool keinUmbruch_;
    DruckFarbe::Farbe textFarbe_;
    float winkel_;
    DruckPosition platzDazwischen_;
};

/// One line of text at an angle.
class DruckTextFrei : public DruckText {
public:
    DruckTextFrei(const DruckPosInfo& posInfo, VEmOString text, float groesse, SchriftArt art, bool fett,
                  bool unterstreichen, bool kursiv, float winkel);

    DruckAtomTyp getTyp() const override { return TEXT_FREI; }
};

/// A text in which the first occurrence of each placeholder is replaced. The page count is final only for a text with a
/// page range; one in the flow sees the pages that exist so far.
class DruckTextSeite : public DruckText {
public:
    static constexpr std::string_view SEITENNUMMER = "${haru.seitennummer}";
    static constexpr std::string_view SEITENGESAMT = "${haru.seitengesamt}";

    using DruckText::DruckText;

    DruckAtomTyp getTyp() const override { return TEXT_SEITE; }

    /// Looks for the placeholders in `maskiert` instead: the text with whatever has to print literally blanked out.
    void suchePlatzhalterIn(std::string_view maskiert);

    VEmOString getTextFuerSeite(std::int32_t nummer, std::int32_t anzahl) const;

private:
    std::size_t nummerBei_ = getText().find(SEITENNUMMER);
    std::size_t anzahlBei_ = getText().find(SEITENGESAMT);
};

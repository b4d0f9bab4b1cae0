#pragma once
// SurfaceAreaSelector: the dialog in which the user picks the surface area that turns a
// sample's isotherm into a thickness curve: the BET or Langmuir area computed from the
// sample with its own report settings (offered only when above 0), or an entered one. On
// OK the adsorption points are written as a "*.THK" thickness curve (relative pressure and
// statistical thickness in Angstrom, the file's stored units); a sample without usable
// points, or a file that cannot be written, is reported and the dialog stays open.
//
// The sample is read again from its file; a document that is no sample gives a dialog
// without fields.

#include <cstdint>
#include <memory>

#include "core/files/FileSpec.h"
#include "core/quantities/QuantityTypes.h"
#include "ui/dialogs/MessageFormDlg.h"

class CCoordSubset;
class CGasAdsSample;
class CVXRadioField;
class CVXStaticField;
struct zEvent;

class SurfaceAreaSelector : public CMessageFormDlg {
public:
    enum EAreaType : std::uint16_t { BETArea = 0, LangmuirArea = 1, EnteredArea = 2 };

    static constexpr unsigned int kTemplate = 5278;
    static constexpr int kFirstChoice = 100;
    static constexpr int kLastChoice = 102;
    static constexpr int kBETText = 103;
    static constexpr int kLangmuirText = 104;
    static constexpr int kEnteredArea = 105;

    // document: the sample of the active window; output: the file to write.
    SurfaceAreaSelector(QWidget* parent, CCoordSubset* document, const CFileSpec& output);
    ~SurfaceAreaSelector() override;

    bool InitFields() override;

    EAreaType GetChoice() const { return m_choice; }
    bool IsBETAvailable() const { return m_betAvailable; }
    bool IsLangmuirAvailable() const { return m_langmuirAvailable; }
    double GetBETArea() const { return m_betArea.GetValue(); }
    double GetLangmuirArea() const { return m_langmuirArea.GetValue(); }
    DSurfaceArea& EnteredAreaMember() { return m_enteredArea; }

    // Writes the curve with the chosen area; false (reported) when the sample has no
    // usable points or the file cannot be written.
    bool WriteCurve();

protected:
    bool CanCloseOnOK() override;

private:
    void ComputeAreas();
    int OnChoiceChanged(zEvent* event);
    void ApplyEnableRule();
    double ChosenArea() const;

    DSurfaceArea m_betArea;
    DSurfaceArea m_langmuirArea;
    DSurfaceArea m_enteredArea;
    bool m_betAvailable = false;
    bool m_langmuirAvailable = false;
    EAreaType m_choice = BETArea;
    CVXRadioField* m_choiceField = nullptr;  // the view owns the fields
    CVXStaticField* m_betText = nullptr;
    CVXStaticField* m_langmuirText = nullptr;
    std::unique_ptr<CGasAdsSample> m_sample;
    CFileSpec m_output;
};

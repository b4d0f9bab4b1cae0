#pragma once
// CSampleTubeDataEditor: the fields of a sample tube's data inside a tube editor's view.
// The layout follows the tube type (and the document's per-file flags) at construction and
// stays until the editor is rebuilt: tube volumes with the stem size (and the volume
// tables in service mode), or the blank-tube free spaces with the nonideality, the seal
// and the import of the free spaces from a blank analysis.
//
// The fields edit copies in the quantities' units; every commit writes the copies back into
// the tube data at once.

#include <array>
#include <cstdint>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "ui/views/SubEditor.h"

class CSampleTubeData;
class CVXRadioField;
struct zEvent;
template <class T>
class CVXNumericEditField;

class CSampleTubeDataEditor : public CSubEditor {
public:
    enum : int {
        kStemFirstButton = 102,
        kStemLastButton = 104,
        kTubeVolume = 105,
        kTubeOption = 106,
        kOmitCorrection = 107,
        kBlankAmbient = 110,
        kBlankAnalysis = 111,
        kNonIdeality = 112,
        kSealFirstButton = 113,
        kSealOtherButton = 114,
        kSealLastButton = 115,
        kImportButton = 116,
        kBlankAmbientUnits = 117,
        kBlankAnalysisUnits = 118,
        kNonIdealityLabel = 119,
        kVolumeTablesFirst = 200,
        kVolumeTablesLast = 225,
        kAmbientVolumesFirst = 201,
    };

    CSampleTubeDataEditor(CSampleTubeData& tube, CVXBaseView* owner);
    ~CSampleTubeDataEditor() override;

    // The copies from the tube data, then every field.
    void Reload() override;

    CSampleTubeData& GetTube() const { return m_tube; }
    CVXRadioField* GetSealField() const { return m_seal; }

    // Button 116: free spaces and nonideality from a blank analysis (a sample file the user
    // chooses); the data is written and the document marked modified once.
    int OnImportBlankFreeSpace(zEvent* event);

private:
    bool Flag(std::int32_t id) const;
    void BuildTubeVolumes();
    void BuildBlankTube(bool nonIdealityLabel);
    void AddSealGroup();
    CVXNumericEditField<double>* AddNumber(int controlId, TFormattedNumeric<double>& value, int unitsLabel = 0);
    int OnCommitted(zEvent* event);
    void TakeFromTube();
    void StoreIntoTube();

    CSampleTubeData& m_tube;
    std::uint16_t m_tubeOption = 0;
    std::uint16_t m_omitCorrection = 0;
    std::uint16_t m_stemSize = 0;
    std::uint16_t m_sealType = 0;
    DSampleTubeVolume m_tubeVolume;
    DFreespaceVolume m_blankAmbient;
    DFreespaceVolume m_blankAnalysis;
    DNonIdeality m_nonIdeality;
    // Per stem size: ambient, analysis, ambient-correction, analysis-correction volumes.
    std::array<std::array<DSampleTubeVolume, 3>, 4> m_volumes;
    bool m_withVolumeTables = false;
    CVXRadioField* m_seal = nullptr;
};

#pragma once
// CGasAdsAnalysisPrepEditor: the page on which the user sets how the sample is prepared
// before the analysis: evacuation (rate, pressure, time, timed step, vacuum level) and, on
// models with a heating mantle, the backfill gas, the heating programme and the elevator.
// Three layouts (5034, 5482, 5212); fields are made only where the template has their
// controls and the document's model has the capability.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CDegasTableEditor;
class CGasAdsAnalysisPrep;
class CLocalAdsorptiveCombo;
class CSubsetOptions;
class CVXField;
struct zEvent;

class CGasAdsAnalysisPrepEditor : public CVXIEditor {
public:
    static constexpr unsigned int kMethodTemplate = 5034;
    static constexpr unsigned int kHeatingTemplate = 5482;
    static constexpr unsigned int kPlainTemplate = 5212;
    static constexpr int kEvacRateOff = 11671;
    static constexpr int kEvacRate = 11672;
    static constexpr int kEvacTime = 11601;
    static constexpr int kEvacTimeUnit = 11610;
    static constexpr int kEvacPress = 11675;
    static constexpr int kHeatingSwitch = 12509;
    static constexpr int kHeatingGrid = 102;

    // The layout the document's flags choose: 1029, else 1042, else the plain one.
    static unsigned int TemplateFor(const CSubsetOptions& flags);

    CGasAdsAnalysisPrepEditor(unsigned int templateId, CGasAdsAnalysisPrep& block, const CSubsetOptions& flags,
                              CVXViewFrame* frame, Hub* hub, const CFileSpec& file);
    ~CGasAdsAnalysisPrepEditor() override;

    // Discarding the changes also puts the backfill gas back as it was.
    void RevertChanges() override;
    // The heating programme and its values are editable exactly while the mantle is on.
    int OnHeatingChanged(zEvent* event);

    CDegasTableEditor* GetHeatingGrid() const { return m_heatingGrid; }
    std::uint16_t GetUpdateMask() const { return m_updateMask; }

private:
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);
    void AddEvacuationFields(const CSubsetOptions& flags);
    void AddHeatingFields();

    CGasAdsAnalysisPrep& m_block;
    CDegasTableEditor* m_heatingGrid = nullptr;
    CLocalAdsorptiveCombo* m_backfillCombo = nullptr;
    CVXField* m_targetField = nullptr;
    CVXField* m_rateField = nullptr;
    CVXField* m_holdField = nullptr;
    std::uint16_t m_updateMask = 7;
};

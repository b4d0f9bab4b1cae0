#pragma once
// CGasAdsAnalysisEquilEditor: the page on which the user sets how long each pressure point
// equilibrates. Two layouts: by method (5280: a method choice, one interval, the method's
// parameter) and by table (5214: the interval grid with its row buttons and the
// high-pressure delay). Fields are made only where the template has their controls.

#include <cstdint>

#include "storage/gui/editors/VXIEditor.h"

class CEquilIntTableEditor;
class CGasAdsAnalysisEquil;
class CSubsetOptions;
class CVXRadioField;

class CGasAdsAnalysisEquilEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTableTemplate = 5214;
    static constexpr unsigned int kMethodTemplate = 5280;
    static constexpr int kFirstMethodButton = 11607;
    static constexpr int kLastMethodButton = 11610;
    static constexpr int kIntervalField = 11601;
    static constexpr int kDelayField = 11604;
    static constexpr int kDelayUnitLabel = 11605;
    static constexpr int kDelayLabel = 11606;

    // The layout the document's flags choose: 1029, else the table.
    static unsigned int TemplateFor(const CSubsetOptions& flags);

    // Over the block (which must outlive the page). Builds its fields only when the
    // document answers the sample-state question (the page stays empty otherwise).
    CGasAdsAnalysisEquilEditor(unsigned int templateId, CGasAdsAnalysisEquil& block, const CSubsetOptions& flags,
                               CVXViewFrame* frame, Hub* hub, const CFileSpec& file, bool absolute);
    ~CGasAdsAnalysisEquilEditor() override;

    // The conditions switched between relative and absolute targets.
    void SetAbsolutePressure(bool absolute);

    CEquilIntTableEditor* GetIntervalGrid() const { return m_grid; }
    std::uint16_t GetUpdateMask() const { return m_updateMask; }
    bool IsAbsolute() const { return m_absolute; }

private:
    void BuildFields(const CSubsetOptions& flags);
    void ApplyLock();
    bool HasControl(int controlId) const;
    template <class Field>
    Field* AddRegistered(Field* field, std::uint16_t mask);

    CGasAdsAnalysisEquil& m_block;
    CEquilIntTableEditor* m_grid = nullptr;
    std::uint16_t m_updateMask = 7;
    bool m_absolute;
};

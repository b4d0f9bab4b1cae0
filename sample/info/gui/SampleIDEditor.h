#pragma once
// SampleIDEditor: the editor of how new samples are named (the next identifier, the
// file-name template, the folder and numbering options) together with the default
// sample information's prompts, lines and comment. CGasAdsDefSmpInfoEditor adds the
// mass, the kind of collected data and the log comment for the default sample (dialog
// 5363) and for a method (dialog 5540, where the kind is always automatic).

#include <cstdint>
#include <memory>

#include "storage/gui/editors/VXIEditor.h"

class CMassFieldsSubEditor;
class CSampleInfoExtras;
class CSampleInformationBase;
class CVXField;
class CVXRadioField;
class NewSampleIDControl;
struct zEvent;

class SampleIDEditor : public CVXIEditor {
public:
    static constexpr int kNextIdField = 1164;
    static constexpr int kFileNameField = 1165;
    static constexpr int kDirectoryCheck = 2400;
    static constexpr int kDirectoryField = 2401;
    static constexpr int kNumberingCheck = 2403;

    SampleIDEditor(unsigned int templateId, CVXViewFrame* frame, NewSampleIDControl& control,
                   CSampleInformationBase& info, Hub* hub, const CFileSpec& file);

    // Enables the fields that the check boxes switch.
    int OnCheckChanged(zEvent* event);
    void UpdateEnables();

    NewSampleIDControl& GetControl() const { return m_control; }
    CSampleInformationBase& GetInfo() const { return m_info; }

protected:
    bool HasControl(int controlId) const;

private:
    NewSampleIDControl& m_control;
    CSampleInformationBase& m_info;
};

class CGasAdsDefSmpInfoEditor : public SampleIDEditor {
public:
    static constexpr unsigned kDefaultSampleTemplate = 5363;
    static constexpr unsigned kMethodTemplate = 5540;
    static constexpr unsigned kStateRefusedMessage = 1810;
    static constexpr std::uint16_t kImportUpdateMask = 103;

    CGasAdsDefSmpInfoEditor(unsigned int templateId, CVXViewFrame* frame, NewSampleIDControl& control,
                            CSampleInformationBase& info, Hub* hub, const CFileSpec& file);
    ~CGasAdsDefSmpInfoEditor() override;

    // After the radio group committed: the holders take the state of the new kind, or
    // the old kind comes back (message 1810).
    int OnCollectedTypeChanged(zEvent* event);
    int OnAddComment(zEvent* event);

    CVXRadioField* GetCollectedTypeGroup() const { return m_collectedType; }
    CSampleInfoExtras& GetExtras() const { return *m_extras; }

private:
    std::unique_ptr<CSampleInfoExtras> m_extras;
    CMassFieldsSubEditor* m_mass = nullptr;
    CVXRadioField* m_collectedType = nullptr;
    std::uint16_t m_rememberedType = 0;
};

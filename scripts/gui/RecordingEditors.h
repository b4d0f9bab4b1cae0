#pragma once
// The dialogs of the two recording steps: the record start (template 30036) and the
// store recording (template 30039). Each edits the recording's name and channels; while
// it is open the step's recording is out of the script's registry (so that its name and
// channels may change), and it goes back in on OK, or on Cancel as it was. OK refuses
// a recording without a channel and a name that the script uses with other channels.

#include <cstdint>

#include "scripts/gui/StepDialog.h"

class CRecordingRegistry;
class CScrAnlRecordingStep;
class CScrAnlRecordStart;
class CScrAnlStoreRecording;
class CVXCheckField;

class CScrRecordingEditorBase : public CScrStepDialog {
public:
    static constexpr int kNameId = 15002;
    static constexpr int kFirstChannelId = 15005;
    static constexpr int kNoDegasNoteId = 15001;

protected:
    CScrRecordingEditorBase(QWidget* parent, unsigned int templateId, CScrAnlRecordingStep& step,
                            CRecordingRegistry* registry, bool isNew, bool editable);

    bool CanCloseOnOK() override;
    void OnCancelled() override;
    // Initialises the fields; without a degas side (option flag 17) the degas channels'
    // boxes are disabled or hidden, and the note 15001 with them.
    bool InitWithDegasChannels(bool hide);
    // The two check boxes of a pair exclude each other: the box just checked clears the other.
    void PairExclusive(CVXCheckField* first, CVXCheckField* second);

    CScrAnlRecordingStep& m_recording;
    CRecordingRegistry* m_registry;
    bool m_isNew;

private:
    int OnPairClicked(zEvent* event);

    CVXCheckField* m_first = nullptr;
    CVXCheckField* m_second = nullptr;
    std::int16_t m_firstWas = 0;
    std::int16_t m_secondWas = 0;
};

class CScrAnlRecordStartEdit : public CScrRecordingEditorBase {
public:
    static constexpr unsigned int kTemplateId = 30036;
    static constexpr int kIntervalId = 15003;

    CScrAnlRecordStartEdit(QWidget* parent, CScrAnlRecordStart& step, CRecordingRegistry* registry, bool isNew,
                           bool editable);
    bool InitFields() override;
};

class CScrAnlStoreRecordingEdit : public CScrRecordingEditorBase {
public:
    static constexpr unsigned int kTemplateId = 30039;

    CScrAnlStoreRecordingEdit(QWidget* parent, CScrAnlStoreRecording& step, CRecordingRegistry* registry, bool isNew,
                              bool editable);
    bool InitFields() override;
};

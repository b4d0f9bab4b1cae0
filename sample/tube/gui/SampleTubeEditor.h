#pragma once
// CSampleTubeEditor: the editor window of a sample-tube section (a stand-alone tube file or
// the tube of a document): the tube's fields, and on templates that have them the short
// form (control 101) and the combo of tube files (control 10001), through which another
// tube file loads into the section.
//
// CNoviceSampleTubeEditor: the short form inside another view (the simple sample editors):
// one combo of tube files showing the tube's name; choosing a file loads its tube.
//
// A tube file that cannot be read shows the file error; the section keeps its values.

#include "core/text/Str.h"
#include "storage/gui/editors/VXIEditor.h"
#include "ui/views/SubEditor.h"

class CFileSelectComboField;
class CFileSpec;
class CSampleTube;
class CSampleTubeDataEditor;
struct zEvent;

class CNoviceSampleTubeEditor : public CSubEditor {
public:
    static constexpr unsigned short kUpdateMask = 3;

    CNoviceSampleTubeEditor(CVXBaseView* owner, CSampleTube& tube, int comboId);
    ~CNoviceSampleTubeEditor() override;

    // The text becomes the combo's current entry and the combo is filled again.
    void SetCurrentFile(const CStr& text);
    void Reload() override;

    // Not handled: later handlers of the same selection still run.
    int OnNoviceTubeFileChosen(zEvent* event);

    CFileSelectComboField* GetCombo() const { return m_combo; }

private:
    CSampleTube& m_tube;
    CStr m_name;
    CFileSelectComboField* m_combo = nullptr;
};

class CSampleTubeEditor : public CVXIEditor {
public:
    static constexpr int kNoviceControl = 101;
    static constexpr int kFileCombo = 10001;

    CSampleTubeEditor(unsigned int templateId, CSampleTube& tube, CVXViewFrame* frame);
    ~CSampleTubeEditor() override;

    void LoadFields() override;
    int OnTubeFileChosen(zEvent* event);

    CSampleTube& GetTube() const { return m_tube; }
    CSampleTubeDataEditor* GetDataEditor() const { return m_dataEditor; }
    CFileSelectComboField* GetFileCombo() const { return m_fileCombo; }

private:
    CSampleTube& m_tube;
    CStr m_name;
    CSampleTubeDataEditor* m_dataEditor = nullptr;
    CFileSelectComboField* m_fileCombo = nullptr;
};

// The combo of stand-alone tube files (file type 8) on the control, bound to the text.
CFileSelectComboField* NewTubeFileCombo(int controlId, CStr* boundText);
// Loads the file's tube into the section (read-only); false with the file error shown.
bool LoadTubeFile(CSampleTube& tube, const CFileSpec& file);

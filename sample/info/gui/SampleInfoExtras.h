#pragma once
// What the sample's and the default sample's information editors add beyond the lines
// and the mass: the short sample-tube form (10001) with its button for the full tube
// editor (12707), shown only for documents of models with a sample tube (per-file flag
// 1036); the import of another sample's information (button 500); and the user-parameter
// fields (area 2184). The editor owns one and calls it while it builds its fields.

#include <QPointer>
#include <cstdint>
#include <functional>

class CContainer;
class CFileSpec;
class CSampleInformationBase;
class CSampleTube;
class CVXIEditor;
struct zEvent;

class CSampleInfoExtras {
public:
    static constexpr int kImportButton = 500;
    static constexpr int kTubeLabel = 10000;
    static constexpr int kTubeChoice = 10001;
    static constexpr int kTubeButton = 12707;
    static constexpr std::int32_t kSampleTubeFlag = 1036;

    CSampleInfoExtras(CVXIEditor& editor, CSampleInformationBase& info);
    ~CSampleInfoExtras();
    CSampleInfoExtras(const CSampleInfoExtras&) = delete;
    CSampleInfoExtras& operator=(const CSampleInfoExtras&) = delete;

    // Before the editor's InitFields: the import button with its update mask.
    void AddImportButton(std::uint16_t updateMask);
    // After InitFields: the tube's short form and button, or their controls hidden.
    void AddTubeControls();
    // After InitFields: the user parameters' fields of the form, when the information has
    // them; false when it has none or the form has no place for them.
    bool AddUserParameterFields();
    // The display layout shows the parameters as they stand (after a reload).
    void ShowUserParameters();

    int OnImportClicked(zEvent* event);
    int OnTubeClicked(zEvent* event);
    // The full tube editor's window goes: the short form is usable again and shows the
    // tube's (perhaps new) description.
    int OnTubeEditorClosed(zEvent* event);

    CSampleTube* GetSampleTube() const;

private:
    // The window that shows the tube's editor once it is open.
    CContainer* FindTubeWindow(const CSampleTube& tube);

    CVXIEditor& m_editor;
    CSampleInformationBase& m_info;
    QPointer<CContainer> m_tubeEditor;
    bool m_tubeChoiceWasEnabled = true;
};

// Chooses the sample file whose information is imported; false when cancelled. The
// program's file selector (sample data directory, "*.SMP", caption 1613, button 2429)
// unless a chooser is installed (tests).
using SampleInfoSourceChooser = std::function<bool(CFileSpec& chosen)>;
struct SSampleInfoSourceChooserSeam;
void SetSampleInfoSourceChooser(SampleInfoSourceChooser chooser);

// Takes the information of the sample file into the section, keeping the section's own
// kind of collected data (the holders agreed on the state that goes with it). Nothing
// changes when the file holds no readable sample information; false then, with the file
// error in error.
bool ImportSampleInformation(CSampleInformationBase& info, const CFileSpec& source, int& error);

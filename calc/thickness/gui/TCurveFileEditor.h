#pragma once
// CTCurveFileEditor: the editor of a user thickness curve: the point grid with its row
// buttons, buttons that load and save "*.THK" files, and the curve's name. It edits the
// report's equation in place and tells the report editor that opened it (its owner)
// whenever the points change or the edit is cancelled; opened without an owner it tells
// nobody.

#include "storage/gui/editors/VXIEditor.h"

class CTCurveTable;
class CVXTextEditField;
class UserDefinedEquation;
struct zEvent;

class CTCurveFileEditor : public CVXIEditor {
public:
    static constexpr int kNameLength = 200;
    // Characters of a loaded file's path that become the curve's name.
    static constexpr int kCompactPathLength = 54;

    // caption: the caption of the owner's document window, which the editor keeps.
    CTCurveFileEditor(UserDefinedEquation& equation, CVXViewFrame* frame, const CStr& caption, Hub* hub,
                      const CFileSpec& file, CVXIEditor* owner = nullptr);
    ~CTCurveFileEditor() override;

    // Restores the snapshot taken when the editor was built, reloads, then tells the owner.
    void RevertChanges() override;

    int OnLoadFile(zEvent* event);
    int OnSaveFile(zEvent* event);

    // Tells the owner that the curve changed (nothing without one).
    void NotifyOwner();

    UserDefinedEquation& GetEquation() const { return m_equation; }
    CTCurveTable* GetTable() const { return m_table; }
    CVXTextEditField* GetNameField() const { return m_nameField; }
    CVXIEditor* GetOwnerEditor() const { return m_owner; }
    const CStr& GetCaption() const { return m_caption; }

private:
    UserDefinedEquation& m_equation;
    CTCurveTable* m_table = nullptr;          // the view owns it
    CVXTextEditField* m_nameField = nullptr;  // the view owns it
    CVXIEditor* m_owner;
    CStr m_caption;
};

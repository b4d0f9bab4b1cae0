#pragma once
// The destination form inside a view: the screen / printer / file choice, the copies,
// the folder and file type (and, when asked, the file name) of a stored destination,
// written into the record as the user edits. In report mode a check box for the output
// switch may unlock the choice; the export form (CExportDestSubEditor) does the same
// with the export switch and adds the export choice list.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"
#include "ui/views/SubEditor.h"

class CCopiesSpinField;
class CReportDest;
class CVXCheckField;
class CVXDirSelectEditField;
class CVXRadioField;
class CVXStaticField;
class CVXTextEditField;
struct SEnableTwoCond;
struct zEvent;

class CReportDestSubEditor : public CSubEditor {
public:
    // The control ids of one mode's form.
    struct SControlIds {
        int screen, printer, file;
        int directory;
        int copiesUpDown, copiesEdit, copiesLabel;
        int fileLabel;
        int fileType;
        int switchBox;
    };
    static const SControlIds kReportIds;
    static const SControlIds kExportIds;
    static constexpr int kFileNameId = 1430;
    static constexpr std::uint16_t kMaxCopies = 10;
    // The folder of this directory category is where a destination without one writes.
    static constexpr std::int32_t kDefaultDirectoryCategory = 1;

    CReportDestSubEditor(CVXBaseView* parent, CReportDest* record, bool reportMode);
    ~CReportDestSubEditor() override;

    // Adds the switch check box (the output switch in report mode) that unlocks the
    // choice; copies then need Printer and the file settings need File as well.
    virtual void AddOutputSwitch();
    // Adds the file name field; an optional name is left empty and disabled (the output
    // then names the file after its source).
    void CreateFileNameField(bool nameOptional);

    void Reload() override;
    // Enables the destination choice (its dependents follow it).
    void EnableAll() override;

    // The file type changed: the file takes that type's extension.
    void OnFileTypeChanged();
    // Writes folder and name into the record's file (only while File is chosen) and
    // marks a name field that does not make a usable file.
    void UpdateFileName();

    CReportDest* GetRecord() const { return m_record; }
    CVXRadioField* GetDestinationField() const { return m_destinationField; }
    CVXDirSelectEditField* GetDirectoryField() const { return m_directoryField; }
    CCopiesSpinField* GetCopiesField() const { return m_copiesField; }
    CVXCheckField* GetSwitchField() const { return m_switchField; }
    CVXComboBoxTypedField<std::uint16_t>* GetFileTypeField() const { return m_fileTypeField; }
    CVXTextEditField* GetFileNameField() const { return m_fileNameField; }
    const SControlIds& GetIds() const { return m_reportMode ? kReportIds : kExportIds; }

protected:
    // The switch box bound to the member, with its two conditions (shared by the
    // destination choice and the box).
    void AddSwitch(std::uint16_t* member);

    CVXRadioField* m_destinationField = nullptr;
    CVXDirSelectEditField* m_directoryField = nullptr;
    CCopiesSpinField* m_copiesField = nullptr;
    CVXCheckField* m_switchField = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_fileTypeField = nullptr;
    CVXTextEditField* m_fileNameField = nullptr;
    CVXStaticField* m_copiesLabel = nullptr;
    CVXStaticField* m_fileLabel = nullptr;
    CReportDest* m_record;
    CStr m_directoryText;
    CStr m_nameText;
    bool m_reportMode;
    bool m_nameOptional = false;
    std::shared_ptr<SEnableTwoCond> m_printerCondition;
    std::shared_ptr<SEnableTwoCond> m_fileCondition;

private:
    void FillFileTypes();
    int OnDirectoryCommitted(zEvent* event);
    int OnFileTypeSelected(zEvent* event);
    int OnFileNameCommitted(zEvent* event);
};

class CExportDestSubEditor : public CReportDestSubEditor {
public:
    static constexpr int kExportChoiceId = 1449;

    CExportDestSubEditor(CVXBaseView* parent, CReportDest* record);

    // The export switch instead of the output switch; it also unlocks the export choice.
    void AddOutputSwitch() override { AddExportSwitch(); }
    void AddExportSwitch();

    // An item of the export choice list; a preselected item's data word becomes the
    // record's export choice at once.
    void AddExportChoice(const CStr& text, std::uint16_t data, bool preselected);
    CVXComboBoxTypedField<std::uint16_t>* GetExportChoiceList() const { return m_exportChoiceField; }

private:
    CVXComboBoxTypedField<std::uint16_t>* m_exportChoiceField = nullptr;
};

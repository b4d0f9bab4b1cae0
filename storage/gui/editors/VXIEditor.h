#pragma once
// CVXIEditor: an editor with a place in the data-item hub. It holds the code of its
// document's file {0, full path} (the null code when the hub refused it), through which
// it learns the lock mask: the groups of fields that a running analysis keeps from being
// edited. Fields that belong to such groups are registered with their group mask; a
// field whose mask meets the lock mask is disabled. The editor may also carry a title
// made from a format and the user's active units of area and small lengths.
//
// A concrete editor makes its fields, then asks for the current mask (RequestLockMask);
// each change reaches it as a kind-10 CodeRequest through the hub.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/units/UnitsTypeList.h"
#include "storage/gui/editors/Editor.h"
#include "storage/gui/editors/NotifyVXI.h"
#include "storage/hub/HubCode.h"

class CBaseRequest;
class CFileSpec;
class CVXField;
class Hub;

class CVXIEditor : public Editor {
public:
    // Takes the code of the file (mode 1) unless no file is given.
    CVXIEditor(unsigned int templateId, CVXViewFrame* frame, CDataContainer* defaultData, Hub* hub,
               const CFileSpec& file, const QRect& rect = QRect());
    CVXIEditor(const res::DialogTemplate& dialogTemplate, CVXViewFrame* frame, CDataContainer* defaultData, Hub* hub,
               const CFileSpec& file, const QRect& rect = QRect());
    // Gives up every code.
    ~CVXIEditor() override;

    const SHubCode& GetCode() const { return m_code; }
    Hub* GetHub() const;

    // ---- Lock mask ----------------------------------------------------------------------
    // The field follows the lock mask with its group mask (the field stays the view's).
    void AddNotifiedField(CVXField* field, std::uint16_t mask);
    // Disables every registered field whose mask meets the given one; enables the others
    // unless keepOthers is set.
    void NotifySubEditors(std::uint16_t mask, bool keepOthers);
    // Asks the other holders of the file for the mask (a kind-4 CodeRequest); an answer
    // disables the fields it names and leaves the others as they are.
    void RequestLockMask();

    // ---- Title ------------------------------------------------------------------------
    // Stores the format and the unit types it shows, then updates the title.
    void SetTitleFormat(const CStr& format, const CUnitsTypeList& units);
    // The format filled with the active labels of CircleArea_T and SmallLength_T (those of
    // the two that the units hold); empty when the units hold neither. Nothing while the
    // format is empty.
    void UpdateTitle();

    // ---- Hub ----------------------------------------------------------------------------
    // Tells the other holders of the editor's code (nothing while it holds none).
    void NotifyHolders(CBaseRequest* argument);
    // Asks the other holders of the editor's code; 0 while it holds none (Hub::RequestIfHeld).
    int RequestHolders(CBaseRequest& request);
    // A kind-10 CodeRequest for the editor's own code replaces the lock mask.
    virtual void OnItemChanged(const SHubCode& code, CBaseRequest* argument);
    // No opinion (2) here.
    virtual int AnswerRequest(const SHubCode& code, CBaseRequest& request);
    // A sub-editor (a thickness equation, a parameter table) committed a change that the
    // results shown here depend on; editors that show results recompute them. Nothing here.
    virtual void OnResultsChanged() {}

private:
    struct SNotifiedField {
        CVXField* field;
        std::uint16_t mask;
    };

    void TakeCode(const CFileSpec& file);

    SHubCode m_code;
    std::vector<SNotifiedField> m_notifiedFields;
    std::unique_ptr<NotifyVXI<CVXIEditor>> m_hubItem;
    CStr m_titleFormat;
    CUnitsTypeList m_titleUnits;
};

#pragma once
// CKindPlotEditor: the one design of the Horvath-Kawazoe and MP plot-options editors: a
// plot's data kind and the kind shown beside it, two display switches of which one stays
// on, and the axis ranges. The y fields and the title follow the data kind; the report
// editor that opened it rebuilds its part list when the kind changes or on Cancel. The
// snapshot taken when the editor is made puts the plot back on Cancel. What differs
// between the two reports is told by the form description.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "storage/gui/editors/VXIEditor.h"

class CContainer;
class CPlotData;
class CUnitsType;
class CVXCheckField;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;
template <class T>
class CVXNumericEditField;

class CKindPlotEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplate = 5151;
    static constexpr int kFirstFlag = 11030;
    static constexpr int kSecondFlag = 11031;
    static constexpr int kDataKind = 11063;
    static constexpr int kSecondaryKind = 11050;
    static constexpr int kAutoX = 11032;
    static constexpr int kXMinimum = 11034;
    static constexpr int kXMaximum = 11035;
    static constexpr int kAutoY = 11033;
    static constexpr int kYMinimum = 11036;
    static constexpr int kYMaximum = 11037;
    static constexpr int kYUnits = 11052;

    // What tells the reports' plot editors apart.
    struct SForm {
        std::vector<std::int32_t> kinds;           // the data kinds offered
        std::vector<std::int32_t> secondaryOrder;  // the secondary candidates in list order
        std::int32_t lowKindCandidate;             // offered only while the data kind is at most 3
        unsigned int kindTexts;                    // + kind: the item texts
        unsigned int firstCaption;                 // + (kind - first kind): the titles
        int xMaximumWidth;
        int yWidth;
        bool focusFirstFlag;
    };
    // The plot's parts the fields bind to; the y unit of a data kind.
    struct SPlot {
        CPlotData& options;
        std::int32_t& kind;
        std::int32_t& secondary;
        std::function<const CUnitsType&(std::int32_t kind)> yUnits;
    };

    ~CKindPlotEditor() override;

    void FillDataKinds();
    void FillSecondaryKinds();
    void UpdateCaption();
    int OnDataKindChanged(zEvent* event);
    int OnFirstFlagClicked(zEvent* event);
    int OnSecondFlagClicked(zEvent* event);
    // The plot as it was, and the owner's part list with its names.
    void RevertChanges() override;

    // The report editor's plot editor of the id in a child of the container: an open one
    // is brought forward, else a child is made and, when the form can be built, make
    // builds the editor in it.
    static void ShowOrOpen(CContainer& container, unsigned int editorId, const CVXIEditor* owner,
                           const std::function<void(CContainer* child)>& make);

    unsigned int GetEditorId() const { return m_editorId; }
    const CVXIEditor* GetOwnerEditor() const { return m_owner; }

protected:
    CKindPlotEditor(const SForm& form, unsigned int templateId, unsigned int editorId, Hub* hub, SPlot plot,
                    CVXIEditor* owner, std::function<void()> rebuildOwnersList, CVXViewFrame* frame,
                    const CFileSpec& file);

private:
    const SForm& m_form;
    SPlot m_plot;
    unsigned int m_editorId;
    CVXIEditor* m_owner;
    std::function<void()> m_rebuildOwnersList;
    CVXCheckField* m_firstFlag = nullptr;
    CVXCheckField* m_secondFlag = nullptr;
    CVXComboBoxTypedField<std::int32_t>* m_dataKind = nullptr;
    CVXComboBoxTypedField<std::int32_t>* m_secondaryKind = nullptr;
    CVXNumericEditField<double>* m_yMinimum = nullptr;
    CVXNumericEditField<double>* m_yMaximum = nullptr;
};

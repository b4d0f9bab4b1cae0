#pragma once
// HKPlotEditor: the options of one plot of the Horvath-Kawazoe report: its data kind
// (cumulative volume or dV/dw) and the kind shown beside it, two display switches of
// which one stays on, and the axis ranges. The y fields and the title follow the data
// kind; the report editor's part list follows the plot's name. The snapshot taken when
// the editor is made puts the plot back on Cancel.

#include <cstdint>
#include <type_traits>

#include "storage/gui/editors/VXIEditor.h"

class CHKEditor;
class CVXCheckField;
class HKPlotData;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;
template <class T>
class CVXNumericEditField;

class HKPlotEditor : public CVXIEditor {
public:
    static constexpr unsigned int kTemplate = 5151;
    // The editor id of plot n (1 or 2) is this plus n.
    static constexpr unsigned int kFirstEditorId = 5143;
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

    HKPlotEditor(unsigned int templateId, unsigned int editorId, Hub* hub, HKPlotData& plot, CHKEditor& owner,
                 CVXViewFrame* frame, const CFileSpec& file);
    ~HKPlotEditor() override;

    void InitFieldsAgain();
    void FillDataKinds();
    void FillSecondaryKinds();
    void UpdateCaption();
    int OnDataKindChanged(zEvent* event);
    int OnFirstFlagClicked(zEvent* event);
    int OnSecondFlagClicked(zEvent* event);
    // The plot as it was, and the owner's part list with its names.
    void RevertChanges() override;

    unsigned int GetEditorId() const { return m_editorId; }
    CHKEditor& GetOwnerEditor() const { return m_owner; }

private:
    HKPlotData& m_plot;
    unsigned int m_editorId;
    CHKEditor& m_owner;
    CVXCheckField* m_firstFlag = nullptr;
    CVXCheckField* m_secondFlag = nullptr;
    CVXComboBoxTypedField<std::int32_t>* m_dataKind = nullptr;
    CVXComboBoxTypedField<std::int32_t>* m_secondaryKind = nullptr;
    CVXNumericEditField<double>* m_yMinimum = nullptr;
    CVXNumericEditField<double>* m_yMaximum = nullptr;
};

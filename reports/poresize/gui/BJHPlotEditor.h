#pragma once
// CBJHPlotEditor: the options of one plot of a BJH or Dollimore-Heal report: its data
// kind and the kind shown beside it, the x-axis form, two display switches of which one
// stays on, and the axis ranges. The y fields and the title follow the data kind; the
// report editor's item list follows the plot's name. The snapshot taken when the editor
// is made puts the plot back on Cancel.

#include <cstdint>
#include <type_traits>

#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class CBJHEditor;
class CBJHPlotData;
class CVXCheckField;
struct zEvent;
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField;
template <class T>
class CVXNumericEditField;

class CBJHPlotEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    static constexpr int kFirstFlag = 11030;
    static constexpr int kSecondFlag = 11031;
    static constexpr int kXAxisFirst = 11055;
    static constexpr int kXAxisLast = 11056;
    static constexpr int kDataKind = 11063;
    static constexpr int kSecondaryKind = 11050;
    static constexpr int kAutoX = 11032;
    static constexpr int kXMinimum = 11034;
    static constexpr int kXMinimumPrompt = 11057;
    static constexpr int kXMaximum = 11035;
    static constexpr int kXMaximumUnits = 11051;
    static constexpr int kAutoY = 11033;
    static constexpr int kYMinimum = 11036;
    static constexpr int kYMinimumPrompt = 11060;
    static constexpr int kYMaximum = 11037;
    static constexpr int kYMaximumUnits = 11052;

    CBJHPlotEditor(unsigned int templateId, unsigned int windowId, CBJHPlotData& plot, CBJHEditor& owner,
                   CVXViewFrame* frame);
    ~CBJHPlotEditor() override;

    // The secondary list, title and y units follow the new kind; the owner's list is renamed.
    int OnDataKindChanged(zEvent* event);
    // The plot as it was, and the owner's list with its names.
    void RevertChanges() override;
    // Title, units and lists follow any unit change.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    unsigned int GetWindowId() const { return m_windowId; }
    CBJHEditor& GetOwnerEditor() const { return m_owner; }
    CBJHPlotData& GetPlot() const { return m_plot; }

private:
    void FillDataKinds();
    void FillSecondaryKinds();
    void UpdateTitleAndUnits();
    // Refills both lists, then the title, the units and the fields.
    void Refresh();
    int OnFirstFlag(zEvent* event);
    int OnSecondFlag(zEvent* event);

    CBJHPlotData& m_plot;
    unsigned int m_windowId;
    CBJHEditor& m_owner;
    CVXCheckField* m_firstFlag = nullptr;
    CVXCheckField* m_secondFlag = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_dataKind = nullptr;
    CVXComboBoxTypedField<std::uint16_t>* m_secondaryKind = nullptr;
    CVXNumericEditField<double>* m_yMinimum = nullptr;
    CVXNumericEditField<double>* m_yMaximum = nullptr;
};

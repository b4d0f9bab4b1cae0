#pragma once
// CDFTModelSpecEdit: the choice of a DFT report's model inside the report editor. Up to
// three lists: the DFT type (only when asked for), the pore geometry and the models of the
// library of that kind that fit the sample (its adsorptive and, unless told otherwise, its
// bath temperature within 2 K). Choosing a model copies its header into the edited
// model record; every change tells the observer.

#include <array>
#include <cstdint>

#include "core/text/Str.h"
#include "ui/views/SubEditor.h"

class CDFTModelList;
class CDFTModelSpec;
class CModelSpecChangeNotify;
class CVXComboBoxField;
struct zEvent;

class CDFTModelSpecEdit : public CSubEditor {
public:
    // Indexes of the control ids.
    enum : int { kTypeList = 0, kGeometryList = 1, kGeometryLabel = 2, kModelList = 3 };
    using ControlIds = std::array<int, 4>;

    // The view owns this editor and its lists; the library and the model record must
    // outlive it. An empty library is warned about at once.
    CDFTModelSpecEdit(CDFTModelList& library, CDFTModelSpec& spec, CVXBaseView* owner, const ControlIds& controlIds,
                      CModelSpecChangeNotify* observer, bool showDFTType, bool onlyDF3);
    // The model record forgets its editor.
    ~CDFTModelSpecEdit() override;

    // The sample's conditions: the temperature is taken unless the state code is 8 (a state
    // without a bath temperature); the gas always. The model list follows.
    void SetFilter(std::uint16_t code, double temperature, const CStr& gas);
    // The geometry and model lists.
    void Enable(bool enable);
    // The geometry list and its label.
    void ShowGeometry(bool show);
    // The last library index of the record's model; -1 when it has none.
    int FindInList() const;
    // Offers the fitting library models, the record's own selected; the placeholder
    // text alone when none fits.
    void FillModelList();

    // Handlers of the lists' selections; handled.
    int OnModelSelected(zEvent* event);
    int OnKindChanged(zEvent* event);

    CVXComboBoxField* GetTypeList() const { return m_typeList; }
    CVXComboBoxField* GetGeometryList() const { return m_geometryList; }
    CVXComboBoxField* GetModelList() const { return m_modelList; }
    double GetTemperatureFilter() const { return m_temperatureFilter; }
    const CStr& GetGasFilter() const { return m_gasFilter; }

private:
    // Whether the library entry is offered under the current kind and filters.
    bool IsOffered(const CDFTModelSpec& entry) const;

    CDFTModelList& m_library;
    CDFTModelSpec& m_spec;
    ControlIds m_controlIds;
    bool m_onlyDF3;
    CVXComboBoxField* m_typeList = nullptr;
    CVXComboBoxField* m_geometryList = nullptr;
    CVXComboBoxField* m_modelList = nullptr;
    CModelSpecChangeNotify* m_observer;
    double m_temperatureFilter = -1.0;  // off while not above 0
    CStr m_gasFilter;                   // off while empty
};

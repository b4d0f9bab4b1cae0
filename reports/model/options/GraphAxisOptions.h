#pragma once
// CGraphAxisOptions: the stored options of one graph axis that the user can rescale (the
// DFT result graphs, the SPC charts): whether the axis scales itself, the fixed minimum and
// maximum used when it does not, and the axis kind. The limits are quantities of the axis's
// unit type, so they are shown and typed in the user's units; their formatter comes from
// the value the options are made from and is never stored. Callers read the four members
// directly.
//
// Stored form (version 2, 21 bytes): u8 version, u16 auto scale, f64 minimum, f64 maximum
// (base units), u16 axis kind. Version 1 ends after the maximum and reads as kind 0. A
// record that ends early is refused whole and the options take their defaults; a newer
// version is refused and fails the stream.

#include <cstddef>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/FormattedNumeric.h"

class CGraphAxisSubEditor;
class CStr;
class CVXBaseView;

enum ELogLinearAxis : std::uint16_t {
    kLinearAxis = 0,
    kLogarithmicAxis = 1,
};

class CGraphAxisOptions : public CDataContainer {
public:
    static constexpr std::uint8_t kCurrentVersion = 2;
    static constexpr std::size_t kStoredSize = 1 + 2 + 8 + 8 + 2;

    // Auto scale on; both limits take the value's formatter and value; kind 0.
    explicit CGraphAxisOptions(const TFormattedNumeric<double>& value);
    // Copies the four stored members (limits with their formatter); the copy has no sub-editor.
    CGraphAxisOptions(const CGraphAxisOptions& other);
    // Copies the four stored members and keeps this object's sub-editor.
    CGraphAxisOptions& operator=(const CGraphAxisOptions& other);
    ~CGraphAxisOptions() override;

    // Auto scale on, the limits at their formatter's minimum and maximum, kind 0.
    void Reset();
    void SetDefaults() override { Reset(); }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;

    // The fields that edit these options inside the parent view from control firstControlId
    // on (GraphAxisSubEditorMaker.h); the view owns them. The sub-editor is remembered;
    // null, and nothing remembered, when none could be made.
    CGraphAxisSubEditor* CreateSubEditor(CVXBaseView* parent, int firstControlId, bool withAxisKind);
    CGraphAxisSubEditor* GetSubEditor() const { return m_subEditor; }

    std::uint16_t autoScale = 1;
    TFormattedNumeric<double> minimum;
    TFormattedNumeric<double> maximum;
    std::uint16_t axisKind = kLinearAxis;

private:
    CGraphAxisSubEditor* m_subEditor = nullptr;  // owned by its view
};

// The axis kind's display text; string 3433 for a value outside the enumeration.
CStr EnumDisplayText(ELogLinearAxis kind);

// Describes CGraphAxisOptions to the reflection registry (auto scale 3573, minimum 3574,
// maximum 3575, axis kind 3571). A second call changes nothing.
void RegisterGraphAxisOptionsDescription();

#pragma once
// The smoothing setting of a DFT report: one of 14 fixed smoothing values or a value of
// the user's own, and whether the smoothing follows the logarithmic spacing of the pore
// sizes.

#include <array>
#include <cstdint>

#include "core/data/DataContainer.h"
#include "core/quantities/FormattedNumeric.h"
#include "core/text/Str.h"

class CDFTRegularizationEdit;
class CModelSpecChangeNotify;
class CVXBaseView;

class CDFTRegularization : public CDataContainer {
public:
    // The index of the selected value; 14 is the user's value.
    enum EType : std::uint16_t { UserValue = 14 };
    static constexpr unsigned ValueCount = 15;

    // A smoothing value: no unit, 0 to 10, width 8 with 5 decimals.
    class DRegParam : public TFormattedNumeric<double> {
    public:
        DRegParam();
        explicit DRegParam(double value);
        static TFormatter<double>& Formatter();
    };

    CDFTRegularization();
    CDFTRegularization(const CDFTRegularization& other);
    // The defaults, then the first value that shows as the given one, else the user
    // value set to its magnitude.
    explicit CDFTRegularization(double value);
    CDFTRegularization& operator=(const CDFTRegularization& other);
    ~CDFTRegularization() override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return 125; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return 3; }

    std::uint16_t GetType() const { return m_type; }
    void SetType(std::uint16_t type) { m_type = type; }
    double GetValue() const { return GetValueAt(m_type); }
    // 0 for an index above 14.
    double GetValueAt(unsigned index) const;
    void SetValueAt(unsigned index, double value);
    // String 3346 with the selected value's text; empty for a type above 14.
    CStr GetText() const;

    bool IsWeighted() const { return m_weighted != 0; }
    void SetWeighted(bool weighted) { m_weighted = weighted ? 1 : 0; }

    // The user value and the weighting flag themselves, for editor fields bound to them.
    DRegParam& GetUserValueParam() { return m_values[UserValue]; }
    std::uint16_t* GetWeightedMember() { return &m_weighted; }

    // The smoothing editor in the owner view (which owns it); not remembered. Null
    // without an owner view. Defined with the editor (calc/dft/gui).
    CDFTRegularizationEdit* CreateEditor(CVXBaseView* owner, CModelSpecChangeNotify* observer, bool showWeighting);

private:
    friend void RegisterDFTRegularizationMetadata();

    std::uint16_t m_weighted = 1;
    std::uint16_t m_type = 0;
    std::array<DRegParam, ValueCount> m_values;
};

#pragma once
// Two mapped kernels combined into one, for fitting two isotherms at once: the used
// rows of the first kernel, then those of the second, over one merged pore-size grid.

#include "calc/dft/DFTModel.h"

class CDFTDualModel : public CDFTModelBase {
public:
    enum EState : std::int32_t { Combined = 0, KernelMissing = 1, GridsDisagree = 2 };

    // Either kernel may be null (state KernelMissing).
    CDFTDualModel(const CDFTModelBase* first, const CDFTModelBase* second);

    bool IsDualModel() const override { return true; }
    std::int32_t GetCategory() const override { return DFTCategoryPorosity; }
    std::int32_t GetGeometry(unsigned) const override { return m_geometry; }
    bool IsValid() const override { return m_state == Combined; }

    std::int32_t GetState() const { return m_state; }

private:
    // Appends the used rows of a kernel, spread over the merged columns it has.
    void AppendRows(const CDFTModelBase& kernel, unsigned& row);

    double m_widthTolerance = 0.3;
    std::int32_t m_geometry = DFTGeometrySlit;
    std::int32_t m_state = Combined;
};

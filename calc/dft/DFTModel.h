#pragma once
// DFT kernels: model isotherms, one column per pore size, sampled at a fixed list of
// relative pressures, and the mapping of a measured isotherm onto them. CDFTModelBase
// holds the kernel data that the fit reads; CDFTModel is a kernel read from its file;
// CDFTDualModel (calc/dft/DFTDualModel.h) combines two mapped kernels into one.

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "calc/dft/DFTModelSpecBase.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

class CDFTModelBase {
public:
    CDFTModelBase() = default;
    CDFTModelBase(const CDFTModelBase&) = delete;
    virtual ~CDFTModelBase();

    virtual bool IsDualModel() const = 0;
    virtual std::int32_t GetCategory() const = 0;
    virtual std::int32_t GetGeometry(unsigned column) const = 0;
    virtual bool IsValid() const = 0;

    // Copies the kernel data (P, Q, W, K, the row and column ranges with their masks
    // and the rows of the first model); what the target is otherwise stays.
    CDFTModelBase& operator=(const CDFTModelBase& other);

    const CNumVector<double>& GetPressures() const { return m_p; }
    const CNumVector<double>& GetIsotherm() const { return m_q; }
    const CNumVector<double>& GetPoreSizes() const { return m_w; }
    const CNumMatrix<double>& GetKernel() const { return m_k; }
    unsigned GetRowCount() const { return m_p.GetCount(); }
    unsigned GetColumnCount() const { return m_w.GetCount(); }

    std::uint32_t GetFirstUsedRow() const { return m_firstUsedRow; }
    std::uint32_t GetLastUsedRow() const { return m_lastUsedRow; }
    std::uint32_t GetUsedRowCount() const { return m_usedRowCount; }
    const std::vector<unsigned char>& GetRowMask() const { return m_rowMask; }

    std::int32_t GetFirstReportedColumn() const { return m_firstReported; }
    std::int32_t GetLastReportedColumn() const { return m_lastReported; }
    std::uint32_t GetSolvedColumnCount() const { return m_solvedCount; }
    const std::vector<unsigned char>& GetColumnMask() const { return m_columnMask; }

    std::uint32_t GetFirstModelRows() const { return m_firstModelRows; }

protected:
    // The reported range, then the solved columns: every column up to two above the
    // range, and the largest pore size.
    void SetColumnRange(std::int32_t first, std::int32_t last);

    CNumVector<double> m_p;
    CNumVector<double> m_q;
    CNumVector<double> m_w;
    CNumMatrix<double> m_k;
    std::uint32_t m_firstUsedRow = 0;
    std::uint32_t m_lastUsedRow = 0;
    std::uint32_t m_usedRowCount = 0;
    std::vector<unsigned char> m_rowMask;
    std::int32_t m_firstReported = 0;
    std::int32_t m_lastReported = 0;
    std::uint32_t m_solvedCount = 0;
    std::vector<unsigned char> m_columnMask;
    std::uint32_t m_firstModelRows = 0;
};

class CDFTModel : public CDFTModelBase {
public:
    enum ELoadState : std::int32_t { Loaded = 0, Unreadable = 1, NotMapped = 2 };

    // Reads the kernel file at path. A missing, truncated or inconsistent file (counts
    // that do not match, pore sizes not positive and increasing, numbers that are not
    // finite) gives the load state Unreadable.
    explicit CDFTModel(const CStr& path);
    // The same from the bytes of a kernel file; the header's path stays empty.
    explicit CDFTModel(std::istream& in);
    CDFTModel& operator=(const CDFTModelBase& other)
    {
        CDFTModelBase::operator=(other);
        return *this;
    }

    bool IsDualModel() const override { return false; }
    std::int32_t GetCategory() const override { return m_header.GetCategory(); }
    std::int32_t GetGeometry(unsigned) const override { return m_header.GetGeometry(); }
    bool IsValid() const override { return m_loadState == Loaded; }

    // Interpolates the isotherm (pressures increasing, with their quantities) at the
    // kernel's pressures inside its range and chooses the pore sizes it can resolve.
    // The load state, or NotMapped (which it becomes) when the isotherm cannot be mapped
    // (a point that is not a finite number included).
    // A kernel is mapped once.
    std::int32_t MapIsotherm(const CNumVector<double>& pressures, const CNumVector<double>& quantities);

    // The filled fraction of pores of the column's size at the row's pressure; 0 for a
    // surface-energy kernel or an index outside the kernel.
    double GetFilling(unsigned row, unsigned column) const;

    const CDFTModelSpecBase& GetHeader() const { return m_header; }
    double GetFillingThreshold() const { return m_threshold; }
    std::int32_t GetLoadState() const { return m_loadState; }

private:
    void Load(std::istream* in);
    bool Read(std::istream& in);
    bool IsConsistent() const;

    std::int32_t m_loadState = Loaded;
    double m_threshold = 0.0;
    CDFTModelSpecBase m_header;
};

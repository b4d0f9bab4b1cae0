#pragma once
// The imported pore-size distributions of a sample's report options, at most 25.
//
// Stored form (version 1): u32 count, then each data set's record. Reading first
// empties the list; a count above 25 or a data set that cannot be read fails the
// read and leaves the list empty.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "core/data/DataContainer.h"
#include "reports/model/options/ImportedPoreDataSet.h"

class CImportedPoreDataSetList;
class CWnd;

// The imported-data dialog and the clipboard import are windows, which rank above this
// record: the window library installs the routines that run them at start-up. Each
// answers true when the user confirmed (the dialog) or something was imported (the
// clipboard).
using ImportedDataRunner = std::function<bool(CImportedPoreDataSetList& list, CWnd* parent)>;
struct SImportedDataEditRunnerTag;
struct SImportedDataClipboardRunnerTag;
void SetImportedDataEditRunner(ImportedDataRunner runner);
void SetImportedDataClipboardRunner(ImportedDataRunner runner);
bool IsImportedDataEditRunnerInstalled();
bool IsImportedDataClipboardRunnerInstalled();

class CImportedPoreDataSetList : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::uint32_t kMaxDataSets = 25;

    int GetCount() const { return static_cast<int>(m_sets.size()); }
    bool IsEmpty() const { return m_sets.empty(); }
    // The caller keeps the index below the count.
    const CImportedPoreDataSet& GetAt(int index) const { return m_sets.at(static_cast<std::size_t>(index)); }
    CImportedPoreDataSet& GetAt(int index) { return m_sets.at(static_cast<std::size_t>(index)); }
    // False, and the list unchanged, once it holds 25.
    bool Append(const CImportedPoreDataSet& set);
    void Clear() { m_sets.clear(); }
    // Removes the sets at the given indices (any order, repeats and indices out of
    // range ignored); the others keep their order.
    void RemoveAt(const std::vector<int>& indices);

    // Runs the imported-data dialog on the list: Cancel puts the list back as it was
    // and answers false; OK keeps it and answers true. False, nothing changed, while no
    // dialog is installed.
    bool EditImportedData(CWnd* parent);
    // Imports the data sets of the clipboard's text; true when at least one came.
    bool ImportFromClipboard(CWnd* parent);

    void SetDefaults() override { Clear(); }
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    std::uint16_t Read(std::istream& in) override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::vector<CImportedPoreDataSet> m_sets;
};

#pragma once
// CSPCSampleList: the sample files an SPC report draws, or the flag that takes every
// sample file of the sample folder afresh before each build.
//
// During a build the list holds the report's variables (at most four), one result record
// per sample and the chart order; the build table fills them one sample per step.
//
// Stored form (versioned record, version 2): u16 all-samples flag, then the file table's
// own record: version 1, u16 count, u16 0 (ignored on reading), the default
// specification, then count specifications. Version 1 holds a text after the flag,
// which is read and dropped.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"
#include "core/quantities/FormattedNumeric.h"

class CBaseSPCData;
class CBaseSPCVarList;
class CBaseSPCVariable;
class CFileManager;
class CMakeSPCData;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CSPCBuildTable;
class CSPCVarTable;

// What the build learnt of one sample.
struct SSPCSampleResult {
    static constexpr std::size_t kVariables = 4;
    CStr description;
    std::int64_t time = 0;  // seconds since 1970; 0: none
    std::array<double, kVariables> values{};
    std::array<std::uint16_t, kVariables> valid{};
    // The sample's analysis did not complete (cancelled, or cut short): its values are of
    // part of an isotherm, so none of them is charted, counted or taken for the times.
    bool incomplete = false;
};

class CSPCSampleList : public CDataContainer {
public:
    static constexpr std::uint8_t kVersion = 2;

    CSPCSampleList();
    ~CSPCSampleList() override;

    // No files, the flag cleared.
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    // A file count that the bytes left cannot hold fails before anything is allocated.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    TDynamicTableDC<CFileSpec, 0, 0>& GetFiles() { return m_files; }
    const TDynamicTableDC<CFileSpec, 0, 0>& GetFiles() const { return m_files; }
    bool GetAllSamples() const { return m_allSamples != 0; }
    void SetAllSamples(bool all) { m_allSamples = all ? 1 : 0; }

    // With the all-samples flag set, the file table becomes the sample folder's "*.SMP"
    // files as the folder's attribute cache lists them, in listing order, leaving out
    // files in state 8 (attribute 3); where the user stopped the cache's walk, the files
    // it does not hold too (their state read from their headers). The folder: the given
    // one, or the sample category's (1) without.
    void RefreshFromDirectory();
    void RefreshFromDirectory(const CStr& folder);

    // Lets the user choose the sample files (the program's file-list window, titled with
    // the text, over the main window, starting with the files listed now) and the
    // all-samples flag; on confirm the list becomes the chosen files in their order. True
    // when the user confirmed; a cancel changes nothing. The window belongs to spc/gui,
    // which defines this.
    bool SelectSamples(const CStr& title);

    // Where sample sections and the descriptions of sample files come from.
    void SetSources(CMakeSPCData* factory, CFileManager* files);
    // The other list's sources.
    void TakeSources(const CSPCSampleList& other) { SetSources(other.m_factory, other.m_fileManager); }

    // Keeps a copy of the report's variables, makes an empty result record per sample
    // file and returns the build table (state 0) that fills them.
    std::unique_ptr<CSPCBuildTable> PrepareBuild(const CSPCVarTable& reportVariables, int sortKind, bool force,
                                                 bool write, const CBaseSPCVarList& list);
    // The SPC section of sample i: status kind 0 code 2 without a factory, kind 0 code 1
    // past the file table, else the factory's answer.
    void MakeData(std::uint16_t index, std::uint16_t& status, std::unique_ptr<CBaseSPCData>& section) const;

    // By position in chart order.
    double GetXValue(int sortKind, int position) const;
    bool IsValid(int position, int variable) const;
    // The value as a quantity of the variable's formatter.
    TFormattedNumeric<double> GetValue(int position, int variable) const;
    const SSPCSampleResult& GetResult(int position) const;
    // The report variable; null past the end.
    const CBaseSPCVariable* GetVariable(int variable) const;
    int GetVariableCount() const;
    int GetSampleCount() const { return static_cast<int>(m_results.size()); }
    // The page's header: title and logo with their show flags (a logo missing where it is
    // named is looked for in the program folder), logo size in inches, the program name,
    // page 1, the earliest and latest analysis times and the time of the report, and a note
    // naming the samples left out as incomplete.
    void WriteHeader(CReportTypeData& page, bool showTitle, const CStr& title, bool showLogo, const CStr& logoFile,
                     double height, double width) const;
    // The data-table page's table: number, file, description, date and one value column per
    // report variable, a row per sample in chart order; linked below the previous item when
    // there is one. The table item.
    CReportDataItemBase* WriteDataTable(CReportTypeData& page, CReportModel& model, CReportDataItemBase* previous,
                                        const CStr& title) const;
    std::int64_t GetEarliestTime() const { return m_earliest; }
    std::int64_t GetLatestTime() const { return m_latest; }

private:
    friend class CSPCBuildTable;

    TDynamicTableDC<CFileSpec, 0, 0> m_files;
    std::uint16_t m_allSamples = 0;
    std::unique_ptr<CSPCVarTable> m_variables;
    std::vector<std::uint16_t> m_order;
    std::vector<SSPCSampleResult> m_results;
    std::int64_t m_earliest = 0;
    std::int64_t m_latest = 0;
    std::int64_t m_firstTime = 0;  // the first time in chart order that is not 0, set with the order
    CMakeSPCData* m_factory = nullptr;
    CFileManager* m_fileManager = nullptr;
};

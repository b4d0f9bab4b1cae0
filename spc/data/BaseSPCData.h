#pragma once
// CBaseSPCData: the SPC values of one sample, kept as block 578 of the sample file. It
// is a cache: the values are worked out from the sample's data and reports, written
// back, and trusted while the file's attribute 7 reads "Clean" (the sample document
// sets it otherwise whenever the sample changes).
//
// Stored body (inside the section's versioned record, version 1): the analysis time
// (nine i16 calendar fields), the variable table's own versioned record, then the value
// table (version 1, u16 count, the default f64, count f64 values). Entry i of the value
// table is the value of variable i.

#include <cstdint>
#include <memory>

#include "core/data/DynamicTable.h"
#include "core/time/TimeStamp.h"
#include "storage/sections/CoordSubset.h"

class CBaseSPCVarList;
class CBaseSPCVariable;
class CSPCVarTable;

class CBaseSPCData : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 578;
    // The hub code mode in which a section holds its sample file.
    static constexpr int kCodeMode = 7;
    static constexpr const char16_t* kCleanText = u"Clean";

    ~CBaseSPCData() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    // The time value 0, no variables, no values.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    // A record cut anywhere fails (the section then takes its defaults); a count that
    // the bytes left cannot hold fails before anything is allocated.
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // A second section of the same sample file is refused, so a file has one SPC
    // section open at a time; everything else as any section answers.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;
    // To its own file (the empty specification): block 578 straight into the sample file
    // the section holds; to another file the way every section saves.
    int Save(const CFileSpec& spec) override;

    // Whether the values must be worked out again: forced; the file has no attribute 7
    // or it is not "Clean"; the table is empty; or a variable of the list (ids 100 to
    // 156) has no match in the table, so a variable chosen after the values were
    // cached gets its value too.
    bool NeedsRecompute(bool force, const CBaseSPCVarList* list = nullptr) const;
    // The analysis time in seconds since 1970; 0 for a cleared stamp.
    std::int64_t GetTime() const;
    void SetTime(std::int64_t seconds);
    // The value of the first variable of the table that matches; false when none does.
    bool FindValue(const CBaseSPCVariable& variable, double& value) const;
    void Clear();
    void Append(const CBaseSPCVariable& variable, double value);

    const CTimeStamp& GetTimeStamp() const { return m_time; }
    void SetTimeStamp(const CTimeStamp& time) { m_time = time; }
    const CSPCVarTable& GetVariables() const { return *m_variables; }
    const TDynamicTable<double, 0>& GetValues() const { return m_values; }

protected:
    // Bound to the sample file (hub code mode 7, through the folder's attribute cache);
    // the derived class opens it once its table is made.
    CBaseSPCData(Hub* hub, const CFileSpec& sample, std::unique_ptr<CSPCVarTable> variables);
    // Bound to no file.
    CBaseSPCData(Hub* hub, std::unique_ptr<CSPCVarTable> variables);

private:
    CTimeStamp m_time;
    std::unique_ptr<CSPCVarTable> m_variables;
    TDynamicTable<double, 0> m_values;
};

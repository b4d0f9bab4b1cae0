#pragma once
// CSPCReport: what both SPC charts share and keep in the SPC store: the page header
// (title, logo and its size), the report destination, the sample files, the data-table
// page switch and the forced recalculation of every sample's SPC values. Each chart keeps
// its own fields after this part (the control chart block 577, the regression 576).
// The report works on its own copy of the installation's variable list.
//
// Stored report part (inside the section's versioned record, version 1): destination
// record, u16 show-title, title text, u16 show-logo, logo file name, u16 data table,
// u16 recalculate, f64 logo height, f64 logo width, the sample list's record.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/quantities/QuantityTypes.h"
#include "spc/report/SPCSampleList.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "storage/sections/CoordSubset.h"

struct SSPCReportEditors;
class CBaseSPCVarList;
class CBaseSPCVariable;
class CInteruptFunc;
class CReportModel;
class CReportTypeData;
class CSPCVarTable;
class CWnd;

// The answer to the question of template 1260 asked before a recalculating report runs:
// write recalculated values back (OK) and do not ask again (check 1023).
struct SSPCWriteAnswer {
    bool write = false;
    bool dontAskAgain = false;
};
// Installed by the SPC windows (spc/gui); asks the user modally over the main window.
using SPCWriteQuestion = std::function<SSPCWriteAnswer()>;

class CSPCReport : public CCoordSubset {
public:
    static constexpr unsigned int kDefaultTitle = 2297;
    static constexpr std::size_t kTitleLimit = 51;
    static constexpr std::size_t kLogoLimit = 41;
    // A report reads and writes the store in this hub code mode.
    static constexpr int kStoreCodeMode = 3;

    ~CSPCReport() override;

    // The calculation queue the build runs on.
    static constexpr int kCalcQueueId = 2;
    static void SetWriteQuestion(SPCWriteQuestion question);

    // With the recalculate flag set, decides whether recalculated values go back into
    // the sample files: by the user's answer while "AskAboutSPCWrite" (section "public"
    // of the program settings, default 1) is not 0, storing the answer in it and in
    // "WriteSPCRecalc"; else by the stored "WriteSPCRecalc" (default 1). Without a
    // question installed nothing is written and the settings stay.
    void DecideWriteBack();
    // Decides the write-back, then starts the report's print task on the calculation
    // queue with a new, empty model; the task owns the report from then on. False when
    // no queue took it (the report is then gone).
    static bool Run(std::unique_ptr<CSPCReport> report);

    // Title (the report's name), logo "orxlogo.emf" at the default size, destination
    // reset, title and logo shown, no data table, no recalculation, no samples.
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;

    // Not attached: nothing (0). The empty specification or the report's own store: its
    // block goes into the store the report reads beside the variable list, which holds
    // it for writing. Another file: opened for writing, the block written into it and the
    // file let go again; the report stays bound to its own store.
    int Save(const CFileSpec& spec) override;

    // A new table of the variables the chart draws, and the sample order.
    virtual void GetReportVariables(CSPCVarTable& variables, int& sortKind) const = 0;
    // The chart's editor, modal over the parent; true when it closed with OK (false
    // without editors).
    virtual bool Edit(CWnd* parent) = 0;
    // The windows Edit runs (not owned; none: Edit answers false).
    void SetEditors(const SSPCReportEditors* editors) { m_editors = editors; }
    const SSPCReportEditors* GetEditors() const { return m_editors; }
    // Writes the chart's graphs into the page from the sample list the build filled; the
    // further calculation step, or none.
    virtual CInteruptFunc* GenerateReport(CReportTypeData& page, CReportModel& model) = 0;
    // String 2288 for the control chart, 2287 for the regression.
    virtual unsigned int GetReportName() const = 0;

    const CBaseSPCVarList& GetVarList() const { return *m_list; }

    // A copy bound to no file: the settings through the stored record, a clone of the
    // variable list, the same sample sources; its recalculated values go nowhere.
    std::unique_ptr<CSPCReport> CopyUnbound() const;

    std::uint16_t showTitle = 1;
    CStr title;
    std::uint16_t showLogo = 1;
    CStr logoFile;
    DBitmapHeight logoHeight;
    DBitmapWidth logoWidth;
    CReportDest destination;
    CReportDest savedDestination;
    std::uint16_t dataTable = 0;
    std::uint16_t recalculate = 0;
    // Not stored: whether recalculated values go back into the sample files.
    std::uint16_t writeRecalculated = 0;
    CSPCSampleList samples;

protected:
    // Bound to the SPC store through the hub, holding the report's own variable list; the
    // chart opens it once its own members exist.
    CSPCReport(Hub* hub, const CFileSpec& store, std::unique_ptr<CBaseSPCVarList> list);
    // Bound to no file.
    CSPCReport(Hub* hub, std::unique_ptr<CBaseSPCVarList> list);

    std::uint16_t ReadReportPart(std::istream& in);
    std::uint16_t WriteReportPart(std::ostream& out) const;
    // A clone of the first variable of the list that matches the stored one and has its
    // first parameter; none when the list has no such variable.
    std::unique_ptr<CBaseSPCVariable> ResolveVariable(const CBaseSPCVariable& stored) const;
    // A report of the same chart, bound to no file, with the defaults and the list.
    virtual std::unique_ptr<CSPCReport> MakeUnbound(std::unique_ptr<CBaseSPCVarList> list) const = 0;

private:
    std::unique_ptr<CBaseSPCVarList> m_list;
    const SSPCReportEditors* m_editors = nullptr;
};

#pragma once
// The base of every report type: a stored section of the sample file it belongs to,
// with an error list, available only while the program option flag it names is set.
// The report-options editor of the file layer lists, selects and edits report types
// through IReportTypeEditing.

#include <cstdint>
#include <memory>

#include "reports/model/reporttypes/Report.h"
#include "storage/reportservices/ReportTypeEditing.h"
#include "storage/sections/CoordSubset.h"

class COldReportConverter;
struct SForeignImportRecord;
class CReportDataItemBase;
class CReportModel;
class GADList;
class CReportParamTable;
class CReportTypeData;
class CExportOptions;
class CXmlElementWriter;
namespace pugi {
class xml_node;
}  // namespace pugi

class CReportTypeBase : public CCoordSubset, public CReport, public IReportTypeEditing {
public:
    // A report type owned by its section (the sample's report options).
    CReportTypeBase(CCoordSubset* owner, std::uint32_t optionIndex);
    // A report type made through the file manager: its own root section on the file.
    CReportTypeBase(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    // The error list goes first, then the section.
    ~CReportTypeBase() override;

    // A report type's page count is its report pages (CReport). The section's
    // GetPageCount, of the same name, counts the editor pages a window offers for the
    // type as its document; it keeps the section's answer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    using CReport::GetPageCount;
#pragma GCC diagnostic pop

    std::uint32_t GetOptionIndex() const { return m_optionIndex; }
    // Whether the program option flag of the report type is set.
    bool IsEnabled() const override;

    // A report type without an editor, or without its template, is not offered for
    // editing.
    bool HasOptions() const override { return CanEdit() && GetEditorTemplateId() != 0; }
    unsigned int GetEditorTemplateId() const override { return 0; }
    // Opens nothing unless the report type has an editor of its own.
    void Edit(CContainer*) override {}

    // ---- What the report-options section asks of each of its report types ----------
    // The report types override these; the empty forms here suit a type without the
    // matter in question.
    // A new report type of the same kind for the owner section; null for a type that
    // cannot be made again (the report list then leaves it out).
    virtual CReportTypeBase* CreateInstance(CCoordSubset*) const { return nullptr; }
    // Its part of the options listing, written on the page after the item (the export's
    // headings switch says whether its tables show their names); the last item written
    // (the item itself when it writes nothing).
    virtual CReportDataItemBase* AddOptionsSummary(CReportTypeData*, CReportModel&, const CExportOptions&,
                                                   CReportDataItemBase* after)
    {
        return after;
    }
    // Its options in the sample's XML export: appended to the export's "reportOptions"
    // element, which the section hands over only when it exists. Nothing here.
    virtual void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const;
    // The mark a version-1 report list leaves on each type it selected.
    virtual void SetLegacySelected(bool) {}
    // Before a file's report types are read: the show-in-summary flag this type last
    // left for a version-1 summary goes back to 0, so that a file without the type's
    // block does not show the flag of the file read before.
    virtual void ForgetReadSummaryFlag() {}
    // After a version-1 read has marked its types: derive what follows from the marks
    // (the summary's item switches).
    virtual void DeriveFromLegacyMarks() {}
    // The analysis adsorptive of the document is now the named gas.
    virtual void OnAdsorptiveChanged(const CStr&) {}
    // The converter of the type's own settings in the older sample formats, which the
    // importer deletes after use; none here (the type had no settings then).
    virtual std::unique_ptr<COldReportConverter> CreateOldConverter();
    // Takes its ranges from data imported from another instrument's file; nothing here.
    virtual void SetRangesFromImport(const SForeignImportRecord&) {}

    // ---- Interactive pages: the report worked on in the sample's window -------------
    // The sample numbers the pages of all its report types in list order; a report type
    // numbers its own from 0. None here.
    virtual int GetInteractivePageCount() { return 0; }
    // The name the page is offered under: the report's name whatever the page.
    virtual CStr GetInteractivePageName(int) { return GetName(); }
    // Whether the sample's window offers the page now: a page with nothing to work on
    // (a configuration that runs no script) is left out of its view list.
    virtual bool OffersInteractivePage(int) { return true; }
    // Opens the page's editor in the window over the sample's shared isotherm list; the
    // answer is the caller's result for the page, 0 when nothing opened.
    virtual int OpenInteractiveEditor(CContainer*, int, const std::shared_ptr<GADList>&) { return 0; }

private:
    std::uint32_t m_optionIndex;
};

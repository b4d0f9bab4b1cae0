/*
 * Registers two kinds of program file, the text styles and the curve style, under one shared kind
 * name and list mark. What tells them apart is the check each carries: it runs the file's real
 * reader and takes success as proof of the kind.
 */
#include "reports/output/ReportsOutputLibrary.h"

#include "reports/model/items/ReportFontStyleFile.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "storage/files/ProgramFileKinds.h"

namespace {

constexpr unsigned kReportStylesKindName = 39201;
constexpr unsigned kReportStylesListMark = 39205;

// The check is taken by value and moved into the record, so the registered kind owns its callable.
SProgramFileKind ReportStylesKind(std::function<bool(const std::filesystem::path&)> holds)
{
    SProgramFileKind kind;
    kind.kindName = kReportStylesKindName;
    kind.listMark = kReportStylesListMark;
    kind.holds = std::move(holds);
    return kind;
}

}  // namespace

void RegisterReportsOutputLibrary()
{
    // Each file as its reader takes it: the header and every block or record there.
    RegisterProgramFileKind("report text styles", ReportStylesKind([](const std::filesystem::path& file) {
                                // The table only serves the check and is dropped with it; the
                                // styles in use are not touched.
                                ReportFontStyleTable read;
                                return LoadFontStyles(file, read);
                            }));
    RegisterProgramFileKind("report curve style", ReportStylesKind([](const std::filesystem::path& file) {
                                return CDefaultCurveStyleStore(file).Load();
                            }));
}

#pragma once
// Reports of a known number of printed pages, and what a printed PDF file holds (read with
// poppler's pdfinfo and pdftotext, run with an argument vector).
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>

#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"

namespace printtest {

// A report of a header and `pages` pairs of a picture box six inches tall (no picture)
// with a one-line text below it, each pair linked below the one before: two boxes never
// share a page (letter and A4 alike; text windows shrink to their text, picture boxes
// keep their size), so the report prints on exactly `pages` pages. Text k reads
// "<name> text <k>".
inline CReportTypeData* AddPagedReport(CReportModel& model, const CStr& name, int pages)
{
    CReportTypeData* report = model.AddReportType(name);
    CReportHeaderData* header = report->AddHeaderItem();
    header->SetName(CStr(u"header"));
    header->SetTitle(name);
    header->SetPageNumber(1);
    CReportDataItemBase* previous = nullptr;
    for (int k = 1; k <= pages; ++k) {
        const std::string label = name.ToUtf8() + " text " + std::to_string(k);
        CReportDataItemBase* box = report->AddItem(kItemImage);
        box->SetName(CStr::FromUtf8(label + " box"));
        box->SetRect({0, 0, 400, 599}, false);
        if (previous != nullptr)
            box->LinkTo(previous, 10);
        CReportTextData* text = report->AddTextItem();
        text->SetName(CStr::FromUtf8(label));
        text->SetText(CStr::FromUtf8(label));
        text->SetRect({0, 0, 400, 19}, false);
        text->LinkTo(box, 10);
        previous = text;
    }
    return report;
}

inline constexpr const char* kPopplerMissing =
    "pdfinfo and pdftotext (poppler-utils) are missing: tools/install-deps installs them";

inline bool HavePoppler()
{
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count pdfinfo reads; none for a file it cannot read.
inline std::optional<int> PdfPageCount(const QString& path)
{
    for (const QString& line : Run("pdfinfo", {path}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return std::nullopt;
}

// The text of one page (from 1), its runs of white space made single blanks.
inline QString PdfPageText(const QString& path, int page)
{
    return Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"}).simplified();
}

}  // namespace printtest

#pragma once
// CReportHeaderFill: fills the header at the top of every page of a sample's reports
// from the sample's sections - title and logo from the report options, the program and
// the sample's identity, the user's information lines and the sample file, then the
// analysis parameters, the comment, the notes and the degas steps. It reads, never
// changes, the sample, and lives for one report run.

#include "core/text/Str.h"

class CFileSpec;
class CGasAdsSample;
class CReportHeaderData;

class CReportHeaderFill {
public:
    explicit CReportHeaderFill(const CGasAdsSample& sample) : m_sample(sample) {}

    // The common part, then the parameters, the comment, the notes and the degas table.
    void Fill(CReportHeaderData& header) const;
    // Title and header flag, logo, program name, sample identification, page cell and
    // information rows.
    void FillCommon(CReportHeaderData& header) const;
    // The sample's identification: its id text, else its file's description (attribute
    // 8, else attribute 0).
    static CStr GetSampleIdText(const CGasAdsSample& sample);

private:
    void FillLogo(CReportHeaderData& header) const;
    void FillIdentification(CReportHeaderData& header) const;
    void AddInformationRows(CReportHeaderData& header) const;
    void AddNotes(CReportHeaderData& header) const;
    void AddDegasTable(CReportHeaderData& header) const;

    const CGasAdsSample& m_sample;
};

// The logo file of a report header: the given file when it is there, else the same name
// in the program folder; empty when neither is.
CFileSpec FindReportLogo(const CStr& name);

// The text without the first occurrence of part; an empty part removes nothing.
CStr WithoutFirstOccurrence(const CStr& text, const CStr& part);

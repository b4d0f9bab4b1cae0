#pragma once
// CGasAdsReportGen: the isotherms of one sample's report run - the sample's own first, then
// one for each overlay file of its report options that could be opened, in overlay order -
// with the problems met on the way as error lines. The generator owns the overlay documents
// it opened for as long as it lives. A sample's interactive report pages share one generator
// over it for the list of isotherms (CGasAdsSample::OpenInteractivePage makes it).
//
// Given a report model, the generator then writes every selected report into it through
// the installed report writer (SampleReportWriter.h; the report types rank above the
// documents), which adds its own error lines (reports without pages) through AddErrorLine.
// Without a model it builds the list only, and no report type is asked anything.
// The run may ask the user (GADList::MayAskUser) when its model says the report is for the
// screen.

#include <array>
#include <memory>
#include <vector>

#include "core/text/Str.h"
#include "reports/framework/isodata/GADList.h"

class CGasAdsSample;
class CReportModel;

class CGasAdsReportGen : public GADList {
public:
    static constexpr int kOverlayPositions = 25;
    // Error line kinds.
    static constexpr int kOverlayMissing = 0;
    static constexpr int kReportWithoutPages = 1;
    static constexpr int kDataNotPrepared = 2;
    // A report whose run failed: the text (its name and its errors) as given.
    static constexpr int kReportFailed = 3;

    explicit CGasAdsReportGen(CGasAdsSample& sample, CReportModel* model = nullptr);
    ~CGasAdsReportGen() override;

    CGasAdsSample& GetSample() const { return m_sample; }
    // The overlay document opened for the position; null where none was.
    CGasAdsSample* GetOverlayDocument(int position) const;
    const std::vector<CStr>& GetErrorLines() const { return m_errorLines; }
    // Adds the line of the kind: 0, the text is the missing overlay file's full path; 1,
    // the text is the title of a report without pages; 2, the document's collected data
    // could not be prepared (code), the text its full path when the document is an
    // overlay. A line that comes out empty is not added.
    void AddErrorLine(int kind, const CGasAdsSample* document, const CStr& text, int code);

private:
    void AddSampleIsotherm();
    void AddOverlayIsotherm(int position);
    // Fills a GAD from the document's collected data and appends it; a nonzero check
    // code adds an error line of kind 2.
    void AppendIsotherm(CGasAdsSample& document);

    CGasAdsSample& m_sample;
    std::array<std::unique_ptr<CGasAdsSample>, kOverlayPositions> m_overlays;
    std::vector<CStr> m_errorLines;
};

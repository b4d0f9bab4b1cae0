/*
 * Builds small report models through the same calls a report uses and stores each as bytes, giving
 * the fuzzer well-formed files to mutate. The Add helpers each fill a page with one group of
 * items, and MakeReportFileSeeds combines them, first one group per model and then all of them in
 * a two-page model. Tables and graphs also need the model itself, so the page and the model passed
 * to those helpers must belong together.
 */
#include "tests/fuzz/ReportFileSeeds.h"

#include <memory>
#include <sstream>

#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/header/ReportImageData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

std::string Written(const CReportModel& model)
{
    std::ostringstream out(std::ios::binary);
    model.Write(out);
    return out.str();
}

void AddText(CReportTypeData& page)
{
    CReportTextData* text = page.AddTextItem();
    text->SetRect({75, 0, 775, 25}, false);
    // The micro sign lies outside ASCII, so the seed also carries a character that needs more than
    // seven bits.
    text->SetText(u"Isotherm \u00b5");
    text->AlignCenter();
    SReportFont font;
    font.SetFace(u"Arial", 16, 0);
    font.useDefaultStyle = 0;
    text->SetFont(font);
}

void AddTables(CReportTypeData& page, CReportModel& model)
{
    // Both tables get the address of this one pointer, so the second constructor sees whatever the
    // first left in it. Their order is therefore part of the result.
    CReportDataItemBase* last = nullptr;
    CReportParamTable options(&page, &last, u"Options", 75, 775, model);
    options.AddRow(CStr(u"Gas:"), CStr(u"N2"));
    options.AddRow(CStr(u"Bath:"), CStr(u"77.35 K"));
    CReportColumnTable data(&page, &last, u"Data", 2, 75, 775, model);
    data.SetColumnTitle(0, u"P/Po");
    // The \b is a single backspace character inside the title, followed by the text cm3/g.
    data.SetColumnTitle(1, u"Quantity\bcm3/g");
    data.AddNumber(0, 0.05);
    data.AddNumber(1, 1.5);
    // Leaves the columns uneven and mixed: column 0 holds a number and a text, column 1 a single
    // number.
    data.AddText(0, u"end");
}

void AddGraph(CReportTypeData& page, CReportModel& model)
{
    // The columns are created in the model, not in the graph, which only refers to them.
    CDataSetColumn* x = model.NewDataSetColumn()->GetObject();
    const double xs[] = {0.05, 0.1, 0.2};
    x->SetValues(xs, 3);
    CDataSetColumn* y = model.NewDataSetColumn()->GetObject();
    const double ys[] = {1.5, 2.25, 3};
    y->SetValues(ys, 3);
    CReportGraphData* graph = page.AddGraphItem();
    graph->SetTitle(u"Isotherm Linear Plot");
    graph->SetSubtitle(u"sample");
    // The numbers 1 and 2 given to the two axes come back in the curve, the linked curve, the
    // overlay line and the value line below, so they must be changed together.
    graph->AddAxis(kAxisBottomX, 1, u"Relative Pressure");
    CRSGraphAxisData* axis = graph->AddAxis(kAxisLeftY, 2, u"Quantity");
    axis->majorGridStyle = kGridSolid;
    axis->minorGridStyle = kGridDotted;
    axis->minimumSpan = 0.5;
    CRSGraphCurveData* curve = graph->AddCurve(u"Adsorption", x, 1, y, 2);
    curve->SetFitLine(10.0, 1.0);
    auto linked = std::make_unique<CRSGraphCurveData>();
    linked->SetColumn(kSlotX, x, 1);
    linked->SetColumn(kSlotY, y, 2);
    // Ownership moves to the first curve, and linked is null afterwards. The linked curve reuses
    // the same two columns.
    curve->LinkCurve(std::move(linked));
    graph->AddOverlayLine(2.0, 0.5, 1, 2);
    graph->AddValueLine(0.3, 1, 2);
    auto surface = std::make_unique<CRSGraphSurfaceData>();
    // The surface names its columns by id, where the curves are given pointers.
    surface->words[3] = x->GetId();
    surface->entries = {y->GetId()};
    graph->SetSurface(std::move(surface));
    graph->GetLegend().placement = kLegendPlacement2;
}

void AddHeaderAndImage(CReportTypeData& page)
{
    CReportHeaderData* header = page.AddHeaderItem();
    header->SetTitle(u"Isotherm Report");
    header->SetProgramName(u"Tolvane 4850");
    header->SetSampleInfo(u"Alumina", u"lot 7", 3, 0);
    header->AddInfoRow(u"Operator:", u"Kim");
    header->AddParameter(u"Gas:", u"N2");
    header->AddNote(u"checked");
    header->SetComment(u"remark");
    // The table is prepared before a cell is added, and only index 0 receives one.
    header->PreparePrepTable(2);
    header->AddPrepCell(0, u"Degas");
    auto* image = static_cast<CReportImageData*>(page.AddItem(kItemImage));
    // Six bytes that begin with the BM signature but end before the 14-byte bitmap file header is
    // complete, so the seed holds a cut-off picture.
    image->SetBitmapData({'B', 'M', 0x3A, 0, 0, 0});
    page.AddItem(kItemImage);  // refers to no picture
}

}  // namespace

// Each block uses a fresh model, so nothing carries over between seeds. The names become file
// names in the corpus and must stay distinct.
std::vector<std::pair<std::string, std::string>> MakeReportFileSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    {
        CReportModel model;
        // A model with nothing added, which gives the fuzzer a valid file without any items.
        seeds.emplace_back("seed-empty", Written(model));
    }
    {
        CReportModel model;
        model.SetTitle(u"Text");
        AddText(*model.AddReportType(u"Page"));
        seeds.emplace_back("seed-text", Written(model));
    }
    {
        CReportModel model;
        model.SetTitle(u"Tables");
        AddTables(*model.AddReportType(u"Page"), model);
        seeds.emplace_back("seed-tables", Written(model));
    }
    {
        CReportModel model;
        model.SetTitle(u"Graph");
        AddGraph(*model.AddReportType(u"Page"), model);
        seeds.emplace_back("seed-graph", Written(model));
    }
    {
        CReportModel model;
        model.SetTitle(u"Header");
        AddHeaderAndImage(*model.AddReportType(u"Page"));
        seeds.emplace_back("seed-header-and-images", Written(model));
    }
    {
        CReportModel model;
        model.SetTitle(u"Every kind");
        CReportTypeData& first = *model.AddReportType(u"First");
        AddHeaderAndImage(first);
        AddText(first);
        AddTables(first, model);
        CReportTypeData& second = *model.AddReportType(u"Second");
        AddGraph(second, model);
        seeds.emplace_back("seed-every-kind", Written(model));
    }
    return seeds;
}

// The member descriptions of the DFT options: what the change record of a sample lists
// when one of them changes, under which name and with which texts.
#include "core/data/MemberDescribers.h"
#include "core/data/MemberNames.h"
#include "core/data/MemberOffset.h"
#include "reports/model/plot/BJHPlotTexts.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/DFTTextIds.h"
#include "reports/poresize/PoreColumns.h"

namespace {

using NBJHPlotTexts::Join;
using NBJHPlotTexts::Paren;
using NMeta::NameWithNote;
using NMeta::TextOfId;

// Registers a concrete report type as its CDFTReportType part alone, under its own display text.
// The options are therefore described once, in the base type's description, and an option added
// there appears for every type registered this way.
template <class Type>
void RegisterDFTFinalType(unsigned int typeText)
{
    RegisterTypeDescription<Type>(TextOfId(typeText), {NMeta::MemberBasePart<Type, CDFTReportType>({})});
}

// For a type whose description is just its base's: the empty name and the single base part mean
// that no member of its own is listed. A type that needs an own member in the change record needs
// a full RegisterTypeDescription call instead, as CDFTPoreResultTable has.
template <class Type, class Base>
void RegisterPart()
{
    RegisterTypeDescription<Type>({}, {NMeta::MemberBasePart<Type, Base>({})});
}

}  // namespace

void RegisterDFTResultGraphDescription()
{
    using namespace NDFTTextIds;
    // This graph is never drawn. It exists so that MemberOffset can measure where the members lie
    // inside an object, and the category and plot kind passed here have no influence on that.
    const CDFTResultGraph graph(DFTCategoryPorosity, CDFTResultGraph::CumulativeArea, nullptr);
    // The base part comes first, followed by the graph's own options. The two axes are records of
    // the same type, so the axis note in each name is what tells their entries apart.
    RegisterTypeDescription<CDFTResultGraph>(
        TextOfId(kResultGraph),
        {
            NMeta::MemberBasePart<CDFTResultGraph, CDFTSubReport>({}),
            NMeta::MemberEnum16(MemberOffset(graph, graph.m_plotType), TextOfId(kPlotType),
                                [](int value) { return GetDFTPlotTypeText(value); }),
            NMeta::MemberEnum16(MemberOffset(graph, graph.m_secondPlot), TextOfId(kSecondPlot),
                                [](int value) { return GetDFTResultGraphTypeText(value); }),
            NMeta::MemberRecord<CGraphAxisOptions>(MemberOffset(graph, graph.m_xAxis),
                                                   NameWithNote(TextOfId(kOptions), TextOfId(NDFTTextIds::kXAxis))),
            NMeta::MemberRecord<CGraphAxisOptions>(MemberOffset(graph, graph.m_yAxis),
                                                   NameWithNote(TextOfId(kOptions), TextOfId(NDFTTextIds::kYAxis))),
        });
}

namespace {

// Describes the column selection in two steps: the array of column codes belongs to the
// TColumnArray base, and CPoreColumns then only refers to that base as its part.
void RegisterPoreColumnsDescription()
{
    using namespace NDFTTextIds;
    using Family = TColumnArray<NPoreCols::EPoreCols, 6>;
    const CPoreColumns columns;
    // The reference makes the offset count from the TColumnArray part, which is the type the
    // description is registered for, and not from the start of CPoreColumns.
    const Family& family = columns;
    // One element description serves every column. It has offset 0 because an array element is
    // itself the 16-bit code, and it has no name because the array already carries one.
    RegisterTypeDescription<Family>(
        {}, {
                NMeta::MemberArray<std::uint16_t, CColumnArray::kColumnCount>(
                    MemberOffset(family, family.GetSelection()), TextOfId(kColumns),
                    NMeta::MemberEnum16(0, {}, [](int value) { return GetPoreColumnText(value); })),
            });
    RegisterTypeDescription<CPoreColumns>({}, {NMeta::MemberBasePart<CPoreColumns, Family>({})});
}

}  // namespace

void RegisterDFTSubReportDescriptions()
{
    using namespace NDFTTextIds;
    // CDFTSubReport is registered a few lines below, so finding its description means that this
    // function has already run. That lets it be called on its own and again from
    // RegisterDFTReportTypeDescriptions without registering twice.
    if (FindTypeDescription(std::type_index(typeid(CDFTSubReport))).describe)
        return;
    RegisterPoreColumnsDescription();
    RegisterPart<CDFTSubReport, CBaseReport>();
    RegisterPart<CDFTIsothermTable, CDFTSubReport>();
    // A default table, made only to measure the offset of m_columns. That member is a unique_ptr,
    // so it is described as a pointer, and the columns behind it rely on the description
    // registered above.
    const CDFTPoreResultTable table;
    RegisterTypeDescription<CDFTPoreResultTable>(
        {}, {
                NMeta::MemberBasePart<CDFTPoreResultTable, CDFTSubReport>({}),
                NMeta::MemberPointer<std::unique_ptr<CPoreColumns>>(MemberOffset(table, table.m_columns),
                                                                    TextOfId(kColumns)),
            });
    RegisterPart<CDFTSurfaceEnergyResultTable, CDFTSubReport>();
    RegisterPart<CDFTGoodnessOfFitGraph, CDFTSubReport>();
    RegisterPart<CDFTGoodnessVsSmoothing, CDFTSubReport>();
    RegisterDFTResultGraphDescription();
}

// Turns a stored column code into the text for the change record. A code outside the enumeration
// gets the unknown text, so a record always has something to show.
CStr GetPoreColumnText(int value)
{
    using namespace NDFTTextIds;
    using namespace NBJHPlotTexts;
    using namespace NPoreCols;
    switch (value) {
    case None: return CStr(kNone);
    case PoreWidth: return Paren(NDFTTextIds::kPoreWidth, CStr(kPore));
    case IncrementalVolume: return Paren(kPoreVolume, Join(kPore, 32681));
    case CumulativeVolume: return Paren(kPoreVolume, Join(kPore, kCumulative));
    case DifferentialVolume: return Paren(kDVdW, CStr(kPore));
    case LogDifferentialVolume: return Paren(kDVdlogW, CStr(kPore));
    case IncrementalArea: return Paren(kPoreArea, Join(kPore, 32681));
    case CumulativeArea: return Paren(kPoreArea, Join(kPore, kCumulative));
    case DifferentialArea: return Paren(kDAdW, CStr(kPore));
    case LogDifferentialArea: return Paren(kDAdlogW, CStr(kPore));
    default: return CStr(kUnknown);
    }
}

// A plot type other than Lines or Points falls to the unknown text, which is taken from the BJH
// texts because that namespace is not opened here.
CStr GetDFTPlotTypeText(int value)
{
    using namespace NDFTTextIds;
    switch (value) {
    case CDFTResultGraph::Lines: return CStr(kLines);
    case CDFTResultGraph::Points: return CStr(kPoints);
    default: return CStr(NBJHPlotTexts::kUnknown);
    }
}

// Text for the second-plot choice of a result graph. The values include choices that are no
// quantity, such as NoExtra, OverlaySamples and ImportedDistributions. The wording differs from
// GetPoreColumnText: the differential kinds stand without a note, and LogDifferentialArea is noted
// with the surface area, not the pore text. The two functions therefore cannot replace each other.
CStr GetDFTResultGraphTypeText(int value)
{
    using namespace NDFTTextIds;
    using namespace NBJHPlotTexts;
    using G = CDFTResultGraph;
    switch (value) {
    case G::NoExtra: return CStr(kNone);
    case G::OverlaySamples: return CStr(kOverlayDataItems);
    case G::CumulativeArea: return Paren(kSurfaceArea, CStr(kCumulative));
    case G::IncrementalArea: return Paren(kSurfaceArea, CStr(32681));
    case G::LogDifferentialArea: return Paren(kDAdlogW, CStr(kSurfaceArea));
    case G::CumulativeVolume: return Paren(kPoreVolume, Join(kPore, kCumulative));
    case G::IncrementalVolume: return Paren(kPoreVolume, Join(kPore, 32681));
    case G::LogDifferentialVolume: return Paren(kDVdlogW, CStr(kPore));
    case G::ImportedDistributions: return CStr(kImported);
    case G::DifferentialArea: return CStr(kDAdW);
    case G::DifferentialVolume: return CStr(kDVdW);
    default: return CStr(kUnknown);
    }
}

void RegisterDFTReportTypeDescriptions()
{
    using namespace NDFTTextIds;
    // The first description stays; a repeated call makes no object.
    if (FindTypeDescription(std::type_index(typeid(CDFTReportType))).describe)
        return;
    // The pages are described before the report types that hold them; this call has its own guard,
    // so it does nothing when they are registered already.
    RegisterDFTSubReportDescriptions();
    RegisterDFTFinalType<CDFTDualModelReportType>(kDualModelType);
    RegisterDFTFinalType<CDFTPoreSizeReportType>(kPoreSizeType);
    // Offsets are taken from an object that reads no file.
    const CDFTPoreSizeReportType object(nullptr, CDFTReportType::kOptionIndex);
    // Offsets must count from the CDFTReportType part, because that is the type described below.
    // The private members are reachable here because the class names this function as a friend.
    const CDFTReportType& t = object;
    // Shared note for the second sample's file, model and range. Without it the second model and
    // range would be hard to tell from the first ones in the change record.
    const auto dual = TextOfId(kDualSample);
    // Only options are listed. Results, candidates, dual points and the error flags belong to the
    // last run and have no entry, so running the report does not by itself show up as a changed
    // option.
    RegisterTypeDescription<CDFTReportType>(
        {},
        {
            NMeta::MemberRecord<CDFTRegularization>(MemberOffset(t, t.m_regularization),
                                                    NameWithNote(TextOfId(kOptions), TextOfId(kSmoothing))),
            NMeta::MemberRecord<CDFTModelSpec>(MemberOffset(t, t.m_modelSpec),
                                               NameWithNote(TextOfId(kModel), TextOfId(kDFT))),
            NMeta::MemberRecord<CPressureRange>(MemberOffset(t, *t.GetPressureRange()),
                                                NameWithNote(TextOfId(kRange), TextOfId(kPressure))),
            NMeta::MemberPointer<std::unique_ptr<CBaseReportList>>(MemberOffset(t, t.m_subReports),
                                                                   TextOfId(kPages)),
            NMeta::MemberText(MemberOffset(t, t.m_dualSampleFile), NameWithNote(TextOfId(kFile), dual)),
            NMeta::MemberRecord<CDFTModelSpec>(MemberOffset(t, t.m_dualModelSpec),
                                               NameWithNote(TextOfId(kModel), dual)),
            NMeta::MemberRecord<CPressureRange>(
                MemberOffset(t, t.m_dualRelativePressure),
                NameWithNote(TextOfId(kRange), NMeta::JoinNames(TextOfId(kPressure), dual))),
        });
    // The surface-energy type uses the same base description, so its entries carry the same member
    // names as those of the two pore-width types.
    RegisterDFTFinalType<CDFTSurfaceEnergyReportType>(kSurfaceEnergyType);
}

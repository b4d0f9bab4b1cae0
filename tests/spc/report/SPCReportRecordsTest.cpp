// The stored settings of the two SPC charts: their layout against the parts' own images,
// the variables resolved against the report's list, and the variables a build draws.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes control and regression reports to bytes, compares them with images assembled from the
// parts' own writers, and reads them back into reports whose variable list has changed. ListOf
// makes the list a report resolves its variables against, Image serialises one record, and
// ReportPart rebuilds the block both charts start with. As the parts supply their own bytes, these
// tests fix the order of the parts and the fields between them, not the inner layout of a part.
// GetReportVariables is checked for the variables and the sort kind it hands to a build.
std::unique_ptr<CBaseSPCVarList> ListOf(std::initializer_list<std::int16_t> ids)
{
    auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
    for (std::int16_t id : ids)
        list->Append(CGasLibSPCVariable(id, 760.0, 0.0));
    return list;
}

// Works for any type with a const Write to a stream, so single variables, axis options and whole
// reports are all imaged the same way.
template <class T>
std::string Image(const T& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// The report part as a report with the defaults writes it: destination, flags, texts,
// sizes and the empty sample list.
std::string ReportPart(const CSPCReport& report)
{
    std::ostringstream title;
    report.title.Write(title);
    std::ostringstream logo;
    report.logoFile.Write(logo);
    // The four flags are written as constants, while the texts, sizes and sample list are taken
    // from the report. A caller must therefore leave the flags at their defaults, or the images
    // differ.
    return CLittleEndianBytes()
        .Raw(Image(report.destination))
        .U16(1).Raw(title.str())
        .U16(1).Raw(logo.str())
        .U16(0).U16(0)
        .F64(report.logoHeight.GetValue()).F64(report.logoWidth.GetValue())
        .Raw(Image(report.samples))
        .Str();
}

TEST(SPCControlRecord, TheReportPartThenTheSortKindAndThreeGraphs)
{
    CSPCControl control(nullptr, ListOf({108, 116}));
    EXPECT_EQ(control.title, CStr(2288u));
    EXPECT_EQ(control.logoFile, CStr(u"orxlogo.emf"));
    control.sortKind = 3;
    control.graphs[0].SetVariable(CGasLibSPCVariable(108, 760.0, 0.0));
    control.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    // Graphs without a variable are stored too, so the record holds three graphs whatever is set.
    // The sort kind takes two bytes and sits before them.
    const std::string expected = CLittleEndianBytes()
                                     .U8(1)
                                     .Raw(ReportPart(control))
                                     .U16(3)
                                     .Raw(Image(control.graphs[0]))
                                     .Raw(Image(control.graphs[1]))
                                     .Raw(Image(control.graphs[2]))
                                     .Str();
    EXPECT_EQ(Image(control), expected);
    // The announced size has to equal the bytes really written, so a new field must be added to
    // both Write and GetStoredSize.
    EXPECT_EQ(control.GetStoredSize(), expected.size());
}

TEST(SPCControlRecord, AGraphWhoseVariableLeftTheListComesBackReset)
{
    CSPCControl saved(nullptr, ListOf({108, 116}));
    saved.graphs[0].SetVariable(CGasLibSPCVariable(108, 760.0, 0.0));
    saved.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    saved.graphs[2].SetVariable(CGasLibSPCVariable(116, 760.0, 0.0));
    saved.graphs[2].centreKind = CControlGraph::kMeanCenter;
    const std::string bytes = Image(saved);

    // The reading report knows 116 but no longer 108, so one stored graph resolves and the other
    // does not.
    CSPCControl read(nullptr, ListOf({116}));
    std::istringstream in(bytes);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.graphs[0].GetVariable().GetId(), 0);
    // The whole graph is reset, limits included, because they belonged to the variable that is
    // gone. A regression axis behaves differently and keeps its options.
    EXPECT_EQ(read.graphs[0].limitKind, CControlGraph::kNoLimits);
    EXPECT_EQ(read.graphs[2].GetVariable().GetId(), 116);
    EXPECT_EQ(read.graphs[2].centreKind, CControlGraph::kMeanCenter);
}

TEST(SPCControlRecord, ReportVariablesSkipGraphsWithoutVariable)
{
    CSPCControl control(nullptr, ListOf({108, 116}));
    control.sortKind = 4;
    control.graphs[0].SetVariable(CGasLibSPCVariable(108, 760.0, 0.0));
    control.graphs[2].SetVariable(CGasLibSPCVariable(116, 760.0, 0.0));
    CGasLibSPCVarTable table(true);
    // Starts at a value no assertion expects, so the check shows that the call really sets it.
    int kind = -1;
    control.GetReportVariables(table, kind);
    EXPECT_EQ(kind, 4);
    // Graph 1 is passed over without leaving a gap, and the remaining variables keep the order of
    // the graphs.
    ASSERT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.GetAt(0)->GetId(), 108);
    EXPECT_EQ(table.GetAt(1)->GetId(), 116);
}

TEST(SPCRegressionRecord, TheReportPartThenTheFlagAndFourAxes)
{
    CSPCRegression regression(nullptr, ListOf({108, 116}));
    EXPECT_EQ(regression.title, CStr(2287u));
    EXPECT_EQ(regression.axes[0].options.autoScale, 1);
    EXPECT_DOUBLE_EQ(regression.axes[0].options.minimum.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(regression.axes[0].options.maximum.GetValue(), 1000.0);
    regression.labelPoints = 1;
    // The axis holds its variable by pointer, so it is given a clone of the temporary.
    regression.axes[0].variable = CGasLibSPCVariable(108, 760.0, 0.0).Clone();
    CLittleEndianBytes expected;
    expected.U8(1).Raw(ReportPart(regression)).U16(1);
    // Each axis variable is dereferenced, including the three not set here, so a new regression
    // must hold a variable object on every axis.
    for (const auto& axis : regression.axes)
        expected.Raw(Image(*axis.variable)).Raw(Image(axis.options));
    EXPECT_EQ(Image(regression), expected.Str());
    EXPECT_EQ(regression.GetStoredSize(), expected.Size());
}

TEST(SPCRegressionRecord, AnAxisWhoseVariableLeftTheListLosesOnlyItsVariable)
{
    CSPCRegression saved(nullptr, ListOf({108, 116}));
    saved.axes[0].variable = CGasLibSPCVariable(108, 760.0, 0.0).Clone();
    saved.axes[2].variable = CGasLibSPCVariable(116, 760.0, 0.0).Clone();
    saved.axes[2].options.autoScale = 0;
    const std::string bytes = Image(saved);

    CSPCRegression read(nullptr, ListOf({108}));
    std::istringstream in(bytes);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.axes[0].variable->GetId(), 108);
    // Id 0 marks an axis without a variable. The object itself remains, so the pointer can still
    // be followed.
    EXPECT_EQ(read.axes[2].variable->GetId(), 0);
    // The options survive the loss of the variable: the stored 0 is kept, where a fresh axis would
    // have 1.
    EXPECT_EQ(read.axes[2].options.autoScale, 0);
    CGasLibSPCVarTable table(true);
    int kind = -1;
    read.GetReportVariables(table, kind);
    EXPECT_EQ(kind, 0);
    // Axis 2 was stored with a variable, but after the read it counts as empty, which leaves the x
    // variable alone.
    EXPECT_EQ(table.GetCount(), 1);
}

TEST(SPCRegressionRecord, NoXVariableGivesNoReportVariables)
{
    CSPCRegression regression(nullptr, ListOf({108, 116}));
    regression.axes[2].variable = CGasLibSPCVariable(116, 760.0, 0.0).Clone();
    CGasLibSPCVarTable table(true);
    int kind = -1;
    regression.GetReportVariables(table, kind);
    // Every point needs an x value, so without axis 0 the y variable on axis 2 is not requested
    // either.
    EXPECT_EQ(table.GetCount(), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

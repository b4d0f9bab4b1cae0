// A control graph's stored form against bytes built here, its defaults and its copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spc/report/ControlGraph.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using CBytes = CLittleEndianBytes;

// Sets fields on a graph, writes it to a string stream and compares the result with bytes laid out
// by hand, then reads those same bytes into a second graph. Each graph is handed a variable object
// of its own at construction, which SetVariable later fills or Read restores. The remaining tests
// pin the state before any setting, the refusal of a shortened record and the independence of a
// copy.
TEST(ControlGraph, DefaultsHaveNoVariableNoLinesAndThreeSigma)
{
    CControlGraph graph(std::make_unique<CGasLibSPCVariable>());
    EXPECT_EQ(graph.GetVariable().GetId(), 0);
    EXPECT_EQ(graph.centreKind, CControlGraph::kNoCenter);
    EXPECT_EQ(graph.limitKind, CControlGraph::kNoLimits);
    EXPECT_DOUBLE_EQ(graph.nSigma.GetValue(), 3.0);
    EXPECT_DOUBLE_EQ(graph.centreValue.GetValue(), 0.0);
    EXPECT_EQ(graph.axisOptions.autoScale, 1);
    // The variable takes 18 bytes (a 2-byte id and two 8-byte doubles); the 36 after the axis
    // options are two 2-byte kinds and four doubles, 4 + 32.
    EXPECT_EQ(graph.GetStoredSize(), 18u + CGraphAxisOptions::kStoredSize + 36u);
}

TEST(ControlGraph, StoredFormIsVariableOptionsKindsAndFourValues)
{
    CControlGraph graph(std::make_unique<CGasLibSPCVariable>());
    graph.SetVariable(CGasLibSPCVariable(108, 760.0, 0.0));
    graph.axisOptions.autoScale = 0;
    // The doubles set from here on all differ, so two fields stored in swapped order would show up
    // in the comparison.
    graph.axisOptions.minimum.SetRawValue(100.0);
    graph.axisOptions.maximum.SetRawValue(500.0);
    graph.centreKind = CControlGraph::kValueCenter;
    graph.limitKind = CControlGraph::kSigmaLimits;
    graph.nSigma.SetRawValue(2.0);
    graph.centreValue.SetRawValue(250.0);
    graph.upperLimit.SetRawValue(400.0);
    graph.lowerLimit.SetRawValue(150.0);
    // The record comes to 18 + 21 + 36 = 75 bytes. The last four doubles are sigma count, centre,
    // upper limit and lower limit, in that order.
    const std::string expected = CBytes()
                                     .I16(108).F64(760.0).F64(0.0)
                                     .U8(2).U16(0).F64(100.0).F64(500.0).U16(0)
                                     .U16(2).U16(1).F64(2.0).F64(250.0).F64(400.0).F64(150.0)
                                     .Str();
    std::ostringstream out;
    ASSERT_TRUE(graph.Write(out));
    EXPECT_EQ(out.str(), expected);

    CControlGraph back(std::make_unique<CGasLibSPCVariable>());
    // Reading starts from the hand-built bytes, not from the output of Write, so the same mistake
    // in both directions cannot cancel out.
    std::istringstream in(expected);
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.GetVariable().GetId(), 108);
    EXPECT_EQ(back.centreKind, CControlGraph::kValueCenter);
    EXPECT_EQ(back.limitKind, CControlGraph::kSigmaLimits);
    EXPECT_DOUBLE_EQ(back.lowerLimit.GetValue(), 150.0);
    EXPECT_DOUBLE_EQ(back.axisOptions.maximum.GetValue(), 500.0);
}

TEST(ControlGraph, ACutRecordFails)
{
    CControlGraph graph(std::make_unique<CGasLibSPCVariable>());
    std::ostringstream out;
    graph.Write(out);
    const std::string bytes = out.str();
    // Every proper prefix is tried, from no bytes up to one short of the whole, so a cut inside
    // any field has to be reported.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CControlGraph cut(std::make_unique<CGasLibSPCVariable>());
        std::istringstream in(bytes.substr(0, length));
        EXPECT_FALSE(cut.Read(in)) << length;
    }
}

TEST(ControlGraph, ACopyClonesTheVariableWithItsClass)
{
    CControlGraph graph(std::make_unique<CGasLibSPCVariable>());
    graph.SetVariable(CGasLibSPCVariable(116, 760.0, 0.0));
    graph.limitKind = CControlGraph::kEnteredLimits;
    CControlGraph copy(graph);
    // Different addresses show that the copy holds its own variable; the cast yields null if the
    // clone had lost its derived class.
    EXPECT_NE(&copy.GetVariable(), &graph.GetVariable());
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(&copy.GetVariable()), nullptr);
    EXPECT_EQ(copy.GetVariable().GetId(), 116);
    EXPECT_EQ(copy.limitKind, CControlGraph::kEnteredLimits);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

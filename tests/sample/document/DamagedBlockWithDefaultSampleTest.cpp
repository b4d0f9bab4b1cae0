// With the default sample registered, as the program always has it: a block that a
// sample file holds but that cannot be read is reported and never replaced by the
// default sample's block; only a block the file lacks is taken from there.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "tests/sample/document/SampleDocumentFixture.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;

namespace {

// One section of a sample as a test reads it: its block, the caption the user is told,
// the section in a document, and a value the test sets to tell the files apart.
struct SSection {
    std::uint16_t block;
    const char* caption;
    std::function<CCoordSubset*(const CGasAdsSample&)> section;
    std::function<void(CGasAdsSample&, const std::string&)> mark;
    std::function<std::string(const CGasAdsSample&)> markOf;
};

// The report options keep a number: each mark has a tube diameter of its own.
const std::vector<std::pair<std::string, double>> kDiameters{
    {"from the default sample", 11.5}, {"target.SMP", 2.5}, {"older.SMP", 4.0}};
constexpr double kOtherFilesDiameter = 7.25;

double DiameterFor(const std::string& mark)
{
    for (const auto& [name, diameter] : kDiameters)
        if (name == mark)
            return diameter;
    return kOtherFilesDiameter;
}

std::string MarkOfDiameter(double diameter)
{
    for (const auto& [name, value] : kDiameters)
        if (value == diameter)
            return name;
    return diameter == kOtherFilesDiameter ? "other" : std::to_string(diameter);
}

// The mark a section shows after it was given mark.
std::string Shown(std::uint16_t block, const std::string& mark)
{
    return block == 304 ? MarkOfDiameter(DiameterFor(mark)) : mark;
}

const std::vector<SSection>& Sections()
{
    static const std::vector<SSection> sections{
        {301, "Sample Information", [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetSmpInfo(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetSmpInfo()->SetDescription(1, CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetSmpInfo()->GetDescription(1).ToUtf8(); }},
        {1021, "Sample tube", [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetSampleTube(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetSampleTube()->SetName(CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetSampleTube()->GetName().ToUtf8(); }},
        {725, "Degas conditions", [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetDegasCond(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetDegasCond()->SetDescription(CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetDegasCond()->GetDescription().ToUtf8(); }},
        {302, "Analysis conditions", [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetAnalysisCond(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetAnalysisCond()->SetDescription(CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetAnalysisCond()->GetDescription().ToUtf8(); }},
        {320, "Analysis conditions",
         [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetAnalysisAdsorptive(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetAnalysisAdsorptive()->SetAdsorptiveName(CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetAnalysisAdsorptive()->GetAdsorptiveName().ToUtf8(); }},
        {304, "Report Options", [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetReportOptions(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetReportOptions()->SetInsideDiameterOfTube(DiameterFor(m)); },
         [](const CGasAdsSample& s) { return MarkOfDiameter(s.GetReportOptions()->GetInsideDiameterOfTube()); }},
        {303, "Collected data",
         [](const CGasAdsSample& s) -> CCoordSubset* { return s.GetGasAdsCollectedData(); },
         [](CGasAdsSample& s, const std::string& m) { s.GetGasAdsCollectedData()->SetModelText(CStr::FromUtf8(m)); },
         [](const CGasAdsSample& s) { return s.GetGasAdsCollectedData()->GetModelText().ToUtf8(); }},
    };
    return sections;
}

const SSection& SectionOf(std::uint16_t block)
{
    for (const SSection& section : Sections())
        if (section.block == block)
            return section;
    throw std::logic_error("no such section");
}

// The record a section would write, byte for byte.
std::string RecordOf(const CCoordSubset& section)
{
    std::ostringstream out(std::ios::binary);
    section.Write(out);
    return out.str();
}

class DamagedBlockTest : public SampleDocumentTest {
protected:
    // A sample whose every section carries the given mark, saved and closed.
    void WriteMarkedSample(const std::string& name, const std::string& mark)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        ASSERT_TRUE(sample->IsOpen());
        for (const SSection& section : Sections())
            section.mark(*sample, mark);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    // The files of the test are made first, each with marks of its own; the default
    // sample, with marks of its own as well, is registered after them, as a program that
    // starts with files already on disk has it.
    void SetUpFiles(const std::vector<std::string>& names)
    {
        WriteMarkedSample("default.SMP", "from the default sample");
        for (const std::string& name : names)
            WriteMarkedSample(name, name);
        RegisterDefaultSample();
        defaultSample = dynamic_cast<const CGasAdsSample*>(subsystem->FindRegisteredSubset(CGasAdsSample::kTypeId));
        ASSERT_NE(defaultSample, nullptr);
    }

    // The block cut after its version byte, as a damaged file holds it.
    void DamageBlock(const std::string& name, std::uint16_t block)
    {
        const std::string stored = BlockBytes(name, block);
        ASSERT_GT(stored.size(), 1u) << block;
        ReplaceBlock(name, block, stored.substr(0, 1));
    }

    const CGasAdsSample* defaultSample = nullptr;
};

std::string OtherFile(std::uint16_t block)
{
    return "other-" + std::to_string(block) + ".SMP";
}

// The blocks of the table: the three the user named and one of every other section.
const std::vector<std::uint16_t> kConditionBlocks{302, 1021, 725, 301, 320, 304};
const std::vector<std::uint16_t> kOpenedBlocks{302, 1021, 725, 301, 320, 304, 303};

// The section the user is told of: the analysis adsorptive is a part of the conditions.
std::uint16_t NotedSection(std::uint16_t block)
{
    return block == 320 ? 302 : block;
}

// The conditions of a file with one damaged block are not taken at all: the load fails
// and every section of the target keeps its record, byte for byte.
TEST_F(DamagedBlockTest, LoadingConditionsFromAFileWithADamagedBlockFailsAndChangesNothing)
{
    std::vector<std::string> names{"target.SMP"};
    for (const std::uint16_t block : kConditionBlocks)
        names.push_back(OtherFile(block));
    SetUpFiles(names);
    for (const std::uint16_t block : kConditionBlocks) {
        SCOPED_TRACE(block);
        DamageBlock(OtherFile(block), block);
        auto target = CreateGasAdsSample(Manager(), Spec("target.SMP"), 4);
        ASSERT_TRUE(target->IsOpen());
        target->SetState(8);
        std::vector<std::string> before;
        for (const SSection& section : Sections())
            before.push_back(RecordOf(*section.section(*target)));

        EXPECT_EQ(target->LoadConditionsFrom(Spec(OtherFile(block)), false), 0);
        for (std::size_t index = 0; index < Sections().size(); ++index)
            EXPECT_EQ(RecordOf(*Sections()[index].section(*target)), before[index]) << Sections()[index].block;
        EXPECT_EQ(SectionOf(block).markOf(*target), Shown(block, "target.SMP"));
    }
}

// Opened for writing, a file with one damaged block opens that section with its own
// defaults (not the default sample's record) and tells the user which section before a
// save can write over it.
TEST_F(DamagedBlockTest, OpeningAFileWithADamagedBlockWarnsNamingTheSectionAndTakesNothingFromTheDefaultSample)
{
    std::vector<std::string> names;
    for (const std::uint16_t block : kOpenedBlocks)
        names.push_back(OtherFile(block));
    SetUpFiles(names);
    for (const std::uint16_t block : kOpenedBlocks) {
        SCOPED_TRACE(block);
        const SSection& damaged = SectionOf(block);
        DamageBlock(OtherFile(block), block);
        CMessageCatcher messages;
        auto sample = CreateGasAdsSample(Manager(), Spec(OtherFile(block)), 4);
        ASSERT_TRUE(sample->IsOpen());
        EXPECT_EQ(sample->GetFallenBackSections(), std::vector<std::uint16_t>{NotedSection(block)});
        EXPECT_TRUE(messages.Saw("could not be read")) << block;
        EXPECT_TRUE(messages.Saw(damaged.caption)) << block;
        EXPECT_NE(damaged.markOf(*sample), damaged.markOf(*defaultSample));
        EXPECT_NE(RecordOf(*damaged.section(*sample)), RecordOf(*damaged.section(*defaultSample)));
        // The sections that could be read are the file's own.
        for (const SSection& section : Sections())
            if (section.block != block) {
                EXPECT_EQ(section.markOf(*sample), Shown(section.block, OtherFile(block))) << section.block;
            }
    }
}

// A block the file does not hold at all (an older file) is still the default sample's,
// on opening and when taking conditions, and is no fault.
TEST_F(DamagedBlockTest, AMissingBlockStillTakesTheDefaultSamplesBlock)
{
    SetUpFiles({"target.SMP", "older.SMP"});
    RemoveBlock("older.SMP", 1021);
    {
        CMessageCatcher messages;
        auto sample = CreateGasAdsSample(Manager(), Spec("older.SMP"), 4);
        ASSERT_TRUE(sample->IsOpen());
        EXPECT_TRUE(sample->GetFallenBackSections().empty());
        EXPECT_FALSE(messages.Saw("could not be read"));
        EXPECT_EQ(sample->GetSampleTube()->GetName(), CStr(u"from the default sample"));
        EXPECT_EQ(sample->GetDegasCond()->GetDescription(), CStr(u"older.SMP"));
    }
    // Taking that file's conditions takes the default sample's tube in place of the missing one.
    auto target = CreateGasAdsSample(Manager(), Spec("target.SMP"), 4);
    target->SetState(8);
    ASSERT_EQ(target->LoadConditionsFrom(Spec("older.SMP"), false), 1);
    EXPECT_EQ(target->GetSampleTube()->GetName(), CStr(u"from the default sample"));
    EXPECT_EQ(target->GetDegasCond()->GetDescription(), CStr(u"older.SMP"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

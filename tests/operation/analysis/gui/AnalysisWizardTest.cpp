// The analysis wizard: its stored block (field order, version 2 only) and the checks before
// a run (refusals, errors, warnings the operator confirms or not).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

class AnalysisWizardTest : public port_sample_test::CPortSampleFixture {
protected:
    void SetUp() override
    {
        CPortSampleFixture::SetUp();
        m_saved = CLogger::Replace();
        ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(logFolder / "vestra.LOG", kDefaultLogLimit, shown)));
        config->SetNumPorts(6);
        config->SetInletName(0, CStr(u"N2"));
        config->SetInletName(1, CStr(u"He"));
        instrument = std::make_unique<CInstrument>(nullptr, config);
    }
    void TearDown() override
    {
        wizard.reset();
        instrument.reset();
        CLogger::Replace(m_saved);
        CPortSampleFixture::TearDown();
    }

    std::shared_ptr<CGasAdsSample> Sample(const std::string& name, const char* gas = "N2")
    {
        std::shared_ptr<CGasAdsSample> sample = CreateGasAdsSample(manager, File(name), 4);
        sample->GetAnalysisAdsorptive()->SetAdsorptiveName(CStr::FromUtf8(gas));
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.PoAndT.PoType = 0;
        conditions.FreeSpace.FreeSpaceType = EnumFreeSpaceType::Entered;
        conditions.Backfill.BackfillGasName = CStr(u"N2");
        conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        conditions.PressureTable.SetSize(0);
        for (double target : {0.05, 0.1, 0.15})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        return sample;
    }
    CAnalysisWizard& Wizard(EAnalysisKind kind, int port = 0)
    {
        wizard = std::make_unique<CAnalysisWizard>(kind, port, instrument.get(), nullptr);
        return *wizard;
    }
    int Shown(const CStr& text) const
    {
        int n = 0;
        for (const ShownMessage& m : shown->shown)
            for (std::size_t at = m.text.find(text.ToUtf8()); at != std::string::npos;
                 at = m.text.find(text.ToUtf8(), at + 1))
                ++n;
        return n;
    }

    TempFolder logFolder;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    std::unique_ptr<CInstrument> instrument;
    std::unique_ptr<CAnalysisWizard> wizard;
};

}  // namespace

TEST_F(AnalysisWizardTest, TheStoredBlockHoldsItsPartsInOrderAndRefusesVersionOne)
{
    auto samples = std::make_shared<CGasAnalysisSamplesData>(6);
    CReportDest a(0, CFileSpec(), 1, 1, 0, 1);
    CReportDest b(2, CFileSpec(), 0, 3, 0, 0);
    DPoPress po;
    DBathTemp bath;
    po.SetRawValue(742.5);
    bath.SetRawValue(77.35);
    CAnalysisWizardRecord record(nullptr, CFileSpec(), CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Standard, 3),
                                 {samples, &a, &b, &po, &bath}, nullptr);
    EXPECT_EQ(record.GetBlockId(), 1362);
    EXPECT_EQ(CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::High, 0), 1365);
    EXPECT_EQ(CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Krypton, 0), 1366);
    EXPECT_EQ(CAnalysisWizardRecord::BlockIdOf(EAnalysisKind::Micropore, 0), 1374);
    record.SetCurrent(1, nullptr);
    std::ostringstream out;
    ASSERT_NE(record.Write(out), 0);
    std::ostringstream expected;
    expected.put(2);
    samples->Write(expected);
    b.Write(expected);
    a.Write(expected);
    WriteLE(expected, 742.5);
    WriteLE(expected, 77.35);
    WriteLE(expected, std::int16_t{1});
    EXPECT_EQ(out.str(), expected.str());
    EXPECT_EQ(record.GetStoredSize(), out.str().size());
    EXPECT_EQ(record.GetStoredSize(), samples->GetStoredSize() + a.GetStoredSize() + b.GetStoredSize() + 19);

    po.SetRawValue(0);
    std::istringstream back(out.str());
    ASSERT_NE(record.Read(back), 0);
    EXPECT_EQ(po.GetValue(), 742.5);
    EXPECT_EQ(record.GetStateId(), 1);

    std::string v1 = out.str();
    v1[0] = 1;
    std::istringstream old(v1);
    EXPECT_EQ(record.Read(old), 0);
}

TEST_F(AnalysisWizardTest, TwoSamplesInAStandardWindowAreRefusedWithoutADialog)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::Standard, 3);
    w.GetSamples()->SetSample(1, Sample("a.smp"));
    w.GetSamples()->SetSample(3, Sample("b.smp"));
    EXPECT_FALSE(w.CheckSamples());
    EXPECT_TRUE(shown->shown.empty());
}

TEST_F(AnalysisWizardTest, ChecksRefuseOrWarnAsTheSamplesAsk)
{
    struct Case {
        const char* name;
        EAnalysisKind kind;
        std::vector<const char*> gases;  // one sample a port
        std::vector<double> targets;
        bool microporeOnly;
        EnumFreeSpaceType freeSpace;
        bool withoutN2;
        int answer;
        bool accepted;
        unsigned warning;  // the text the operator is asked about (0: not asked)
    };
    const Case cases[] = {
        {"clean", EAnalysisKind::High, {"N2"}, {}, false, EnumFreeSpaceType::Entered, false, 0, true, 0},
        {"gases differ", EAnalysisKind::High, {"N2", "Ar"}, {}, false, EnumFreeSpaceType::Entered, false, 0, false, 0},
        {"micropore flag confirmed", EAnalysisKind::Standard, {"N2"}, {}, true, EnumFreeSpaceType::Entered, false,
         CLogMessage::Ok, true, 30147},
        {"micropore flag declined", EAnalysisKind::Standard, {"N2"}, {}, true, EnumFreeSpaceType::Entered, false,
         CLogMessage::Cancel, false, 30147},
        {"krypton targets fall", EAnalysisKind::Krypton, {"N2"}, {0.05, 0.1, 0.08}, false, EnumFreeSpaceType::Entered,
         false, CLogMessage::Ok, true, 6594},
        {"no N2 inlet", EAnalysisKind::High, {"N2"}, {}, false, EnumFreeSpaceType::Entered, true, 0, false, 0},
        {"measured free space without He", EAnalysisKind::High, {"N2"}, {}, false, EnumFreeSpaceType::Measured, false,
         0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown->shown.clear();
        shown->answer = c.answer;
        config->SetInletName(0, CStr(c.withoutN2 ? u"Ar" : u"N2"));
        config->SetInletName(1, CStr(c.freeSpace == EnumFreeSpaceType::Measured ? u"Kr" : u"He"));
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(c.kind);
        for (std::size_t port = 0; port < c.gases.size(); ++port) {
            auto sample = Sample("s" + std::to_string(port) + ".smp", c.gases[port]);
            CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
            if (!c.targets.empty()) {
                conditions.PressureTable.SetSize(0);
                for (double target : c.targets)
                    conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
            }
            conditions.PressureOptions.SecondDoseOn = c.microporeOnly ? 1 : 0;
            sample->GetAnalysisAdsorptive()->GetData().dosingOptionA = c.kind == EAnalysisKind::Krypton ? 1 : 0;
            conditions.FreeSpace.FreeSpaceType = c.freeSpace;
            w.GetSamples()->SetSample(static_cast<int>(port), sample);
        }
        EXPECT_EQ(w.CheckSamples(), c.accepted);
        if (c.warning != 0)
            EXPECT_EQ(Shown(CStr(c.warning)), 1);
        else
            EXPECT_TRUE(shown->shown.empty()) << "errors go to their own window, warnings alone ask";
    }
}

TEST_F(AnalysisWizardTest, TheKryptonMarkAndTheTargetsOrDosesAreChecked)
{
    struct Case {
        const char* name;
        EAnalysisKind kind;
        std::uint16_t kryptonMark;
        bool byIncrements;
        bool emptyTable;
        unsigned error;
        bool withHeader;
    };
    const Case cases[] = {
        {"krypton gas in a high analysis", EAnalysisKind::High, 1, false, false, 30153, false},
        {"krypton analysis without the mark", EAnalysisKind::Krypton, 0, false, false, 30154, false},
        {"krypton by increments", EAnalysisKind::Krypton, 1, true, false, 30436, false},
        {"no dose rows", EAnalysisKind::High, 0, true, true, 2638, true},
        {"no pressure targets", EAnalysisKind::High, 0, false, true, 2637, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(c.kind);
        auto sample = Sample(std::string(c.name) + ".smp");
        sample->GetAnalysisAdsorptive()->GetData().dosingOptionA = c.kryptonMark;
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.IsoCollectType = c.byIncrements ? CGasAdsAnalysisCond::EIsoCollectType::Dosing
                                                   : CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
        if (c.emptyTable)
            conditions.PressureTable.SetSize(0);
        w.GetSamples()->SetSample(0, sample);
        EXPECT_FALSE(w.CheckSamples());
        const CStr header = LoadFormat(2633) % sample->GetFileSpec().GetCompactPath(54);
        const CStr text = c.withHeader ? CStr(LoadFormat(c.error) % header) : CStr(c.error);
        EXPECT_NE(w.GetPostedErrors().ToUtf8().find(text.ToUtf8()), std::string::npos) << w.GetPostedErrors().ToUtf8();
    }
}

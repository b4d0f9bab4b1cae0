// The analysis wizard: its stored block (field order, version 2 only) and the checks before
// a run (refusals, errors, warnings the operator confirms or not).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/accounts/AccountInfo.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/dosing/GasAdsDoseOptEntry.h"
#include "conditions/pot/PoAndTDC.h"
#include "isotherm/psat/PsatVsTDC.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "platform/gui/WindowText.h"
#include "platform/gui/ControlInfo.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"
#include "ui/dialogs/VXFormDialog.h"
#include "tests/support/ModalSteps.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/app/accounts/AccountsTestSupport.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/sample/ports/PortSampleTestSupport.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "tests/support/EnvironmentPath.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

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
        sample->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(u"Vestra"));
        // A property grid the analyser takes (10 pressures, 3 temperatures).
        SGasPropertyData grid;
        grid.pressures.SetSize(10);
        grid.temperatures.SetSize(3);
        sample->GetAnalysisAdsorptive()->GetGasTable().SetData(std::move(grid));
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
    // Runs the checks; a warnings dialog that comes up is answered (Yes when confirm) and
    // its text and button captions kept.
    bool Check(CAnalysisWizard& w, bool confirm)
    {
        asked.clear();
        captions.clear();
        testgui::ModalSteps modal(
            [&](QWidget* window) {
                QAbstractButton* answer = nullptr;
                for (QWidget* child : window->findChildren<QWidget*>()) {
                    const int id = platform::ControlIdOf(child);
                    if (id == 1007)
                        asked = platform::GetWindowText(child).toStdString();
                    if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                        if (id == CVXFormDialog::IDOK || id == CVXFormDialog::IDCANCEL)
                            captions.push_back(button->text().toStdString());
                        if (id == (confirm ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL))
                            answer = button;
                    }
                }
                ASSERT_NE(answer, nullptr);
                answer->click();
            },
            testgui::ModalSteps::IfNoneCame::Pass);
        return w.CheckSamples();
    }
    bool Asked(const CStr& text) const { return asked.find(text.ToUtf8()) != std::string::npos; }
    // The adsorptive's saturation pressures: (p° mmHg, bath K) pairs, nothing else.
    static void SetPsatTable(CGasAdsSample& sample, std::initializer_list<std::pair<double, double>> pairs)
    {
        CPsatVsTDC& table = sample.GetAnalysisAdsorptive()->GetPsatVsT();
        table.Clear();
        for (auto [psat, t] : pairs)
            table.Add(psat, t);
    }
    // Nitrogen's saturation pressures (mmHg) over the bath temperature (K), the bath
    // temperature entered at 77.3 K and the sample's own Po 760 mmHg.
    static void NitrogenAt77(CGasAdsSample& sample)
    {
        sample.GetAnalysisCond()->Backfill.BackfillOn = 1;
        SetPsatTable(sample, {{94.0, 63.15}, {289.0, 70.0}, {760.0, 77.35}, {1030.0, 80.0}, {2700.0, 90.0}});
        PoAndTDC& conditions = sample.GetAnalysisCond()->PoAndT;
        conditions.temperatureType = 0;
        conditions.enteredTemperature.SetRawValue(77.3);
        conditions.SetPo(760.0);
    }
    TempFolder logFolder;
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    std::shared_ptr<CLogger> m_saved;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
    std::unique_ptr<CInstrument> instrument;
    std::unique_ptr<CAnalysisWizard> wizard;
    std::string asked;
    std::vector<std::string> captions;
};

// Nitrogen's saturation between 76 K (705 mmHg) and 78 K (805 mmHg), as a property file
// holds it: a straight line, so its values are worked by hand.
SGasPropertyData TwoPointProperties()
{
    SGasPropertyData properties;
    properties.criticalTemperature = 126.2;
    properties.criticalPressure = 25000.0;
    properties.pressures = CNumVector<double>(2);
    properties.pressures[1] = 1000.0;
    properties.temperatures = CNumVector<double>(2);
    properties.temperatures[0] = 76.0;
    properties.temperatures[1] = 78.0;
    properties.psat = CNumVector<double>(2);
    properties.psat[0] = 705.0;
    properties.psat[1] = 805.0;
    properties.psub = CNumVector<double>(2);
    return properties;
}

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
        EXPECT_EQ(Check(w, c.answer == CLogMessage::Ok), c.accepted);
        if (c.warning != 0) {
            EXPECT_TRUE(Asked(CStr(c.warning))) << asked;
            EXPECT_EQ(captions, (std::vector<std::string>{CStr(30191u).ToUtf8(), CStr(30192u).ToUtf8()}));
        } else {
            EXPECT_TRUE(asked.empty()) << "errors go to their own window, warnings alone ask: " << asked;
        }
        EXPECT_TRUE(shown->shown.empty());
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

// Each check of the adsorptive, the doses and the saturation table with the values that
// raise it and those just inside its limits. The saturation table runs from 700 mmHg at
// 76 K to 800 mmHg at 78 K; a dose row of 0.4 per gram needs 0.5 g to reach the minimum
// 0.2, which the analyser holds in single precision (0.2000000030), so 0.5 g is still short.
TEST_F(AnalysisWizardTest, EachAdsorptiveAndTableCheckRaisesItsMessageOnlyPastItsLimit)
{
    using Setup = std::function<void(CGasAdsSample&)>;
    const auto grid = [](unsigned pressures, unsigned temperatures, std::uint16_t source) {
        return [=](CGasAdsSample& sample) {
            SGasPropertyData data;
            data.pressures.SetSize(pressures);
            data.temperatures.SetSize(temperatures);
            sample.GetAnalysisAdsorptive()->GetGasTable().SetData(std::move(data));
            sample.GetAnalysisAdsorptive()->GetData().compressibilityCorrection =
                static_cast<CAdsorptiveDataSubset::ECompressibilityCorrection>(source);
        };
    };
    const auto po = [](std::uint16_t poType, std::uint16_t temperatureType, double value, double bath,
                       std::uint16_t absolute = 0) {
        return [=](CGasAdsSample& sample) {
            PoAndTDC& conditions = sample.GetAnalysisCond()->PoAndT;
            conditions.PoType = poType;
            conditions.temperatureType = temperatureType;
            conditions.enteredPo.SetRawValue(value);
            conditions.enteredTemperature.SetRawValue(bath);
            sample.GetAnalysisCond()->AbsolutePressure = absolute;
        };
    };
    const auto doses = [](double amount, double mass, std::uint16_t type = 0) {
        return [=](CGasAdsSample& sample) {
            CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
            conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
            auto* row = new CGasAdsDoseOptEntry();
            row->DoseAmount.SetRawValue(amount);
            row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(type);
            conditions.DoseOptions.InsertRow(row, 0);
            sample.GetSampleInformation()->m_mass.m_sampleMass.SetRawValue(mass);
        };
    };
    // p° measured at each point at an entered bath, the manifold's maximum at a limit.
    const auto manifold = [](double limit) {
        return [=](CGasAdsSample& sample) {
            PoAndTDC& conditions = sample.GetAnalysisCond()->PoAndT;
            conditions.PoType = 5;
            conditions.temperatureType = 0;
            conditions.enteredTemperature.SetRawValue(77.0);
            sample.GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(limit);
        };
    };
    // An absolute table of these targets (mmHg / 1000) at an entered p° of 760 mmHg and 77 K.
    const auto absoluteTargets = [](std::vector<double> targets) {
        return [=](CGasAdsSample& sample) {
            CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
            conditions.AbsolutePressure = 1;
            conditions.PoAndT.PoType = 0;
            conditions.PoAndT.temperatureType = 0;
            conditions.PoAndT.enteredPo.SetRawValue(760.0);
            conditions.PoAndT.enteredTemperature.SetRawValue(77.0);
            conditions.PressureTable.SetSize(0);
            for (double target : targets)
                conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        };
    };
    // The table's line extended past its ends gives the Po every run takes there (as the demo
    // measures it): 700 exp(-395.787 (1/75.9 - 1/76)) = 695.214 mmHg at 75.9 K.
    const CStr bathOutsideTable =
        CStr(u"The entered bath temperature 75.900 K lies outside the saturation table of N2, which covers "
             u"76.000 K to 78.000 K: N2 has 695.214 mmHg there.");
    const CStr unit = DPressureAbs().GetUnitText();
    const CStr noGrid = LoadFormat(30435) % CStr(u"N2");
    const CStr poOutside = LoadFormat(6607) % unit;
    const CStr bathOutside = LoadFormat(6608) % unit;
    // The dose a row gives the sample against the minimum, both quantities of gas, and the
    // row's amount per gram with the mass it is taken with.
    const CStr doseHalfGram = CStr::FromUtf8(
        "Dosing row 1: 0.4000 cm³/g STP on the sample of 0.5000 g is a dose of 0.2000 cm³ STP, below the minimum "
        "of 0.2000 cm³ STP.");
    const CStr doseOneGram = CStr::FromUtf8(
        "Dosing row 1: 0.1000 cm³/g STP on the sample of 1.0000 g is a dose of 0.1000 cm³ STP, below the minimum "
        "of 0.2000 cm³ STP.");
    struct Case {
        const char* name;
        Setup setup;
        CStr error;    // in the posted errors (empty: none)
        CStr warning;  // in the warnings asked about (empty: none asked)
    };
    const Case cases[] = {
        {"grid 250 x 150", grid(250, 150, 0), CStr(), CStr()},
        {"grid 251 rows", grid(251, 150, 0), CStr(6617u), CStr()},
        {"grid 151 temperatures", grid(250, 151, 0), CStr(6630u), CStr()},
        {"no grid", grid(0, 0, 0), CStr(), noGrid},
        {"no grid, nonideality factor", grid(0, 0, 1), CStr(), CStr()},
        {"too large, nonideality factor", grid(251, 151, 1), CStr(), CStr()},
        {"non-condensing, relative",
         [](CGasAdsSample& s) { s.GetAnalysisAdsorptive()->GetNonCondensingRef() = 1; }, CStr(6614u), CStr()},
        {"non-condensing, absolute",
         [](CGasAdsSample& s) {
             s.GetAnalysisAdsorptive()->GetNonCondensingRef() = 1;
             s.GetAnalysisCond()->AbsolutePressure = 1;
         },
         CStr(), CStr()},
        {"condensing, relative", [](CGasAdsSample&) {}, CStr(), CStr()},
        {"dose 0.4 x 0.5 g", doses(0.4, 0.5), CStr(), doseHalfGram},
        {"dose 0.4 x 0.51 g", doses(0.4, 0.51), CStr(), CStr()},
        {"dose 0.1 x 1 g", doses(0.1, 1.0), CStr(), doseOneGram},
        {"percentage row", doses(0.001, 1.0, 1), CStr(), CStr()},
        {"Po 700 at the table's first", po(0, 1, 700.0, 77.0), CStr(), CStr()},
        {"Po 800 at the table's last", po(0, 1, 800.0, 77.0), CStr(), CStr()},
        {"Po 699.9", po(0, 1, 699.9, 77.0), poOutside, CStr()},
        {"Po 800.1", po(0, 1, 800.1, 77.0), poOutside, CStr()},
        // With the bath temperature entered, Po must be a saturation pressure of a bath
        // within 3 K of it (here the whole table: 700 to 800 mmHg); the fit of the two
        // entries gives 748.981 mmHg at 77 K.
        {"Po 900 with the temperature entered", po(0, 0, 900.0, 77.0), CStr(),
         LoadFormat(36210) % CStr(u"900.000 mmHg") % CStr(u"77.000 K") % CStr(u"748.981 mmHg")},
        {"Po 650 with the temperature entered", po(0, 0, 650.0, 77.0), CStr(),
         LoadFormat(36210) % CStr(u"650.000 mmHg") % CStr(u"77.000 K") % CStr(u"748.981 mmHg")},
        {"Po 760 with the temperature entered", po(0, 0, 760.0, 77.0), CStr(), CStr()},
        // Past the table's ends its end entries' line gives the bath's Po, as a run there
        // takes it: 700 exp(-395.787 (1/90 - 1/76)) = 1573.678 mmHg at 90 K, 1352.254 to
        // 1813.529 mmHg within 3 K.
        {"Po 900 at a bath the table does not span", po(0, 0, 900.0, 90.0), CStr(),
         LoadFormat(36237) % CStr(u"900.000 mmHg") % CStr(u"N2") % CStr(u"90.000 K") % CStr(u"1573.678 mmHg")},
        {"Po 1573.678 at a bath the table does not span", po(0, 0, 1573.678, 90.0), CStr(), CStr()},
        {"Po 900, absolute", po(0, 1, 900.0, 77.0, 1), CStr(), CStr()},
        {"bath 76 at the table's first", po(7, 0, 760.0, 76.0), CStr(), CStr()},
        {"bath 78 at the table's last", po(7, 0, 760.0, 78.0), CStr(), CStr()},
        {"bath 75.9", po(7, 0, 760.0, 75.9), bathOutside, CStr()},
        {"bath 78.1", po(7, 0, 760.0, 78.1), bathOutside, CStr()},
        {"bath 90 with Po calculated", po(7, 1, 760.0, 90.0), CStr(), CStr()},
        // The run's targets against what the analyser reaches: the manifold's maximum (the
        // highest target 0.15 of the table's 748.981 mmHg at 77 K, 112.347 mmHg) and, in an
        // absolute table, the saturation pressure at the bath (748.981 mmHg).
        {"manifold 112", manifold(112.0), CStr(),
         CStr(u"1 of the run's 3 pressure targets lies above the maximum manifold pressure of N2, 112.00 mmHg: the "
              u"analyser cannot dose to it (it asks for 112.347 mmHg).")},
        {"manifold 112.4", manifold(112.4), CStr(), CStr()},
        {"absolute targets up to 760", absoluteTargets({0.5, 0.749, 0.76}), CStr(),
         LoadFormat(38751) % 2 % 3 % CStr(u"748.981 mmHg") % CStr(u"N2") % CStr(u"77.000 K") %
             CStr(u"760.000 mmHg")},
        {"absolute targets up to 748", absoluteTargets({0.5, 0.7, 0.748}), CStr(), CStr()},
        // An absolute table is run without p°: a p° option that measures it is told which
        // p° the run is reduced with.
        {"absolute, p° measured", po(5, 0, 760.0, 77.0, 1), CStr(), LoadFormat(38752) % CStr(u"760.000 mmHg")},
        {"absolute, p° entered", po(0, 0, 760.0, 77.0, 1), CStr(), CStr()},
        // A bath outside the saturation table is told for every p° option.
        {"bath 75.9, p° measured", po(5, 0, 760.0, 75.9), CStr(), bathOutsideTable},
        {"bath 75.9, p° over the sample", po(4, 0, 760.0, 75.9), CStr(), bathOutsideTable},
        {"bath 75.9, p° from the bath, absolute", po(7, 0, 760.0, 75.9, 1), CStr(), bathOutsideTable},
        {"bath 76, p° measured", po(5, 0, 760.0, 76.0), CStr(), CStr()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        auto sample = Sample(std::string(c.name) + ".smp");
        // Inside every limit unless the case says otherwise.
        SetPsatTable(*sample, {{700.0, 76.0}, {800.0, 78.0}});
        sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
        c.setup(*sample);
        w.GetSamples()->SetSample(0, sample);
        const bool accepted = Check(w, true);
        EXPECT_EQ(accepted, c.error.IsEmpty());
        if (c.error.IsEmpty())
            EXPECT_TRUE(w.GetPostedErrors().IsEmpty()) << w.GetPostedErrors().ToUtf8();
        else
            EXPECT_NE(w.GetPostedErrors().ToUtf8().find(c.error.ToUtf8()), std::string::npos)
                << w.GetPostedErrors().ToUtf8();
        if (c.warning.IsEmpty())
            EXPECT_TRUE(asked.empty()) << asked;
        else
            EXPECT_TRUE(Asked(c.warning)) << asked;
    }
}

// The krypton kind reads its points on the 10-Torr transducer, whose full scale is 10 mmHg:
// Start warns of the targets at or above it, how many of how many and the highest. The
// tester's absolute table 2.5 to 12.5 mmHg (held over 1000) has two of five there (10 and
// 12.5 mmHg); the relative one 0.05 to 0.25 at the entered p° of 50 mmHg asks the same
// pressures. Up to 9.99 mmHg nothing is told, nor for the high kind, which reads the
// 1000-Torr transducer.
TEST_F(AnalysisWizardTest, TheKryptonKindWarnsOfTargetsAtOrAboveItsTransducersFullScale)
{
    const CStr twoOfFive = CStr::FromUtf8(
        "2 of the run's 5 pressure targets lie at or above 10.000 mmHg, the full scale of the 10-Torr transducer "
        "this analysis reads: the analyser cannot measure them (the highest asks for 12.500 mmHg).");
    struct Case {
        const char* name;
        EAnalysisKind kind;
        std::uint16_t absolute;
        std::vector<double> targets;
        bool told;
    };
    const Case cases[] = {
        {"krypton, absolute 2.5 to 12.5 mmHg", EAnalysisKind::Krypton, 1, {0.0025, 0.005, 0.0075, 0.01, 0.0125}, true},
        {"krypton, relative 0.05 to 0.25 of 50 mmHg", EAnalysisKind::Krypton, 0, {0.05, 0.1, 0.15, 0.2, 0.25}, true},
        {"krypton, absolute up to 9.99 mmHg", EAnalysisKind::Krypton, 1, {0.0025, 0.005, 0.00999}, false},
        {"high, absolute 2.5 to 12.5 mmHg", EAnalysisKind::High, 1, {0.0025, 0.005, 0.0075, 0.01, 0.0125}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(c.kind);
        auto sample = Sample(std::string(c.name) + ".smp");
        sample->GetAnalysisAdsorptive()->GetData().dosingOptionA = c.kind == EAnalysisKind::Krypton ? 1 : 0;
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.Backfill.BackfillOn = 1;
        conditions.AbsolutePressure = c.absolute;
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.temperatureType = 0;
        conditions.PoAndT.enteredPo.SetRawValue(50.0);
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.PressureTable.SetSize(0);
        for (double target : c.targets)
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        w.GetSamples()->SetSample(0, sample);
        EXPECT_TRUE(Check(w, true)) << w.GetPostedErrors().ToUtf8();
        EXPECT_EQ(Asked(twoOfFive), c.told) << asked;
        if (!c.told)
            EXPECT_EQ(asked.find("10-Torr"), std::string::npos) << asked;
    }
}

// The high kind reads its points on the 1000-Torr transducers, whose full scale is 1000 mmHg.
// A p° entered as 2129.8 mmHg with the bath found from it (the table's 1030 mmHg at 80 K and
// 2700 at 90 K span it): targets of 0.1, 0.45, 0.5 and 0.99 ask for 212.98, 958.41, 1064.9
// and 2108.502 mmHg, a dose row to 0.99 for 2108.502. With the maximum manifold pressure at
// 1050 mmHg Start tells the targets at or above the full scale, and not the maximum; at
// nitrogen's 925 mmHg it tells the maximum alone, as before.
TEST_F(AnalysisWizardTest, TheHighKindWarnsOfTargetsAtOrAboveTheThousandTorrFullScale)
{
    const CStr tableAtScale = CStr::FromUtf8(
        "2 of the run's 4 pressure targets lie at or above 1000.000 mmHg, the full scale of the 1000-Torr "
        "transducers that read the sample's pressure: the analyser cannot measure them, so the run passes over them, "
        "stores no point for them and names them targets not reached (the highest asks for 2108.502 mmHg).");
    const CStr rowAtScale = CStr::FromUtf8(
        "The run's dose row ends at or above 1000.000 mmHg, the full scale of the 1000-Torr transducers that read the "
        "sample's pressure: the run doses up to just below 1000.000 mmHg, stores its last point there, with what the "
        "sample holds at that pressure, and names the row's end a target not reached (it asks for 2108.502 mmHg).");
    const CStr tablePastManifold = CStr::FromUtf8(
        "3 of the run's 4 pressure targets lie above the maximum manifold pressure of N2, 925.00 mmHg: the analyser "
        "cannot dose to them (the highest asks for 2108.502 mmHg).");
    struct Case {
        const char* name;
        double manifold;
        bool dosing;
        CStr told;
        const char* untold;
    };
    const Case cases[] = {
        {"table, maximum 1050 mmHg", 1050.0, false, tableAtScale, "maximum manifold pressure"},
        {"dose row, maximum 1050 mmHg", 1050.0, true, rowAtScale, "maximum manifold pressure"},
        {"table, maximum 925 mmHg", 925.0, false, tablePastManifold, "1000-Torr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        auto sample = Sample(std::string(c.name) + ".smp");
        SetPsatTable(*sample, {{1030.0, 80.0}, {2700.0, 90.0}});
        sample->GetAnalysisAdsorptive()->GetData().maxManifoldPressure.SetRawValue(c.manifold);
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.Backfill.BackfillOn = 1;
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.temperatureType = 1;
        conditions.PoAndT.enteredPo.SetRawValue(2129.8);
        conditions.PressureTable.SetSize(0);
        for (double target : {0.1, 0.45, 0.5, 0.99})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        if (c.dosing) {
            conditions.IsoCollectType = CGasAdsAnalysisCond::EIsoCollectType::Dosing;
            auto* row = new CGasAdsDoseOptEntry();
            row->DoseAmount.SetRawValue(5.0);
            row->Pressure.SetRawValue(0.99);
            conditions.DoseOptions.InsertRow(row, 0);
            sample->GetSampleInformation()->m_mass.m_sampleMass.SetRawValue(1.0);
        }
        w.GetSamples()->SetSample(0, sample);
        EXPECT_TRUE(Check(w, true)) << w.GetPostedErrors().ToUtf8();
        EXPECT_TRUE(Asked(c.told)) << asked;
        EXPECT_EQ(asked.find(c.untold), std::string::npos) << asked;
    }
}

// The shipped nitrogen table runs from 600.193 mmHg at 75.4 K to 903.122 mmHg at 78.85 K. A
// bath outside it has the p° the demo analyser measures there, off the table it is handed (in
// single precision: 600.19299 mmHg, 75.400002 K, 903.12201 mmHg, 78.849998 K): ln p along
// the end entries' line, slope ln(903.12201 / 600.19299) / (1/78.849998 - 1/75.400002)
// = -704.140 K, gives 54.615 mmHg at 60 K, 292.023 at 70 K and 2730.396 at 90 K (the table
// in double precision would give 292.024 and 2730.392). Start names those values.
// An absolute table run at an entered p° of 760 mmHg with the bath temperature found from it is
// reduced at the temperature where the adsorptive's own properties saturate at 760 mmHg when
// the document takes its saturation from them (option 7179, as this program's documents do);
// Start names that bath. The properties run from 705 mmHg at 76 K to 805 mmHg at 78 K:
// 1 / (1/76 - ln(760/705) (1/76 - 1/78) / ln(805/705)) = 77.120 K. A document without the
// option is reduced along the saturation table (700 to 800 mmHg): 77.219 K. An adsorptive
// without properties leaves the run at its entered bath, 77.350 K.
TEST_F(AnalysisWizardTest, StartNamesTheBathAnEnteredPoGivesThroughTheRelationTheRunIsReducedWith)
{
    const struct {
        std::vector<std::int32_t> flags;
        bool properties;
        const char16_t* bath;
    } cases[] = {{{7179}, true, u"77.120 K"}, {{}, true, u"77.219 K"}, {{7179}, false, u"77.350 K"}};
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flags.empty() ? "the saturation table" : "the adsorptive's own relations") +
                     (c.properties ? "" : ", none"));
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        auto sample = Sample("relations" + std::to_string(++made) + ".smp");
        sample->SetOptionsFor(section_files::ProgramWithFlags(c.flags));
        SGasPropertyData properties = TwoPointProperties();
        sample->GetAnalysisAdsorptive()->GetGasTable().SetData(c.properties ? std::move(properties)
                                                                            : SGasPropertyData());
        SetPsatTable(*sample, {{700.0, 76.0}, {800.0, 78.0}});
        CGasAdsAnalysisCond& conditions = *sample->GetAnalysisCond();
        conditions.Backfill.BackfillOn = 1;
        conditions.AbsolutePressure = 1;
        conditions.PoAndT.PoType = 0;
        conditions.PoAndT.temperatureType = 1;
        conditions.PoAndT.enteredPo.SetRawValue(760.0);
        conditions.PoAndT.enteredTemperature.SetRawValue(77.35);
        conditions.PressureTable.SetSize(0);
        for (double target : {0.5, 0.7, 0.76})
            conditions.PressureTable.InsertRow(CPressureData(0.0, target, 0.0, 0.0, 0));
        w.GetSamples()->SetSample(0, sample);
        Check(w, false);
        EXPECT_TRUE(Asked(CStr(u"1 of the run's 3 absolute pressure targets lies at or above 760.000 mmHg, the "
                               u"saturation pressure of N2 at the bath temperature ") +
                          CStr(c.bath) +
                          CStr(u": the gas condenses there, so the analyser cannot reach it (it asks for 760.000 "
                               u"mmHg).")))
            << asked;
    }
}

TEST_F(AnalysisWizardTest, ABathOutsideTheTableIsToldWithThePoTheRunMeasures)
{
    const double pairs[10][2] = {{600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},
                                 {742.119, 77.15}, {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85},
                                 {853.268, 78.35}, {903.122, 78.85}};
    const struct {
        double bath;
        const char16_t* text;
    } cases[] = {{60.0, u"The entered bath temperature 60.000 K lies outside the saturation table of N2, which "
                        u"covers 75.400 K to 78.850 K: N2 has 54.615 mmHg there."},
                 {70.0, u"The entered bath temperature 70.000 K lies outside the saturation table of N2, which "
                        u"covers 75.400 K to 78.850 K: N2 has 292.023 mmHg there."},
                 // Nitrogen's p° there lies past the p° transducer's full scale: Start refuses the run.
                 {90.0, u"The analyser cannot measure p° at the bath temperature 90.000 K: the saturation pressure "
                        u"of N2 there, 2730.396 mmHg, lies at or above 1000.000 mmHg, the full scale of the "
                        u"transducer that reads p°, which reads the scale's end there. Enter p°, or calculate it "
                        u"from the bath temperature."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bath);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        auto sample = Sample("bath " + std::to_string(static_cast<int>(c.bath)) + ".smp");
        CPsatVsTDC& table = sample->GetAnalysisAdsorptive()->GetPsatVsT();
        table.Clear();
        for (const auto& pair : pairs)
            table.Add(pair[0], pair[1]);
        sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
        PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
        po.PoType = 5;  // measured at each point
        po.temperatureType = 0;
        po.enteredTemperature.SetRawValue(c.bath);
        w.GetSamples()->SetSample(0, sample);
        const bool refused = c.bath == 90.0;
        EXPECT_EQ(Check(w, true), !refused);
        if (refused)
            EXPECT_NE(w.GetPostedErrors().ToUtf8().find(CStr(c.text).ToUtf8()), std::string::npos)
                << w.GetPostedErrors().ToUtf8();
        else
            EXPECT_TRUE(Asked(CStr(c.text))) << asked;
    }
}

// The run is measured and reduced through the adsorptive's own properties where it has them
// (the demo analyser reckons with the property grid the run is sent): Start names their p°,
// not the table's. Properties of 705 mmHg at 76 K and 805 mmHg at 78 K, ln p linear in 1/T:
// b = ln(805/705) / (1/78 - 1/76) = -393.158 K, so 705 exp(b (1/70 - 1/76)) = 452.499 mmHg
// at 70 K, where the shipped table's end entries would say 292.023 mmHg.
TEST_F(AnalysisWizardTest, ABathOutsideTheTableIsToldWithThePoOfTheAdsorptivesProperties)
{
    config->ClearAnalysisGasName();
    CAnalysisWizard& w = Wizard(EAnalysisKind::High);
    auto sample = Sample("bath properties.smp");
    SetPsatTable(*sample, {{600.193, 75.4}, {903.122, 78.85}});
    SGasPropertyData properties = TwoPointProperties();
    sample->GetAnalysisAdsorptive()->GetGasTable().SetData(std::move(properties));
    sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
    PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
    po.PoType = 5;  // measured at each point
    po.temperatureType = 0;
    po.enteredTemperature.SetRawValue(70.0);
    w.GetSamples()->SetSample(0, sample);
    Check(w, true);
    EXPECT_TRUE(Asked(CStr(u"The entered bath temperature 70.000 K lies outside the saturation table of N2, which "
                           u"covers 75.400 K to 78.850 K: N2 has 452.499 mmHg there.")))
        << asked;
}

// The tester's bath: nitrogen with its properties (the shipped N2.FPI, as the wizard's
// method holds them) and the shipped saturation table, entered p° 760 mmHg. A run at the
// bath measures and reduces through the properties: 2703.6573 mmHg at 90 K, an entry of the
// file; at 89.7 K ln p straight in 1/T between 2589.7118 mmHg at 89.5 K and 2703.6573 at
// 90 K, b = ln(2703.6573 / 2589.7118) / (1/90 - 1/89.5) = -693.678 K, gives
// 2589.7118 exp(b (1/89.7 - 1/89.5)) = 2634.854 mmHg. The table's end entries would say
// 2730.392 mmHg at 90 K. Both of Start's texts name the properties' value: the entered
// p°'s question, and the refusal of a p° measured there, past the p° transducer's full scale
// of 1000 mmHg. A p° of 2703.657 mmHg entered at 90 K is nitrogen's there and is not
// questioned. At 75 K the file holds 570.366757 mmHg, and 470.137559 and 686.302111 mmHg a
// kelvin and a half either side (73.5 and 76.5 K): 760 mmHg is questioned there too.
TEST_F(AnalysisWizardTest, StartNamesThePoOfTheRelationTheRunUsesAtTheBath)
{
    const double pairs[10][2] = {{600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},
                                 {742.119, 77.15}, {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85},
                                 {853.268, 78.35}, {903.122, 78.85}};
    const struct {
        const char* name;
        std::uint16_t poType;
        double po;
        double bath;
        const char16_t* text;  // empty: nothing asked
    } cases[] = {
        {"entered 760 at 90 K", 0, 760.0, 90.0,
         u"The entered p° 760.000 mmHg is not a saturation pressure of N2 near the bath temperature 90.000 K: N2 "
         u"has 2703.657 mmHg there."},
        {"entered 760 at 89.7 K", 0, 760.0, 89.7,
         u"The entered p° 760.000 mmHg is not a saturation pressure of N2 near the bath temperature 89.700 K: N2 "
         u"has 2634.854 mmHg there."},
        {"entered 2703.657 at 90 K", 0, 2703.657, 90.0, u""},
        {"measured at 90 K", 5, 760.0, 90.0,
         u"The analyser cannot measure p° at the bath temperature 90.000 K: the saturation pressure of N2 there, "
         u"2703.657 mmHg, lies at or above 1000.000 mmHg, the full scale of the transducer that reads p°, which "
         u"reads the scale's end there. Enter p°, or calculate it from the bath temperature."},
        {"entered 760 at 75 K", 0, 760.0, 75.0,
         u"The entered p° 760.000 mmHg is not a saturation pressure of N2 near the bath temperature 75.000 K: N2 "
         u"has 570.367 mmHg there."},
        {"entered 570.367 at 75 K", 0, 570.367, 75.0, u""},
    };
    CGasCompressibilityTable shipped;
    ASSERT_LE(shipped.Load(CStr::FromUtf8((GasDataFolder() / "N2.FPI").string())), NGasFileStatus::LastReadable);
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        auto sample = Sample("bath of the run " + std::to_string(++made) + ".smp");
        sample->GetAnalysisAdsorptive()->GetGasTable() = shipped;
        CPsatVsTDC& table = sample->GetAnalysisAdsorptive()->GetPsatVsT();
        table.Clear();
        for (const auto& pair : pairs)
            table.Add(pair[0], pair[1]);
        sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
        PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
        po.PoType = c.poType;
        po.temperatureType = 0;
        po.SetPo(c.po);
        po.enteredTemperature.SetRawValue(c.bath);
        w.GetSamples()->SetSample(0, sample);
        Check(w, false);
        const std::string errors = w.GetPostedErrors().ToUtf8();
        if (std::u16string(c.text).empty())
            EXPECT_EQ(asked.find("saturation pressure of"), std::string::npos) << asked;
        else if (c.poType != 0)
            EXPECT_NE(errors.find(CStr(c.text).ToUtf8()), std::string::npos) << errors;
        else
            EXPECT_TRUE(Asked(CStr(c.text))) << asked;
        EXPECT_EQ(asked.find("2730.39"), std::string::npos) << asked;
        EXPECT_EQ(errors.find("2730.39"), std::string::npos) << errors;
    }
}

// A file another program made is refused with its creator named, and checked no further.
TEST_F(AnalysisWizardTest, AFileOfAProgramNotAcceptedIsRefusedBeforeAnyOtherCheck)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::High);
    auto sample = Sample("foreign.smp");
    sample->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(u"Stranger 1.0"));
    sample->GetAnalysisCond()->PressureTable.SetSize(0);
    w.GetSamples()->SetSample(0, sample);
    EXPECT_FALSE(Check(w, true));
    const std::string errors = w.GetPostedErrors().ToUtf8();
    const CStr refused = LoadFormat(3020) % sample->GetFileSpec().GetFullPath() % CStr(u"Stranger 1.0");
    EXPECT_NE(errors.find(refused.ToUtf8()), std::string::npos) << errors;
    // The error window is up for the operator to read.
    int shownWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* child : window->findChildren<QWidget*>())
            if (window->isVisible() && platform::ControlIdOf(child) == 1007 &&
                platform::GetWindowText(child).toStdString().find("Stranger 1.0") != std::string::npos)
                ++shownWindows;
    EXPECT_EQ(shownWindows, 1);
    const CStr header = LoadFormat(2633) % sample->GetFileSpec().GetCompactPath(54);
    EXPECT_EQ(errors.find(CStr(LoadFormat(2637) % header).ToUtf8()), std::string::npos)
        << "the empty table is not looked at";
    EXPECT_TRUE(asked.empty());
}

// A refused Start keeps the keyboard on its refusal: a box of the saves that came over it
// hands the keyboard back to its owner as it closes, and the refusal takes it after that, so
// Enter never reaches Start behind the refusal.
TEST_F(AnalysisWizardTest, ARefusedStartKeepsTheKeyboardOnItsRefusal)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
    w.Activate();
    ASSERT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
    config->ClearAnalysisGasName();
    auto sample = Sample("refused.smp");
    sample->GetFile()->SetAttribute(FileAttrId::OriginalIdentity, CStr(u"Stranger 1.0"));
    w.GetSamples()->SetSample(0, sample);
    QWidget owner;  // the window a closed box hands the keyboard back to
    owner.show();
    w.OnButton1();
    EXPECT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
    QWidget* refusal = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* child : window->findChildren<QWidget*>())
            if (window->isVisible() && platform::ControlIdOf(child) == 1007 &&
                platform::GetWindowText(child).toStdString().find("Stranger 1.0") != std::string::npos)
                refusal = window;
    ASSERT_NE(refusal, nullptr);
    // The close of the box: its owner asks for the keyboard first.
    owner.activateWindow();
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), refusal);
}

// A sample whose analysis adsorptive names no gas (a new sample of the default method) is
// refused with what is missing and where it is set, alone: no empty name in another run's
// words, no "analysis gas" that is no inlet's. Whether another run's gas is known or not.
TEST_F(AnalysisWizardTest, ASampleWithoutAdsorptiveIsRefusedWithWhatIsMissingAndWhereToSetIt)
{
    const std::string missing =
        "The sample has no analysis adsorptive, so the run has no gas to dose. Choose one in the sample's window: "
        "Adsorptive in the Basic Editor, or All Sections > Analysis Adsorptive.";
    for (const bool otherRunsGas : {false, true}) {
        SCOPED_TRACE(otherRunsGas ? "another run's gas N2" : "no other run");
        CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
        w.Activate();
        config->ClearAnalysisGasName();
        auto sample = Sample(otherRunsGas ? "nogas2.smp" : "nogas1.smp", "");
        CStr text;
        if (otherRunsGas)
            config->SetAnalysisGasName(CStr(u"N2"));
        EXPECT_FALSE(w.AddSample(*sample, text));
        EXPECT_EQ(text.ToUtf8(), missing + "\r\n");

        config->ClearAnalysisGasName();
        w.GetSamples()->SetSample(0, sample);
        w.OnButton1();
        EXPECT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
        std::string refusal;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QWidget* child : window->findChildren<QWidget*>())
                if (window->isVisible() && platform::ControlIdOf(child) == 1007 &&
                    platform::GetWindowText(child).toStdString().find("analysis adsorptive") != std::string::npos)
                    refusal = platform::GetWindowText(child).toStdString();
        EXPECT_NE(refusal.find(missing), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("differs from"), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("inlet gases"), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("The adsorptive  "), std::string::npos) << refusal;
        wizard.reset();  // with it the refusal it posted
    }
}

// With user accounts in force the run starts only once the operator has confirmed the
// account; a cancelled prompt leaves the selection.
TEST_F(AnalysisWizardTest, WithAccountsInForceTheOperatorConfirmsTheAccountBeforeTheRun)
{
    TableAuthenticator authenticator;
    ScriptedPrompt prompt;
    RecordedMessages messages;
    authenticator.passwords["ann"] = "right";
    SAccountServices services;
    services.authenticator = &authenticator;
    services.prompt = &prompt;
    services.messages = &messages;
    CAccountInfo::Instance().SetServices(services);
    SetOption(CAnalysisWizard::kAccountsOption);
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        config->ClearAnalysisGasName();
        prompt.shownNames.clear();
        if (confirmed)
            prompt.answers = {{true, "LAB\\ann", "right"}};
        CAnalysisWizard& w = Wizard(EAnalysisKind::High);
        w.Activate();
        ASSERT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
        w.GetSamples()->SetSample(0, Sample(confirmed ? "yes.smp" : "no.smp"));
        w.OnButton1();
        EXPECT_EQ(prompt.shownNames.size(), 1u);
        EXPECT_EQ(w.GetStateId(), confirmed ? CAnalysisWizard::kRunning : CAnalysisWizard::kSelection);
    }
    ClearOption(CAnalysisWizard::kAccountsOption);
    CAccountInfo::Instance().SetServices(SAccountServices());
}

// A sample open in an editor that does not accept to commit keeps the selection: no check
// runs (the run's gas is not taken) and no run starts; once it commits, the run starts.
TEST_F(AnalysisWizardTest, ButtonOneInTheSelectionNeedsEveryOpenSampleCommitted)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::High);
    w.Activate();
    ASSERT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
    config->ClearAnalysisGasName();
    auto sample = Sample("open.smp");
    w.GetSamples()->SetSample(0, sample);
    port_sample_test::CFakeWindow window(sample.get());
    window.refuseClose = true;
    shell.windows[sample->GetFileSpec().GetFullPath().ToUtf8()] = &window;
    w.OnButton1();
    EXPECT_EQ(window.closeAsked, 1);
    EXPECT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
    EXPECT_TRUE(config->GetAnalysisGasName().IsEmpty()) << "the checks did not run";
    window.refuseClose = false;
    w.OnButton1();
    EXPECT_GE(window.closeAsked, 2);
    EXPECT_EQ(w.GetStateId(), CAnalysisWizard::kRunning);
    shell.windows.clear();
}

// A Po gas other than the run's is a conflict whose text names the pressure unit Po is
// shown in: Po measured at the sample (types 4-6) and Po from the saturation gas's table.
TEST_F(AnalysisWizardTest, APoGasConflictNamesThePressureUnit)
{
    struct Case {
        const char* name;
        std::uint16_t poType;
        std::uint16_t temperatureType;
        const char* saturationGas;
        const char* runsPoGas;
    };
    const Case cases[] = {
        {"measured at the sample", 4, 0, "", "Ar"},
        {"measured each point", 5, 0, "", "Ar"},
        {"measured and adjusted", 6, 0, "", "Ar"},
        {"from the saturation gas", 2, 1, "He", "N2"},
    };
    const CStr unit = DPressureAbs().GetUnitText();
    ASSERT_FALSE(unit.IsEmpty());
    const std::string expected = CStr(LoadFormat(30155) % unit).ToUtf8();
    ASSERT_NE(expected.find(unit.ToUtf8()), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        config->SetSecondAnalysisGasName(CStr::FromUtf8(c.runsPoGas));
        CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
        auto sample = Sample("po.smp");
        PoAndTDC& po = sample->GetAnalysisCond()->PoAndT;
        po.PoType = c.poType;
        po.temperatureType = c.temperatureType;
        po.psatGasName = CStr::FromUtf8(c.saturationGas);
        CStr text;
        EXPECT_FALSE(w.AddSample(*sample, text));
        EXPECT_NE(text.ToUtf8().find(expected), std::string::npos) << text.ToUtf8();
        EXPECT_EQ(text.ToUtf8().find("%1%"), std::string::npos);
    }
}

// An impossible entered Po (5000 mmHg for nitrogen at 77.3 K, where its saturation table
// gives about 757 mmHg) is questioned before the run; refused, the sample and the page hold
// the sample's own Po again, not the last run's. Confirmed, the sample keeps it.
TEST_F(AnalysisWizardTest, AnImpossiblePoIsQuestionedAndARefusedOneGivesTheSampleItsOwnBack)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
    auto sample = Sample("po.smp");
    sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
    // Nitrogen's saturation pressures (mmHg) over the bath temperature (K).
    SetPsatTable(*sample, {{94.0, 63.15}, {289.0, 70.0}, {760.0, 77.35}, {1030.0, 80.0}, {2700.0, 90.0}});
    w.GetSamples()->SetSample(0, sample);
    PoAndTDC& conditions = sample->GetAnalysisCond()->PoAndT;
    conditions.temperatureType = 0;
    conditions.enteredTemperature.SetRawValue(77.3);
    ASSERT_DOUBLE_EQ(conditions.GetPo().GetValue(), 760.0);
    // What the page does at Start: the samples' own Po kept, its own written into them.
    const auto enter = [&](double po) {
        w.KeepSamplesOwnPo();
        w.GetPagePo().SetRawValue(po);
        conditions.SetPo(po);
    };
    const std::string question = CStr(LoadFormat(36210) % CStr(u"5000.000 mmHg")).ToUtf8();
    const std::string questionStart = question.substr(0, question.find(" is not"));

    enter(5000.0);
    EXPECT_FALSE(Check(w, false));
    EXPECT_NE(asked.find(questionStart), std::string::npos) << asked;
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 760.0) << "the sample's own";
    EXPECT_DOUBLE_EQ(w.GetPagePo().GetValue(), 760.0) << "the page shows the sample's own";

    // A run takes 740 mmHg; the sample then holds 757.5 of its own (another sample's run).
    enter(740.0);
    EXPECT_TRUE(Check(w, true));
    EXPECT_TRUE(asked.empty()) << asked;
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 740.0);
    conditions.SetPo(757.5);
    enter(5000.0);
    EXPECT_FALSE(Check(w, false));
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 757.5);
    EXPECT_DOUBLE_EQ(w.GetPagePo().GetValue(), 757.5) << "not the last run's 740";

    // Confirmed by the operator, the run takes it.
    enter(5000.0);
    EXPECT_TRUE(Check(w, true));
    EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 5000.0);
}

// Only a Po the run takes as entered is questioned. The Method Wizard's methods measure Po
// at each point and calculate the bath temperature from it (Po type 5, temperature type
// 1); krypton's calculate their Po from nitrogen's saturation pressure (Po type 2): what
// the conditions hold as their Po is used by no such run, whatever it is, and the warning
// would name a bath temperature the run does not use either.
TEST_F(AnalysisWizardTest, OnlyAPoTheRunTakesAsEnteredIsQuestioned)
{
    struct Case {
        const char* name;
        std::uint16_t poType;
        std::uint16_t temperatureType;
        double po;
        bool questioned;
    } const cases[] = {
        {"measured each point, 5000", 5, 1, 5000.0, false},
        {"measured each point, 100", 5, 1, 100.0, false},
        {"measured each point, entered temperature, 5000", 5, 0, 5000.0, false},
        {"measured at the sample, 5000", 4, 1, 5000.0, false},
        {"from nitrogen's Psat, 5000", 2, 1, 5000.0, false},
        {"from nitrogen's Psat, entered temperature, 5000", 2, 0, 5000.0, false},
        {"entered, 760", 0, 0, 760.0, false},
        {"entered, 5000", 0, 0, 5000.0, true},
        {"entered, 100", 0, 0, 100.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
        auto sample = Sample(std::string("type") + std::to_string(c.poType) + std::to_string(c.temperatureType) + "-" +
                             std::to_string(int(c.po)) + ".smp");
        sample->GetAnalysisCond()->Backfill.BackfillOn = 1;
        // Nitrogen's saturation table, 75.65 to 79.05 K as the shipped adsorptive has it,
        // both for the adsorptive and for the Po gas.
        for (CPsatVsT* table : {static_cast<CPsatVsT*>(&sample->GetAnalysisAdsorptive()->GetPsatVsT()),
                                static_cast<CPsatVsT*>(&sample->GetAnalysisCond()->PoAndT.psatGasPsatVsT)}) {
            table->Clear();
            for (auto [psat, t] : {std::pair{564.6, 75.65}, {760.0, 77.35}, {1045.0, 79.05}})
                table->Add(psat, t);
        }
        PoAndTDC& conditions = sample->GetAnalysisCond()->PoAndT;
        conditions.PoType = c.poType;
        conditions.temperatureType = c.temperatureType;
        conditions.psatGasName = CStr(u"N2");
        conditions.enteredTemperature.SetRawValue(77.3);
        conditions.SetPo(760.0);
        w.GetSamples()->SetSample(0, sample);
        w.KeepSamplesOwnPo();
        w.GetPagePo().SetRawValue(c.po);
        conditions.SetPo(c.po);
        EXPECT_EQ(Check(w, false), !c.questioned);
        if (c.questioned) {
            EXPECT_NE(asked.find(CStr(LoadFormat(36210) % CStr(MakeFormat(u"%.3f mmHg") % c.po)).ToUtf8().substr(0, 30)),
                      std::string::npos)
                << asked;
            EXPECT_DOUBLE_EQ(conditions.GetPo().GetValue(), 760.0) << "declined: the sample keeps its own";
            EXPECT_DOUBLE_EQ(w.GetPagePo().GetValue(), 760.0) << "declined: the page shows the sample's own";
        } else {
            EXPECT_TRUE(asked.empty()) << asked;
        }
    }
}

// The page puts its Po into the sample at Start, in memory; the file is written only once the
// checks have accepted the run. While the question about an impossible Po is open (the program
// may be killed then) the file holds the sample's own Po; refused, the file is as it was (the
// page's other values too stay in memory, for a start that is accepted), the sample holds its
// own Po and the page offers it again; confirmed, the run takes the questioned Po and the page's
// values, and so does the file.
TEST_F(AnalysisWizardTest, ARefusedPoNeverReachesTheSampleFile)
{
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "refused");
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
        CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
        w.Activate();
        ASSERT_EQ(w.GetStateId(), CAnalysisWizard::kSelection);
        auto sample = Sample(confirm ? "confirmed.smp" : "refused.smp");
        NitrogenAt77(*sample);
        ASSERT_NE(sample->Save(CFileSpec()), 0);
        const CFileSpec file = sample->GetFileSpec();
        ASSERT_TRUE(port_sample_test::FileHoldsDouble(file, 760.0));
        ASSERT_FALSE(port_sample_test::FileHoldsDouble(file, 5000.0));
        w.GetSamples()->SetSample(0, sample);
        // What the page does at Start with 5000 mmHg and a mass of 0.4321 g typed.
        w.KeepSamplesOwnPo();
        w.GetPagePo().SetRawValue(5000.0);
        sample->GetAnalysisCond()->PoAndT.SetPo(5000.0);
        sample->GetSampleInformation()->m_mass.m_sampleMass.SetRawValue(0.4321);

        bool onDiskWhileAsked = true;
        ASSERT_FALSE(port_sample_test::FileHoldsDouble(file, 0.4321));
        testgui::ModalSteps modal([&](QWidget* window) {
            onDiskWhileAsked = port_sample_test::FileHoldsDouble(file, 5000.0);
            const int answer = confirm ? CVXFormDialog::IDOK : CVXFormDialog::IDCANCEL;
            for (auto* button : window->findChildren<QAbstractButton*>())
                if (platform::ControlIdOf(button) == answer)
                    return button->click();
            ADD_FAILURE() << "no answer button";
        });
        w.OnButton1();
        EXPECT_FALSE(onDiskWhileAsked) << "the file while the question is open";
        EXPECT_EQ(w.GetStateId(), confirm ? CAnalysisWizard::kRunning : CAnalysisWizard::kSelection);
        EXPECT_EQ(port_sample_test::FileHoldsDouble(file, 5000.0), confirm) << "the file after the answer";
        EXPECT_EQ(port_sample_test::FileHoldsDouble(file, 0.4321), confirm) << "the page's other values, with the run";
        EXPECT_DOUBLE_EQ(sample->GetAnalysisCond()->PoAndT.GetPo().GetValue(), confirm ? 5000.0 : 760.0);
        if (!confirm) {
            EXPECT_DOUBLE_EQ(w.GetPagePo().GetValue(), 760.0) << "the page offers what the sample holds";
        }
    }
}

// The warnings end with the question of what Yes does, and the answer that changes nothing
// (No) is the default and has the focus: Enter, pressed before the warnings were read, leaves
// the run unstarted.
TEST_F(AnalysisWizardTest, TheWarningsAskWhetherToStartAndEnterAnswersNo)
{
    CAnalysisWizard& w = Wizard(EAnalysisKind::Standard);
    auto sample = Sample("enter.smp");
    NitrogenAt77(*sample);
    sample->GetAnalysisCond()->PoAndT.SetPo(5000.0);
    w.GetPagePo().SetRawValue(5000.0);
    w.GetSamples()->SetSample(0, sample);
    std::string text;
    bool noIsTheDefault = false;
    bool noHasTheFocus = false;
    testgui::ModalSteps modal([&](QWidget* window) {
        QPushButton* yes = nullptr;
        QPushButton* no = nullptr;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const int id = platform::ControlIdOf(child);
            if (id == CVXPostErrorDlg::kTextId)
                text = platform::GetWindowText(child).toStdString();
            if (id == CVXFormDialog::IDOK)
                yes = qobject_cast<QPushButton*>(child);
            if (id == CVXFormDialog::IDCANCEL)
                no = qobject_cast<QPushButton*>(child);
        }
        ASSERT_TRUE(yes && no);
        noIsTheDefault = no->isDefault() && !yes->isDefault();
        noHasTheFocus = window->focusWidget() == no;
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    });
    EXPECT_FALSE(w.CheckSamples()) << "Enter answered Yes";
    EXPECT_TRUE(noIsTheDefault);
    EXPECT_TRUE(noHasTheFocus);
    EXPECT_NE(text.find(CStr(LoadFormat(36237) % CStr(u"5000.000 mmHg")).ToUtf8().substr(0, 30)), std::string::npos)
        << text;
    const std::string question = CStr(36260u).ToUtf8();
    ASSERT_FALSE(question.empty());
    EXPECT_EQ(text.rfind(question), text.size() - question.size()) << "the question ends the text: " << text;
}

// During a run button 2 opens the question whether to cancel the analysis: its caption says
// so; the window's own button, greyed until the run has ended, says that it closes the window.
TEST_F(AnalysisWizardTest, DuringARunTheButtonsSayWhatTheyDo)
{
    const auto plain = [](const CStr& caption) {
        std::string text = caption.ToUtf8();
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        return text;
    };
    const auto firstWord = [](const std::string& text) { return text.substr(0, text.find(' ')); };
    CAnalysisWizard& w = Wizard(EAnalysisKind::High);
    w.Activate();
    w.GetSamples()->SetSample(0, Sample("run.smp"));
    w.OnButton1();
    ASSERT_EQ(w.GetStateId(), CAnalysisWizard::kRunning);
    EXPECT_TRUE(w.IsButtonVisible(2) && w.IsButtonEnabled(2));
    const std::string stop = plain(w.GetButtonText(2));
    EXPECT_EQ(firstWord(stop), firstWord(CStr(2178u).ToUtf8())) << "\"" << stop << "\" opens " << CStr(2178u).ToUtf8();
    EXPECT_NE(stop.find("Analysis"), std::string::npos) << stop;
    EXPECT_EQ(plain(w.GetButtonText(3)), "Close");
    EXPECT_FALSE(w.IsButtonEnabled(3));
}

}  // namespace VESTRA_TEST_FILE

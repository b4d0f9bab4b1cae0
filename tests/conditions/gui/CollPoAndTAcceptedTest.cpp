// The p° pages' accepted block over points the user imported or typed: a file chosen in the
// separate page's Psat-gas combo replaces the Psat gas's whole record; No to the question
// puts that record back byte for byte with the block, and the points are reduced again
// once; Yes keeps the chosen record, which a later refusal then puts back.
#include "conditions/gui/CollPoAndTAccepted.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/log/LogMessage.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "sample/info/EnteredPointsGuard.h"
#include "tests/conditions/gui/CollPoAndTEditorSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// The collected data over the user's points: every change asks.
class CAskingCollectedData : public ICollPoAndTOwner, public IEnteredPointsGuard {
public:
    const CGasCompressibilityBase* GetSaturationRelation() const override { return nullptr; }
    void OnPoAndTChanged() override { ++recalculations; }
    void SetModified() override {}
    IEnteredPointsGuard* GetEnteredPointsGuard() override { return this; }
    CStr ReduceWithChangedSetting() override
    {
        ++reductions;
        return CStr(u"This change recomputes your points.");
    }
    void ReduceWithKeptSetting() override { ++keptReductions; }

    int recalculations = 0;
    int reductions = 0;
    int keptReductions = 0;
};

// Answers every question as told, keeping what it was asked.
class CAnsweringUI : public CLogUIInterface {
public:
    CAnsweringUI(int& answer, std::vector<std::string>& asked) : m_answer(answer), m_asked(asked) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(
            CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-accepted-po-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_asked.push_back(text.ToUtf8());
        return m_answer;
    }

private:
    int& m_answer;
    std::vector<std::string>& m_asked;
};

std::unique_ptr<CCollPsatAdsorptiveData> NewGas()
{
    const CAdsorptiveLibraryGuard noLibrary;
    return std::make_unique<CCollPsatAdsorptiveData>(nullptr);
}

std::string StoredForm(const CAdsorptiveDataSubset& gas)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(gas.WriteBody(out));
    return out.str();
}

class CollPoAndTAcceptedTest : public ::testing::Test {
protected:
    CollPoAndTAcceptedTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CAnsweringUI>(answer, asked));
        gas->SetAdsorptiveName(CStr(u"N2"));
        gas->SetMolecularWeight(28.0134);
        gas->GetPsatVsT().Clear();
        gas->GetPsatVsT().Add(760.0, 77.35);
        gas->GetPsatVsT().Add(900.0, 79.0);
        // The file the combo gives: argon, its own weight and table.
        chosen->SetAdsorptiveName(CStr(u"Ar"));
        chosen->SetMolecularWeight(39.948);
        chosen->GetPsatVsT().Clear();
        chosen->GetPsatVsT().Add(200.0, 77.35);
        chosen->GetPsatVsT().Add(250.0, 79.0);
        block.PoType = static_cast<std::uint16_t>(PoEnum::CalculateFromPsat);
        block.SetPsatPoint(0, 200.0, 0);
    }
    ~CollPoAndTAcceptedTest() override { CLogger::Replace(m_savedLogger); }

    // As the combo loads a file: the whole record copied in.
    void ChooseFile() { gas->CopyData(*chosen); }

    int answer = CLogMessage::No;
    std::vector<std::string> asked;
    CAskingCollectedData collected;
    collpot_editors::CFlagSection section{{1044, 7179}};
    std::unique_ptr<CCollPsatAdsorptiveData> gas = NewGas();
    std::unique_ptr<CCollPsatAdsorptiveData> chosen = NewGas();
    CGasCollPoAndT block{&section, &collected, gas.get()};

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace

TEST_F(CollPoAndTAcceptedTest, NoToAChosenPsatGasFilePutsTheGasRecordBack)
{
    const auto accepted = std::make_shared<CCollPoAndTAccepted>(block);
    const std::string held = StoredForm(*gas);
    const std::string other = StoredForm(*chosen);
    ASSERT_NE(held, other);

    ChooseFile();
    ASSERT_EQ(StoredForm(*gas), other);
    answer = CLogMessage::No;
    EXPECT_FALSE(accepted->Apply());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "This change recomputes your points.");
    EXPECT_EQ(StoredForm(*gas), held);
    EXPECT_EQ(gas->GetAdsorptiveName(), CStr(u"N2"));
    EXPECT_EQ(gas->GetMolecularWeight().GetValue(), 28.0134);
    ASSERT_EQ(gas->GetPsatVsT().GetCount(), 2);
    EXPECT_EQ(gas->GetPsatVsT().GetPsat(0), 760.0);
    EXPECT_EQ(block.PoType, static_cast<std::uint16_t>(PoEnum::CalculateFromPsat));
    EXPECT_EQ(collected.keptReductions, 1);

    // Yes keeps argon; a later file refused puts back argon, not nitrogen.
    ChooseFile();
    answer = CLogMessage::Yes;
    EXPECT_TRUE(accepted->Apply());
    EXPECT_EQ(StoredForm(*gas), other);
    EXPECT_EQ(collected.keptReductions, 1);

    chosen->SetAdsorptiveName(CStr(u"Kr"));
    chosen->SetMolecularWeight(83.798);
    ChooseFile();
    answer = CLogMessage::No;
    EXPECT_FALSE(accepted->Apply());
    EXPECT_EQ(StoredForm(*gas), other);
    EXPECT_EQ(gas->GetAdsorptiveName(), CStr(u"Ar"));
    EXPECT_EQ(gas->GetMolecularWeight().GetValue(), 39.948);
    EXPECT_EQ(collected.keptReductions, 2);
}

}  // namespace VESTRA_TEST_FILE

// A save of a sample, method, default sample or stand-alone conditions file that fails
// anywhere (no space, file too large, I/O error, at any write, flush or the final rename)
// leaves every file as it was, byte for byte, with the document still holding its edits;
// the next save succeeds with all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/options/ReportList.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/StorageFaultSeam.h"
#include "tests/sample/document/SampleDocumentFixture.h"
#include "tests/support/ChildProcess.h"

namespace VESTRA_TEST_FILE {

using namespace sample_document_test;
using NStorageFaultSeam::EStep;

namespace {

namespace fs = std::filesystem;

// Checks that a failed save is all or nothing, by making storage steps fail and comparing the
// whole program folder before and after. A test writes its files and closes them, then hands
// SaveThroughEveryFault a function that opens a document, edits it in memory and returns an SRun.
// The loop arms the fault seam, calls the run's save, and compares Files() with the snapshot taken
// at the start. The seam's state lies outside the fixture, so it has to be reset before other code
// saves. The last test uses a limit on file size in a child process instead of the seam.
class DocumentSaveFaultTest : public SampleDocumentTest {
protected:
    // A failed ASSERT leaves SaveThroughEveryFault before its own Reset; without this one the
    // fault would stay armed for the next test in the process.
    ~DocumentSaveFaultTest() override { NStorageFaultSeam::Reset(); }

    // Every file under the program folder with its bytes.
    std::map<std::string, std::string> Files() const
    {
        // The keys are paths relative to the program folder, so equal names in different folders
        // stay apart and SaveThroughEveryFault can write each file back as program / name.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(program.Path())) {
            if (!entry.is_regular_file())
                continue;
            // Only the file name is tested, not its folders. rfind with position 0 matches a
            // prefix only, while ".LOG" may stand anywhere in the name.
            const std::string name = entry.path().filename().string();
            // The message log and the attribute cache are not the document's file.
            if (name.find(".LOG") != std::string::npos || name.rfind("ORXDIR", 0) == 0)
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), program.Path()).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }

    // "" when the files are those of before, else the first difference.
    static std::string Difference(const std::map<std::string, std::string>& before,
                                  const std::map<std::string, std::string>& now)
    {
        // This walk finds new and changed files. A removed file has no entry here and shows only
        // in the count: once every present name was found in before, equal sizes mean equal sets.
        for (const auto& [name, bytes] : now) {
            const auto old = before.find(name);
            if (old == before.end())
                return "a new file " + name;
            if (old->second != bytes) {
                // The form of mismatch with four iterators stops at the end of the shorter range,
                // so a file that was only extended is reported at its old length: 100 bytes grown
                // to 120 give "differs from byte 100 (100 -> 120 bytes)".
                const auto where = std::mismatch(bytes.begin(), bytes.end(), old->second.begin(), old->second.end());
                return name + " differs from byte " + std::to_string(where.first - bytes.begin()) + " (" +
                       std::to_string(old->second.size()) + " -> " + std::to_string(bytes.size()) + " bytes)";
            }
        }
        return before.size() == now.size() ? "" : "a file went away";
    }

    // Sets the points from (included) to to (excluded), with values that depend on the index
    // alone: point 300 gets 310.0 and 5.0. Starting at the present count appends, so 300 to 320
    // brings a sample of 300 points to 320.
    static void SetPoints(CGasAdsSample& sample, std::uint16_t from, std::uint16_t to)
    {
        for (std::uint16_t i = from; i < to; ++i)
            sample.GetGasAdsCollectedData()->SetPoint(i, 10.0 + i, 2.0 + 0.01 * i, i, true);
    }
    // A file that does not open also gives 0, so the tests compare with counts above zero.
    std::uint16_t PointCount(const std::string& name)
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 3);
        return sample->IsOpen() ? sample->GetGasAdsCollectedData()->GetPointCount() : 0;
    }
    // The sample is released on return, so a test opens the file anew. An ASSERT that fails here
    // ends only this helper, not the test that called it.
    void WriteSample(const std::string& name, std::uint16_t points, const CStr& description = CStr(u"first"))
    {
        auto sample = CreateGasAdsSample(Manager(), Spec(name), 4);
        SetPoints(*sample, 0, points);
        sample->GetSmpInfo()->SetDescription(1, description);
        ASSERT_NE(sample->Save(CFileSpec::Empty()), 0);
    }

    std::string ReadBytes(const std::string& name) const
    {
        std::ifstream in(program / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // One document ready to save: what keeps it open, its save, and the check that it
    // still holds its edit.
    struct SRun {
        // A shared_ptr<void> still destroys the object by its real type, so one struct serves
        // every kind of document. It is null when the document stays open outside the run.
        std::shared_ptr<void> document;
        // Returns what Save returns: 0 for a failure, anything else for success.
        std::function<int()> save;
        std::function<void()> kept;
    };
    struct SFault {
        EStep step;
        int error;
    };
    static constexpr SFault kEveryFault[] = {
        {EStep::Write, ENOSPC}, {EStep::Write, EFBIG}, {EStep::Flush, EIO}, {EStep::Rename, EIO}};

    // For each kind of fault, a fresh run saves with the n-th step of that kind failing,
    // n = 1, 2, ... until a save gets past every step; after each failure every file is as
    // it was and the document kept its edit. Between kinds the files are put back; the
    // last kind's successful save stays.
    void SaveThroughEveryFault(const std::function<SRun()>& start, std::span<const SFault> faults = kEveryFault)
    {
        // Taken once, before any document is opened, and used for every kind of fault. The start
        // function must therefore edit in memory only: a change it made on disk would be taken for
        // damage by the failed save.
        const std::map<std::string, std::string> before = Files();
        for (const SFault& fault : faults) {
            // Undoes the successful save that ended the previous kind, whose run has been released
            // by now. Files are rewritten but none is removed, so a save under test should write
            // over files that already exist; one it newly created would be reported as a
            // difference in the next round.
            for (const auto& [name, bytes] : before) {
                std::ofstream out(program / name, std::ios::binary | std::ios::trunc);
                out << bytes;
            }
            // One run serves all values of n, so each further save also shows that the document
            // can still be saved after the failures before it.
            SRun run = start();
            int failures = 0;
            for (int n = 1;; ++n) {
                SCOPED_TRACE("step kind " + std::to_string(static_cast<int>(fault.step)) + ", number " +
                             std::to_string(n));
                // A new catcher for each try, so that a message from an earlier failure cannot
                // pass for this one's.
                CMessageCatcher messages;
                NStorageFaultSeam::Arm(fault.step, n, fault.error);
                const int saved = run.save();
                // Fewer than n steps means that the armed fault was never reached. With three
                // writes in a save, n = 1, 2 and 3 fail; at n = 4 the count is 3, the save must
                // succeed, and the loop ends with failures at 3.
                if (NStorageFaultSeam::Count(fault.step) < n) {
                    ASSERT_NE(saved, 0) << "no step failed, yet the save did";
                    break;
                }
                ASSERT_EQ(saved, 0);
                ++failures;
                // Stops at the first difference, since every later comparison would start from
                // files already changed.
                ASSERT_EQ(Difference(before, Files()), "");
                EXPECT_FALSE(messages.shown->empty()) << "the failure was not shown";
                run.kept();
                // The loop has no other bound: this ends it if saves go on failing however high n
                // gets.
                ASSERT_LT(n, 400);
            }
            // Without a single failure the seam was not reached by this kind of step, and the
            // checks above would have proved nothing.
            EXPECT_GT(failures, 0);
            // The last fault armed did not strike and is still pending; it must not hit the next
            // round or the saves that follow in the test.
            NStorageFaultSeam::Reset();
        }
    }
};

TEST_F(DocumentSaveFaultTest, SaveAsOverAnExistingSampleFailsWholeAtEveryStep)
{
    // The two files differ in their point counts, so the count read at the end tells whose data
    // big.SMP holds.
    WriteSample("big.SMP", 300);
    WriteSample("src.SMP", 500);
    SaveThroughEveryFault([&] {
        std::shared_ptr<CGasAdsSample> sample = CreateGasAdsSample(Manager(), Spec("src.SMP"), 4);
        sample->GetSmpInfo()->SetDescription(1, CStr(u"edited"));
        return SRun{sample, [sample, this] { return sample->Save(Spec("big.SMP")); },
                    [sample, this] {
                        // A failed save under another name must not move the document to that
                        // name.
                        EXPECT_EQ(sample->GetFileSpec(), Spec("src.SMP"));
                        EXPECT_EQ(sample->GetSmpInfo()->GetDescription(1), CStr(u"edited"));
                    }};
    });
    EXPECT_EQ(PointCount("big.SMP"), 500);
    auto big = CreateGasAdsSample(Manager(), Spec("big.SMP"), 3);
    EXPECT_EQ(big->GetSmpInfo()->GetDescription(1), CStr(u"edited"));
}

// The same in place: a save whose blocks grow, shrink, or keep their sizes.
TEST_F(DocumentSaveFaultTest, SaveInPlaceFailsWholeAtEveryStep)
{
    struct SCase {
        const char* name;
        std::function<void(CGasAdsSample&)> edit;
        std::function<bool(CGasAdsSample&)> edited;
    };
    // The edits work against the file written below: 20 more points make it grow, one letter in
    // place of the long description makes it shrink, and another tube diameter replaces a number
    // by a number.
    const SCase cases[] = {
        {"grows", [](CGasAdsSample& s) { SetPoints(s, 300, 320); },
         [](CGasAdsSample& s) { return s.GetGasAdsCollectedData()->GetPointCount() == 320; }},
        {"shrinks", [](CGasAdsSample& s) { s.GetSmpInfo()->SetDescription(1, CStr(u"s")); },
         [](CGasAdsSample& s) { return s.GetSmpInfo()->GetDescription(1) == CStr(u"s"); }},
        {"keeps sizes", [](CGasAdsSample& s) { s.GetReportOptions()->SetInsideDiameterOfTube(7.25); },
         [](CGasAdsSample& s) { return s.GetReportOptions()->GetInsideDiameterOfTube() == 7.25; }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("in-place-") + c.name + ".SMP";
        WriteSample(name, 300, CStr(u"a rather long description of the sample"));
        SaveThroughEveryFault([&] {
            std::shared_ptr<CGasAdsSample> sample = CreateGasAdsSample(Manager(), Spec(name), 4);
            c.edit(*sample);
            return SRun{sample, [sample] { return sample->Save(CFileSpec::Empty()); },
                        [sample, &c] { EXPECT_TRUE(c.edited(*sample)); }};
        });
        auto reopened = CreateGasAdsSample(Manager(), Spec(name), 3);
        EXPECT_TRUE(c.edited(*reopened));
    }
}

TEST_F(DocumentSaveFaultTest, MethodAndDefaultSampleFailWholeAtEveryStep)
{
    RegisterDefaultSample();
    {
        // The inner block closes the method before the loop takes its snapshot and opens the file
        // again.
        auto method = CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4);
        ASSERT_NE(method->Save(CFileSpec::Empty()), 0);
    }
    SaveThroughEveryFault([&] {
        std::shared_ptr<CGasAdsMethod> method = CreateGasAdsMethod(Manager(), Spec("m.MTH"), 4);
        method->GetSampleIdSettings().m_idTemplate = CStr(u"Q-~~~~~~");
        return SRun{method, [method] { return method->Save(CFileSpec::Empty()); },
                    [method] { EXPECT_EQ(method->GetSampleIdSettings().m_idTemplate, CStr(u"Q-~~~~~~")); }};
    });
    EXPECT_EQ(OpenGasAdsMethod(Spec("m.MTH"), 3, true)->GetSampleIdSettings().m_idTemplate, CStr(u"Q-~~~~~~"));

    auto* defaultSample = dynamic_cast<CGasAdsSample*>(subsystem->FindRegisteredSubset(300));
    ASSERT_NE(defaultSample, nullptr);
    // Edited once here, because the start function below does not reopen the document but hands
    // out this same object.
    defaultSample->GetSmpInfo()->SetDescription(1, CStr(u"default edited"));
    // The default sample stays open in the program: one kind of fault, on the same object.
    const SFault noSpace[] = {{EStep::Write, ENOSPC}};
    SaveThroughEveryFault(
        [&] {
            return SRun{nullptr, [defaultSample] { return defaultSample->Save(CFileSpec::Empty()); },
                        [defaultSample] {
                            EXPECT_EQ(defaultSample->GetSmpInfo()->GetDescription(1), CStr(u"default edited"));
                        }};
        },
        noSpace);
    // Read from the file's attributes, as the open object would show the edit even if nothing had
    // been saved.
    EXPECT_EQ(Attribute("default.SMP", FileAttrId::Description), CStr(u"default edited"));
}

TEST_F(DocumentSaveFaultTest, StandAloneConditionFilesFailWholeAtEveryStep)
{
    {
        auto tube = CreateSampleTubeFile(Spec("t.STB"), 4);
        ASSERT_TRUE(tube && tube->IsOpen());
        ASSERT_NE(tube->Save(CFileSpec::Empty()), 0);
    }
    SaveThroughEveryFault([&] {
        std::shared_ptr<CSampleTube> tube = CreateSampleTubeFile(Spec("t.STB"), 4);
        tube->SetName(CStr(u"tube with a longer name"));
        return SRun{tube, [tube] { return tube->Save(CFileSpec::Empty()); },
                    [tube] { EXPECT_EQ(tube->GetName(), CStr(u"tube with a longer name")); }};
    });
    EXPECT_EQ(CreateSampleTubeFile(Spec("t.STB"), 3)->GetName(), CStr(u"tube with a longer name"));

    {
        auto degas = CreateDegasCondFile(Spec("d.DEG"), 4);
        ASSERT_TRUE(degas && degas->IsOpen());
        ASSERT_NE(degas->Save(CFileSpec::Empty()), 0);
    }
    SaveThroughEveryFault([&] {
        std::shared_ptr<CDegasCond> degas = CreateDegasCondFile(Spec("d.DEG"), 4);
        degas->SetDescription(CStr(u"degas 350 C"));
        return SRun{degas, [degas] { return degas->Save(CFileSpec::Empty()); },
                    [degas] { EXPECT_EQ(degas->GetDescription(), CStr(u"degas 350 C")); }};
    });
    EXPECT_EQ(CreateDegasCondFile(Spec("d.DEG"), 3)->GetDescription(), CStr(u"degas 350 C"));

    // A report-options file takes its report list from the samples' (empty here).
    auto prototypes = std::make_unique<CReportListBase>();
    prototypes->SetOwning(true);
    subsystem->RegisterPrototype(300, std::move(prototypes));
    {
        auto options = CreateGasAdsReportOptFile(Spec("r.RPO"), 4);
        ASSERT_TRUE(options && options->IsOpen());
        ASSERT_NE(options->Save(CFileSpec::Empty()), 0);
    }
    SaveThroughEveryFault([&] {
        std::shared_ptr<CGasAdsReportOpt> options = CreateGasAdsReportOptFile(Spec("r.RPO"), 4);
        options->SetInsideDiameterOfTube(8.5);
        return SRun{options, [options] { return options->Save(CFileSpec::Empty()); },
                    [options] { EXPECT_EQ(options->GetInsideDiameterOfTube(), 8.5); }};
    });
    EXPECT_EQ(CreateGasAdsReportOptFile(Spec("r.RPO"), 3)->GetInsideDiameterOfTube(), 8.5);

    {
        auto conditions = CreateAnalysisCondDocument(Manager(), Spec("c.ANC"), 4);
        ASSERT_TRUE(conditions && conditions->IsOpen());
        ASSERT_NE(conditions->Save(CFileSpec::Empty()), 0);
    }
    SaveThroughEveryFault([&] {
        std::shared_ptr<CCoordSubset> conditions = CreateAnalysisCondDocument(Manager(), Spec("c.ANC"), 4);
        // Points into the object that conditions owns; the check may hold it bare because the
        // run's document keeps that object alive.
        auto* typed = dynamic_cast<CGasAdsAnalysisCond*>(conditions.get());
        typed->SetDescription(CStr(u"conditions B"));
        return SRun{conditions, [conditions] { return conditions->Save(CFileSpec::Empty()); },
                    [typed] { EXPECT_EQ(typed->GetDescription(), CStr(u"conditions B")); }};
    });
    auto reread = CreateAnalysisCondDocument(Manager(), Spec("c.ANC"), 3);
    EXPECT_EQ(dynamic_cast<CGasAdsAnalysisCond&>(*reread).GetDescription(), CStr(u"conditions B"));
}

// A real file-size limit, not the seam: the two saves that once lost a lab's data.
TEST_F(DocumentSaveFaultTest, FileSizeLimitLeavesTheOldFileWhole)
{
    WriteSample("big.SMP", 300);
    WriteSample("src.SMP", 500);
    WriteSample("grow.SMP", 300);
    const std::string big = ReadBytes("big.SMP");
    const std::string grow = ReadBytes("grow.SMP");
    // The size limit applies to a whole process, so the save runs in a child. The child reports by
    // the string it returns, empty when the save failed as expected. The limit is the old size
    // plus 500 bytes: the old 300 points fit, but the 500 of src.SMP must need more for the save
    // to fail.
    const std::string failure = RunInChildProcess(
        [&] {
            auto sample = CreateGasAdsSample(Manager(), Spec("src.SMP"), 4);
            if (sample->Save(Spec("big.SMP")) != 0)
                return std::string("the save as succeeded");
            return std::string();
        },
        false, big.size() + 500);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadBytes("big.SMP"), big);
    EXPECT_EQ(PointCount("big.SMP"), 300);

    const std::string inPlace = RunInChildProcess(
        [&] {
            auto sample = CreateGasAdsSample(Manager(), Spec("grow.SMP"), 4);
            // The 100 added points have to outgrow the 2000 bytes of room, which takes more than
            // 20 bytes a point on average, leaving the tube's name aside.
            SetPoints(*sample, 300, 400);
            // A second section is edited too, so a save that wrote some sections and not others
            // would show.
            sample->GetSampleTube()->SetName(CStr(u"new tube"));
            if (sample->Save(CFileSpec::Empty()) != 0)
                return std::string("the save succeeded");
            return std::string();
        },
        false, grow.size() + 2000);
    EXPECT_EQ(inPlace, "");
    EXPECT_EQ(ReadBytes("grow.SMP"), grow);
    auto reopened = CreateGasAdsSample(Manager(), Spec("grow.SMP"), 3);
    EXPECT_NE(reopened->GetSampleTube()->GetName(), CStr(u"new tube"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

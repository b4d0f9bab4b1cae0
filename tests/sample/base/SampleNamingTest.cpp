// Naming new samples: the next free file name, the identifier in the descriptions, and
// the settings taken from a method file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sample/base/SampleNaming.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

using namespace sample_base_test;

namespace {

// Members go in reverse order of declaration, after the documents a test holds locally: first the
// message catcher, then the file manager, and the folder last, when no document of the test is
// left in it.
class CSampleNamingTest : public ::testing::Test {
protected:
    CFileSpec File(const std::string& name) const { return SpecOf(folder / name); }
    // The search looks at whether a name exists, so one letter is enough content. The stream is a
    // temporary and closes the file at the end of the statement.
    void Touch(const std::string& name) const { std::ofstream(folder / name) << "x"; }

    // The default document with its identifier settings, saved.
    std::unique_ptr<CTestSample> MakeDefault(const char16_t* idTemplate, std::uint32_t number,
                                             const char* name = "default.smp")
    {
        auto document = std::make_unique<CTestSample>(manager, File(name), 4);
        NewSampleIDControl& settings = document->GetSampleIdSettings();
        settings.m_idTemplate = CStr(idTemplate);
        // With "$" alone the file name is the bare identifier, so number 12 under ~~~-~~~ gives
        // 000-012.
        settings.m_fileNameTemplate = CStr(u"$");
        settings.m_runningNumber = number;
        // The empty spec saves the document to its own file. A failed save is reported but does
        // not stop the test, and the document is returned still open.
        EXPECT_NE(document->Save(CFileSpec::Empty()), 0);
        return document;
    }

    std::uint32_t StoredNumber()
    {
        // Opens the default file afresh, so the answer is the number on disk, which may differ
        // from the one a test holds in memory. It looks at default.smp alone, not at a default
        // made under another name.
        CTestSample reader(manager, File("default.smp"), 3);
        return reader.GetSampleIdSettings().m_runningNumber;
    }

    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    CMessageCatcher messages;
};

}  // namespace

TEST_F(CSampleNamingTest, NextFreeNameAdvancesPastExistingFilesAndSavesTheNumber)
{
    auto defaults = MakeDefault(u"~~~-~~~", 12);
    // The pattern supplies the directory and the extension; the search replaces the name part. It
    // is set anew before each search because the former result overwrote it.
    CFileSpec spec = File("*.SMP");
    EXPECT_EQ(MakeNextSampleFileSpecFrom(spec, defaults.get(), defaults.get()), 12u);
    EXPECT_EQ(spec.GetFileName(), CStr(u"000-012.SMP"));
    EXPECT_EQ(StoredNumber(), 12u);  // looking does not move the number

    // With number 12 taken on disk, the search steps on to 13, and this time the number is saved
    // as well.
    Touch("000-012.SMP");
    spec = File("*.SMP");
    EXPECT_EQ(MakeNextSampleFileSpecFrom(spec, defaults.get(), defaults.get()), 13u);
    EXPECT_EQ(spec.GetFileName(), CStr(u"000-013.SMP"));
    EXPECT_EQ(StoredNumber(), 13u);

    // A template without "$" has no place for the identifier, so the identifier follows it after a
    // space. No file of that name exists, and the number stays 13.
    defaults->GetSampleIdSettings().m_fileNameTemplate = CStr(u"Run");
    spec = File("*.SMP");
    MakeNextSampleFileSpecFrom(spec, defaults.get(), defaults.get());
    EXPECT_EQ(spec.GetFileName(), CStr(u"Run 000-013.SMP"));
}

// A file-name or identifier template with dots names the file whole: only the caller's
// extension follows, and an existing file of that whole name moves on to the next number.
TEST_F(CSampleNamingTest, DottedNamesAreKeptWhole)
{
    // Each row starts at number 7, spread over the digit positions: ~~~ gives 007 and ~.~~ gives
    // 0.07. In "A 1.007" the part after the last dot looks like an extension, and cutting it off
    // would lose the number. The fifth row has that file on disk already and so ends at 008.
    const struct {
        const char16_t* idTemplate;
        const char16_t* fileNameTemplate;
        const char* existing;  // a file already there, or none
        const char16_t* expected;
    } cases[] = {
        {u"~~~", u"A 1.5-$", nullptr, u"A 1.5-007.SMP"},
        {u"~~~", u"A 1.$", nullptr, u"A 1.007.SMP"},
        {u"~.~~", u"$", nullptr, u"0.07.SMP"},
        {u"~~~", u"B77.3n $", nullptr, u"B77.3n 007.SMP"},
        {u"~~~", u"A 1.$", "A 1.007.SMP", u"A 1.008.SMP"},
        {u"~~~", u"Run $", nullptr, u"Run 007.SMP"},
    };
    for (const auto& c : cases) {
        // Sets the number back to 7 in the same default file, so a row does not go on from where
        // the former one stopped.
        auto defaults = MakeDefault(c.idTemplate, 7);
        defaults->GetSampleIdSettings().m_fileNameTemplate = CStr(c.fileNameTemplate);
        if (c.existing)
            Touch(c.existing);
        CFileSpec spec = File("*.SMP");
        MakeNextSampleFileSpecFrom(spec, defaults.get(), defaults.get());
        EXPECT_EQ(spec.GetFileName(), CStr(c.expected)) << CStr(c.fileNameTemplate) << " " << CStr(c.idTemplate);
        EXPECT_EQ(spec.GetDirectory(), File("x").GetDirectory());
        // Taken away again so that a row added later under the same name would not meet this file
        // and skip a number.
        if (c.existing)
            std::filesystem::remove(folder / c.existing);
    }
}

TEST_F(CSampleNamingTest, SearchEndsWhenEveryNameExists)
{
    // One digit position allows just ten names, 0 to 9, and all of them exist. The search passes
    // 9, starts again at 0 with a message, and must stop after one round; otherwise it would never
    // end.
    auto defaults = MakeDefault(u"~", 0);
    for (int i = 0; i < 10; ++i)
        Touch(std::to_string(i) + ".SMP");
    CFileSpec spec = File("*.SMP");
    MakeNextSampleFileSpecFrom(spec, defaults.get(), defaults.get());
    EXPECT_EQ(spec.GetFileName(), CStr(u"*.SMP"));  // no existing file is proposed
    EXPECT_TRUE(messages.Saw("starts again at 0"));

    // A template without digit positions gives the same name again: one advance.
    auto fixed = MakeDefault(u"Run", 0, "fixed.smp");
    // Every number gives Run.SMP here, so counting on cannot find a free name. The search gives up
    // and leaves the caller's pattern as it was.
    Touch("Run.SMP");
    spec = File("*.SMP");
    MakeNextSampleFileSpecFrom(spec, fixed.get(), fixed.get());
    EXPECT_EQ(spec.GetFileName(), CStr(u"*.SMP"));
}

TEST_F(CSampleNamingTest, WithoutDocumentsNothingChanges)
{
    CFileSpec spec = File("*.SMP");
    // With neither document there is no number to take: the result is 0 and the spec keeps its
    // pattern.
    EXPECT_EQ(MakeNextSampleFileSpecFrom(spec, nullptr, nullptr), 0u);
    EXPECT_EQ(spec.GetFileName(), CStr(u"*.SMP"));
}

TEST_F(CSampleNamingTest, IdentifierReplacesEveryPlaceholderOfDescriptionsOneToThree)
{
    CTestSample sample(manager, File("s.smp"), 4);
    sample.GetSampleIdSettings().m_idTemplate = CStr(u"~~~-~~~");
    sample.GetSampleIdSettings().m_runningNumber = 12;
    sample.info.SetDescription(1, CStr(u"$"));
    sample.info.SetDescription(2, CStr(u"no placeholder"));
    sample.info.SetDescription(3, CStr(u"A $ B $"));
    // An empty argument means the identifier is made from the settings, here 000-012. It replaces
    // each "$" in a text, as the third description shows with two, and leaves a text without one
    // alone.
    sample.ApplySampleId(CStr());
    EXPECT_EQ(sample.info.GetDescription(1), CStr(u"000-012"));
    EXPECT_EQ(sample.info.GetDescription(2), CStr(u"no placeholder"));
    EXPECT_EQ(sample.info.GetDescription(3), CStr(u"A 000-012 B 000-012"));

    // The call above used up the placeholder, so it is put back before the next try. A text passed
    // in then takes precedence over the template and number.
    sample.info.SetDescription(1, CStr(u"$"));
    sample.ApplySampleId(CStr(u"given"));
    EXPECT_EQ(sample.GetSampleID(), CStr(u"given"));
}

TEST_F(CSampleNamingTest, StartFromAMethodFile)
{
    {
        // The inner block destroys the method document before the sample starts from its file. Its
        // sample identifier, Method A, is what the sample later carries as its method name.
        CTestSample method(manager, File("m.MTH"), 4);
        method.info.SetSampleID(CStr(u"Method A"));
        ASSERT_NE(method.Save(CFileSpec::Empty()), 0);
    }
    CTestSample sample(manager, File("s.smp"), 4);
    sample.info.SetDescription(1, CStr(u"$"));
    // These settings stand for those of the method: MakeSampleIdSettings returns them without
    // looking into m.MTH, so M~~ and 40 come from here and not from the file.
    sample.methodSettings.m_idTemplate = CStr(u"M~~");
    sample.methodSettings.m_runningNumber = 40;
    sample.methodSettings.m_numberingFlag = 1;
    sample.methodSettings.m_directoryFlag = 1;

    // LoadSectionsFrom now answers 0. The start must fail as a whole, and the "$" must survive so
    // that the second try can still fill it in.
    sample.sectionsTaken = false;
    EXPECT_FALSE(sample.InitFromTemplate(File("m.MTH"), true));
    EXPECT_EQ(sample.info.GetDescription(1), CStr(u"$"));

    sample.sectionsTaken = true;
    ASSERT_TRUE(sample.InitFromTemplate(File("m.MTH"), true));
    EXPECT_EQ(sample.GetSampleIdSettings().m_idTemplate, CStr(u"M~~"));
    // Starting from the method uses number 40 without moving it on: M~~ gives M40 and the settings
    // stay at 40.
    EXPECT_EQ(sample.GetSampleIdSettings().m_runningNumber, 40u);
    EXPECT_TRUE(sample.GetSampleIdSettings().HasNumberFor(File("m.MTH")));
    EXPECT_EQ(sample.info.GetDescription(1), CStr(u"M40"));
    EXPECT_EQ(sample.info.m_methodName, CStr(u"Method A"));
}

TEST_F(CSampleNamingTest, CopiedSettingsSetTheNumberDirectly)
{
    CTestSample sample(manager, File("s.smp"), 4);
    NewSampleIDControl other;
    other.m_idTemplate = CStr(u"Q~~~");
    other.m_runningNumber = 321;
    sample.CopySampleIdSettings(other);
    EXPECT_EQ(sample.GetSampleIdSettings().m_idTemplate, CStr(u"Q~~~"));
    EXPECT_EQ(sample.GetSampleIdSettings().m_runningNumber, 321u);
    // NextId forms the text from the number as it stands, 321, and adds nothing to it.
    EXPECT_EQ(sample.GetSampleIdSettings().NextId(), CStr(u"Q321"));
}

TEST_F(CSampleNamingTest, LoadingTheControlKeepsTheNumberInMemory)
{
    auto defaults = MakeDefault(u"~~~-~~~", 5);
    NewSampleIDControl& settings = defaults->GetSampleIdSettings();
    // Changed in memory and not saved, so the file still holds 5 and ~~~-~~~. Loading brings the
    // template back from the file but must leave 9 alone; otherwise a reload would set the count
    // back and offer used numbers again.
    settings.m_runningNumber = 9;
    settings.m_idTemplate = CStr(u"changed");
    ASSERT_NE(settings.Load(CFileSpec::Empty(), 3), 0);
    EXPECT_EQ(settings.m_runningNumber, 9u);
    EXPECT_EQ(settings.m_idTemplate, CStr(u"~~~-~~~"));
}

}  // namespace VESTRA_TEST_FILE

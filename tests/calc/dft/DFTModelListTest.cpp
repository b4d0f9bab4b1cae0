/*
 * Loads folders of kernel files into CDFTModelList and looks models up in the result. The fixture
 * owns a temporary folder; each test writes its files there first and loads afterwards. The last
 * test goes through LoadDFTModels instead, which fills the shared list and reports to the logger,
 * so it works with a logger of its own and puts the saved one back at the end.
 */
#include "calc/dft/DFTModelList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "tests/calc/dft/DFTKernelBytes.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

class DFTModelListTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string Kernel(const std::string& identifier)
    {
        SKernelFile kernel = TestKernel();
        kernel.identifier = identifier;
        return KernelFileBytes(kernel);
    }
    CStr Folder() const { return CStr::FromUtf8(m_folder.Path().string() + "/"); }

    TempFolder m_folder;
};

TEST_F(DFTModelListTest, KernelFilesBecomeEntriesOfTheirKind)
{
    // The extension decides, in either case, and DF2X still counts as DF2. The txt, DF and DAT
    // files are passed over without making Load fail, although their bytes are good kernels.
    Write("b.df2", Kernel("Second"));
    Write("A.DF3", Kernel("First"));
    Write("c.txt", Kernel("Text"));
    Write("d.DF2X", Kernel("Fourth"));
    Write("e.DF", Kernel("No"));
    Write("f.DAT", Kernel("No"));
    CDFTModelList list;
    EXPECT_TRUE(list.Load(Folder()));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->GetIdentifier(), CStr(u"First"));
    EXPECT_EQ(list[0]->GetFileKind(), DFTFileDF3);
    EXPECT_EQ(list[1]->GetIdentifier(), CStr(u"Second"));
    EXPECT_EQ(list[1]->GetFileKind(), DFTFileDF2);
    EXPECT_EQ(list[2]->GetFileKind(), DFTFileDF2);
    EXPECT_TRUE(list[0]->IsValidHeader());
    EXPECT_EQ(CFileSpec(list[0]->GetPath()).GetFileName(), CStr(u"A.DF3"));
}

TEST_F(DFTModelListTest, AFileWithATruncatedHeaderIsLeftOut)
{
    Write("good.DF3", Kernel("Good"));
    // Twenty bytes hold the version, the three choices and the temperature (1 + 6 + 8 = 15) and
    // only five bytes of the texts. Load then returns false but keeps the entries it could read.
    Write("X.DF3", Kernel("Cut").substr(0, 20));
    CDFTModelList list;
    EXPECT_FALSE(list.Load(Folder()));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetIdentifier(), CStr(u"Good"));
}

TEST_F(DFTModelListTest, IndexOfFindsTheFirstInNameOrder)
{
    // Created in the other order: the folder is read in name order without regard to
    // case, so every machine picks the same of two equal models.
    Write("z.DF3", Kernel("Carbon"));
    Write("B.DF3", Kernel("CARBON"));
    Write("a.DF3", Kernel("Oxide"));
    CDFTModelList list;
    ASSERT_TRUE(list.Load(Folder()));
    CDFTModelSpec wanted;
    // Temperature 0 and the empty gas differ from the files' 77.35 and N2, yet the model is found:
    // the three choices and the identifier decide. Oxide is entry 0, so B.DF3 is entry 1.
    wanted.Set(0, 0, 0, 0, u"", u"carbon");
    ASSERT_EQ(list.IndexOf(wanted), 1);
    EXPECT_EQ(CFileSpec(list[1]->GetPath()).GetFileName(), CStr(u"B.DF3"));
    // Only the geometry differs now, which is enough for no match.
    wanted.Set(0, 0, 1, 0, u"", u"carbon");
    EXPECT_EQ(list.IndexOf(wanted), -1);
}

TEST_F(DFTModelListTest, StartUpWithoutAndWithTheModelsFolder)
{
    const auto saved = CLogger::Replace();
    auto record = std::make_shared<LogUIRecord>();
    ASSERT_TRUE(CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(m_folder / "vestra.LOG", kDefaultLogLimit, record)));

    // No file of this name is created; the path only tells where the models folder is looked for,
    // beside it.
    const CFileSpec program(CStr::FromUtf8((m_folder / "vestra").string()));
    LoadDFTModels(program);
    ASSERT_EQ(record->shown.size(), 1u);
    EXPECT_EQ(record->shown[0].text, CStr(3351u).ToUtf8());
    EXPECT_TRUE(CDFTModelList::Instance().empty());

    std::filesystem::create_directory(m_folder / "models");
    std::ofstream(m_folder / "models" / "n2.DF3", std::ios::binary) << Kernel("N2 model");
    LoadDFTModels(program);
    // Still one message, the one from the first call: a successful load adds none.
    EXPECT_EQ(record->shown.size(), 1u);
    ASSERT_EQ(CDFTModelList::Instance().size(), 1u);
    EXPECT_EQ(CDFTModelList::Instance()[0]->GetIdentifier(), CStr(u"N2 model"));
    CLogger::Replace(saved);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

// Which kinds an export's file list holds, by the first known file.
#include <gtest/gtest.h>

#include <vector>

#include "core/files/FileSpec.h"
#include "reports/output/export/ExportFileKinds.h"

namespace VESTRA_TEST_FILE {

// Runs ClassifyExportFiles over lists of names, turned into file specs in the same order, and
// compares the three flags.
TEST(ExportFileKinds, TheFirstKnownFileDecides)
{
    struct Case {
        std::vector<const char16_t*> names;
        bool known, sample, sampleOrMethod;
    };
    // Order counts for a method: after an .ANC file it leaves sampleOrMethod false, before one it
    // sets it. A sample in third place, behind both, still sets both flags. An unknown extension
    // and an empty list give the same answer, all false.
    const Case cases[] = {
        {{u"/d/a.ANC"}, true, false, false},
        {{u"/d/a.anc", u"/d/b.MTH"}, true, false, false},
        {{u"/d/b.MTH", u"/d/a.ANC"}, true, false, true},
        {{u"/d/a.ANC", u"/d/b.MTH", u"/d/c.smp"}, true, true, true},
        {{u"/d/x.txt"}, false, false, false},
        {{}, false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<CFileSpec> files;
        for (const char16_t* name : c.names)
            files.emplace_back(CStr(name));
        const SExportFileKinds kinds = ClassifyExportFiles(files);
        EXPECT_EQ(kinds.known, c.known) << c.names.size();
        EXPECT_EQ(kinds.sample, c.sample) << c.names.size();
        EXPECT_EQ(kinds.sampleOrMethod, c.sampleOrMethod) << c.names.size();
    }
}

}  // namespace VESTRA_TEST_FILE

// The isotherm library's registration: adsorptive files ("*.ADP") open as documents of
// type 320, the adsorptive section with its editor's form.
#include <gtest/gtest.h>

#include "isotherm/IsothermLibrary.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/isotherm/adsorptive/AdsorptiveLibraryFixture.h"

namespace adsorptive_library {
namespace {

using SData = CAdsorptiveDataSubset::SData;
using AdsorptiveFileTest = AdsorptiveLibraryTest;

TEST_F(AdsorptiveFileTest, AdsorptiveFilesOpenAsDocumentsOfType320)
{
    RegisterIsothermLibrary();
    RegisterIsothermLibrary();  // a repeated registration changes nothing
    WriteLibraryFile("kr.ADP", [](SData& d) {
        d.longName = CStr(u"Krypton");
        d.shortName = CStr(u"Kr");
    });
    const std::unique_ptr<CCoordSubset> document = OpenDocument(Manager(), LibrarySpec("kr.ADP"), 4, 0);
    auto* adsorptive = dynamic_cast<CAdsorptiveDataSubset*>(document.get());
    ASSERT_NE(adsorptive, nullptr);
    EXPECT_EQ(adsorptive->GetName(), CStr(u"Krypton"));
    EXPECT_EQ(adsorptive->GetFormId(), 1380u);
    EXPECT_EQ(adsorptive->GetNotifyMask(), 7);
}

}  // namespace
}  // namespace adsorptive_library

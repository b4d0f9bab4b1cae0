// The isotherm library's registration: adsorptive files ("*.ADP") open as documents of
// type 320, the adsorptive section with its editor's form; the spectrometer gas's
// value-tree description.
#include <gtest/gtest.h>

#include "core/data/TypeRegistry.h"
#include "isotherm/IsothermLibrary.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/massspec/MassSpecTableEntry.h"
#include "storage/sections/DocumentTypes.h"
#include "tests/isotherm/adsorptive/AdsorptiveLibraryFixture.h"

namespace adsorptive_library {
namespace VESTRA_TEST_FILE {

namespace {

using SData = CAdsorptiveDataSubset::SData;
using AdsorptiveFileTest = AdsorptiveLibraryTest;

TEST_F(AdsorptiveFileTest, AdsorptiveFilesOpenAsDocumentsOfType320)
{
    // Comes before OpenDocument, which relies on the registered types to build the right class
    // from the file.
    RegisterIsothermLibrary();
    RegisterIsothermLibrary();  // a repeated registration changes nothing
    WriteLibraryFile("kr.ADP", [](SData& d) {
        d.longName = CStr(u"Krypton");
        d.shortName = CStr(u"Kr");
    });
    const std::unique_ptr<CCoordSubset> document = OpenDocument(Manager(), LibrarySpec("kr.ADP"), 4, 0);
    // The cast shows which class was built for the file. The pointer is borrowed: document stays
    // the owner and must outlive it.
    auto* adsorptive = dynamic_cast<CAdsorptiveDataSubset*>(document.get());
    ASSERT_NE(adsorptive, nullptr);
    EXPECT_EQ(adsorptive->GetName(), CStr(u"Krypton"));
    EXPECT_EQ(adsorptive->GetFormId(), 1380u);
    EXPECT_EQ(adsorptive->GetNotifyMask(), 7);
}

TEST(IsothermLibrary, RegistersTheSpectrometerGasDescription)
{
    RegisterIsothermLibrary();
    SMassSpecTableEntry entry;
    entry.name = CStr(u"ABC");
    // The description is looked up by C++ type alone, so no entry object takes part in finding it.
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(SMassSpecTableEntry)));
    ASSERT_TRUE(description.describe);
    NMeta::STypeValue node;
    // The descriptor holds the address of entry, which must therefore stay alive during the call;
    // the result is written into node.
    description.describe(NMeta::SMemberDesc{&entry, {}}, node);
    ASSERT_EQ(node.members.size(), 3u);
    // The label is compared through its number, so rewording that text does not break the test,
    // while the value must be the entry's own name.
    EXPECT_EQ(node.members[0].label, CStr(3450u));
    EXPECT_EQ(node.members[0].value, CStr(u"ABC"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace adsorptive_library

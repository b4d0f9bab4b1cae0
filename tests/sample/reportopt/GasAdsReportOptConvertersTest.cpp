// The report types' part of the older formats: after selecting, formats 1 to 3 hand each
// report type's converter, in list order, the very bytes they were given through that
// format's operation and delete it; format 4 hands the Langmuir report (104) the
// imported values and the isotherm report (102) the values with the importer's record. Over a list of a type with a converter (103), one without (102) and
// two more with one (104, 105).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "tests/reports/model/options/NumberedReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

// What the fakes were asked, in order: "103 form 1 bytes", "103 deleted", ...
using CCalls = std::vector<std::string>;

// The first and the last byte and the count: enough to tell the importer's own bytes from
// a copy or a cut.
struct SSeen {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

class CRecordingConverter : public COldReportConverter {
public:
    CRecordingConverter(std::uint16_t number, CCalls& calls, std::vector<SSeen>& seen)
        : m_number(std::to_string(number)), m_calls(calls), m_seen(seen)
    {
    }
    ~CRecordingConverter() override { m_calls.push_back(m_number + " deleted"); }
    void ConvertFormat1(std::span<const std::uint8_t> bytes) override { Took("1", bytes); }
    void ConvertFormat2(std::span<const std::uint8_t> bytes) override { Took("2", bytes); }
    void ConvertFormat3(std::span<const std::uint8_t> bytes, CStr& messages) override
    {
        Took("3", bytes);
        messages.AppendWithSeparator(CStr::FromUtf8(m_number), CStr(u"\n"));
    }

private:
    void Took(const std::string& form, std::span<const std::uint8_t> bytes)
    {
        m_calls.push_back(m_number + " form " + form);
        m_seen.push_back({bytes.data(), bytes.size()});
    }
    std::string m_number;
    CCalls& m_calls;
    std::vector<SSeen>& m_seen;
};

class CConvertingType : public CNumberedReportType {
public:
    CConvertingType(CCoordSubset* owner, std::uint16_t number, bool converts, CCalls& calls, std::vector<SSeen>& seen)
        : CNumberedReportType(owner, number), m_converts(converts), m_calls(calls), m_seen(seen)
    {
    }
    std::unique_ptr<COldReportConverter> CreateOldConverter() override
    {
        if (!m_converts)
            return nullptr;
        return std::make_unique<CRecordingConverter>(GetReportNumber(), m_calls, m_seen);
    }
    void SetRangesFromImport(const SForeignImportRecord& imported) override
    {
        m_calls.push_back(std::to_string(GetReportNumber()) + " ranges to " +
                          std::to_string(static_cast<int>(imported.SelectedValue())) +
                          (imported.settings.empty() ? "" : " with " + std::to_string(imported.settings.size()) +
                                                                " record bytes"));
        if (!imported.settings.empty())
            m_seen.push_back({imported.settings.data(), imported.settings.size()});
    }

private:
    bool m_converts;
    CCalls& m_calls;
    std::vector<SSeen>& m_seen;
};

class OldFormatConverters : public ::testing::Test {
protected:
    std::vector<ReportTypeMaker> Catalogue(std::initializer_list<std::pair<std::uint16_t, bool>> types)
    {
        std::vector<ReportTypeMaker> makers;
        for (const auto& type : types)
            makers.push_back([this, number = type.first, converts = type.second](CCoordSubset* owner) {
                return new CConvertingType(owner, number, converts, calls, seen);
            });
        return makers;
    }

    CCalls calls;
    std::vector<SSeen> seen;
};

struct SFormCase {
    const char* form;
    std::size_t blockSize;  // what the importer hands over
    std::function<bool(CGasAdsReportOpt&, std::span<const std::uint8_t>, CStr&)> select;
};

}  // namespace

TEST_F(OldFormatConverters, EachFormReachesItsOperationInListOrderOnceWithTheImportersBytes)
{
    const SFormCase cases[] = {
        // The whole ".MGD" record.
        {"1", 19604,
         [](CGasAdsReportOpt& o, std::span<const std::uint8_t> b, CStr&) { return o.SelectFromOldFormat1(b); }},
        // The report block from byte 202 of the 3072-byte record of "SM" and "SI" files.
        {"2", 2870,
         [](CGasAdsReportOpt& o, std::span<const std::uint8_t> b, CStr&) {
             return o.SelectFromOldFormat2(b, CStr(u"T"));
         }},
        {"3", 2870,
         [](CGasAdsReportOpt& o, std::span<const std::uint8_t> b, CStr& messages) {
             return o.SelectFromOldFormat3(b, CStr(u"T"), messages);
         }},
    };
    for (const SFormCase& c : cases) {
        SCOPED_TRACE(c.form);
        calls.clear();
        seen.clear();
        CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue({{103, true}, {102, false}, {104, true}, {105, true}}));
        const std::vector<std::uint8_t> block(c.blockSize, 0);
        CStr messages(u"earlier");
        ASSERT_TRUE(c.select(options, block, messages));
        const std::string f = c.form;
        EXPECT_EQ(calls, (CCalls{"103 form " + f, "103 deleted", "104 form " + f, "104 deleted", "105 form " + f,
                                 "105 deleted"}));
        ASSERT_EQ(seen.size(), 3U);
        for (const SSeen& s : seen) {
            EXPECT_EQ(s.data, block.data());
            EXPECT_EQ(s.size, c.blockSize);
        }
        // Only form 3 hands over the importer's messages; its converters add their lines.
        EXPECT_EQ(messages.ToUtf8(), f == "3" ? "earlier\n103\n104\n105" : "earlier");
    }
}

TEST_F(OldFormatConverters, ABlockTooShortForItsFormReachesNoConverter)
{
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue({{103, true}, {104, true}}));
    const std::vector<std::uint8_t> block(71, 1);
    CStr messages;
    EXPECT_FALSE(options.SelectFromOldFormat1(block));
    EXPECT_FALSE(options.SelectFromOldFormat2(block, CStr(u"T")));
    EXPECT_FALSE(options.SelectFromOldFormat3(block, CStr(u"T"), messages));
    EXPECT_TRUE(calls.empty());
}

TEST_F(OldFormatConverters, FormatFourHandsTheLangmuirReportTheValueAndTheIsothermReportTheRecord)
{
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), Catalogue({{103, true}, {102, false}, {104, true}, {105, true}}));
    const std::vector<std::uint8_t> block(473, 0);
    const std::vector<double> pressures{100.0, 700.0, 300.0};
    ASSERT_TRUE(options.SelectFromOldFormat4(block, {pressures, 1}));
    EXPECT_EQ(calls, (CCalls{"104 ranges to 700", "102 ranges to 700 with 473 record bytes"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].data, block.data()) << "the importer's own record, not a copy";

    // A selection past the values gives 0.
    calls.clear();
    ASSERT_TRUE(options.SelectFromOldFormat4(block, {pressures, 3}));
    EXPECT_EQ(calls, (CCalls{"104 ranges to 0", "102 ranges to 0 with 473 record bytes"}));

    // Without a Langmuir report only the isotherm report is asked; without either nobody.
    calls.clear();
    CGasAdsReportOpt withoutLangmuir(static_cast<Hub*>(nullptr), Catalogue({{102, true}, {103, true}}));
    ASSERT_TRUE(withoutLangmuir.SelectFromOldFormat4(block, {pressures, 1}));
    EXPECT_EQ(calls, (CCalls{"102 ranges to 700 with 473 record bytes"}));
    calls.clear();
    CGasAdsReportOpt neither(static_cast<Hub*>(nullptr), Catalogue({{103, true}}));
    ASSERT_TRUE(neither.SelectFromOldFormat4(block, {pressures, 1}));
    EXPECT_TRUE(calls.empty());
}

}  // namespace VESTRA_TEST_FILE

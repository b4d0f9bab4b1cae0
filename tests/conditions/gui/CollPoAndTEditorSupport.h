#pragma once
// What the tests of the collected data's Po and temperature editors share: a section
// with the document flags of the case, a collected data that counts its recalculations
// and modified marks, the block over both, warnings caught from the message log, and a
// frame to show the editor in.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conditions/collpot/CollPoAndTOwner.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "core/log/LogUIInterface.h"
#include "core/log/Logger.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"
#include "tests/conditions/gui/ConditionPageSupport.h"

namespace collpot_editors {

// A root section whose creating program has the given flags.
class CFlagSection : public CCoordSubset {
public:
    explicit CFlagSection(const std::vector<std::int32_t>& flags) : CCoordSubset(static_cast<CCoordSubset*>(nullptr))
    {
        auto record = std::make_shared<CSubsetOptions>();
        for (std::int32_t flag : flags)
            record->SetFlag(flag, true);
        static int program = 0;
        const CStr name = CStr(u"Po editor test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        SetOptionsFor(name);
    }
    std::uint16_t GetBlockId() const override { return 308; }
    void SetDefaults() override {}
    std::size_t GetStoredSize() const override { return 1; }
    std::uint16_t ReadBody(std::istream&) override { return 1; }
    std::uint16_t WriteBody(std::ostream&) const override { return 1; }
};

// The collected data as the block sees it: counts what the editors tell it.
class CCountingCollectedData : public ICollPoAndTOwner {
public:
    const CGasCompressibilityBase* GetSaturationRelation() const override { return relation; }
    void OnPoAndTChanged() override { ++recalculations; }
    void SetModified() override { ++modifiedMarks; }

    const CGasCompressibilityBase* relation = nullptr;
    int recalculations = 0;
    int modifiedMarks = 0;
};

// Keeps the texts the message log shows.
class CCaughtMessages : public CLogUIInterface {
public:
    explicit CCaughtMessages(std::shared_ptr<std::vector<std::string>> shown) : m_shown(std::move(shown)) {}
    CFileSpec GetLogFileSpec() const override
    {
        return CFileSpec(CStr::FromUtf8((std::filesystem::temp_directory_path() / "vestra-po-editor-test.LOG").string()));
    }
    std::uint32_t GetLogSizeLimit() const override { return 409600; }
    void AddLine(const CStr&) override {}
    void ShowLogWindow(bool) override {}
    int ShowMessage(const CStr& text, int, CWnd*, int) override
    {
        m_shown->push_back(text.ToUtf8());
        return 0;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_shown;
};

class CCollPoAndTEditorTest : public condition_pages::CPageTest {
protected:
    CCollPoAndTEditorTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<CCaughtMessages>(shown));
        shown->clear();
        MakeBlock({});
    }
    // The editor edits the block: the frame that owns it goes first.
    ~CCollPoAndTEditorTest() override
    {
        delete frame;
        frame = nullptr;
        CLogger::Replace(m_savedLogger);
    }

    // The editor of the previous block goes first.
    void MakeBlock(const std::vector<std::int32_t>& flags)
    {
        delete frame;
        frame = nullptr;
        block.reset();
        section = std::make_unique<CFlagSection>(flags);
        block = std::make_unique<CGasCollPoAndT>(section.get(), &collected, nullptr);
    }
    void SetOptions(std::uint16_t poType, std::uint16_t temperatureType)
    {
        block->PoType = poType;
        block->temperatureType = temperatureType;
    }
    // Readings in every table, and a Po over the sample.
    void FillReadings()
    {
        for (PoTable* table : {&block->measureIntervalTable, &block->measurePort3Table, &block->measureEachTable,
                               &block->psatTable, &block->measureOverSourceTable})
            table->SetPoint(0, 760.0, 0);
        block->SetPoOverSample(758.0, 5);
    }
    // What the user has seen of the warnings since the last call.
    std::vector<std::string> TakeShown()
    {
        std::vector<std::string> taken;
        taken.swap(*shown);
        return taken;
    }
    void ResetCounts()
    {
        collected.recalculations = 0;
        collected.modifiedMarks = 0;
    }

    CCountingCollectedData collected;
    std::unique_ptr<CFlagSection> section;
    std::unique_ptr<CGasCollPoAndT> block;
    std::shared_ptr<std::vector<std::string>> shown = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace collpot_editors

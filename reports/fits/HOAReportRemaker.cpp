/*
 * Makes a heat-of-adsorption report again after its editor is gone. HOAReportRemaker copies
 * everything the report asks of an editor into an object with the same interface and returns a
 * closure that holds this copy. Each call of the closure builds a new report over the copy, reads
 * the sample files again and calculates quietly. The fresh model is filled only when the same
 * samples add points as before; otherwise the answer is false and the model is left untouched.
 */
#include "reports/fits/HOAReportRemaker.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "reports/fits/HOAReport.h"
#include "sample/hoa/HOAReportEditorSource.h"

namespace {

// What the report reads of its editor, copied; no destination: a remake is for the screen.
class CHOAEditorCopy : public IHOAReportEditor {
public:
    // Everything is read here, once; the getters answer from the members and the source editor is
    // not kept. A getter added to the interface needs its value copied here too.
    explicit CHOAEditorCopy(const IHOAReportEditor& editor)
        : m_tablePage(editor.GetTablePageFlag()), m_isostereGraph(editor.GetIsostereGraphFlag()),
          m_heatGraph(editor.GetHeatGraphFlag()), m_headerFlag(editor.GetHeaderFlag()),
          m_headerText(editor.GetHeaderText()), m_logoFlag(editor.GetLogoFlag()), m_logoFile(editor.GetLogoFile()),
          m_logoWidth(editor.GetLogoWidth()), m_logoHeight(editor.GetLogoHeight())
    {
        for (int i = 0; i < editor.GetSampleCount(); ++i)
            m_samples.push_back({editor.GetSampleFile(i), editor.GetSampleTemperature(i)});
        for (int j = 0; j < editor.GetQuantityCount(); ++j) {
            m_quantities.push_back(editor.GetQuantity(j));
            m_used.push_back(editor.IsQuantityUsed(j));
            // The inner loop runs over the samples, which gives the order IsTicked counts on.
            for (int i = 0; i < editor.GetSampleCount(); ++i)
                m_ticks.push_back(editor.IsTicked(i, j));
        }
    }

    int GetSampleCount() const override { return static_cast<int>(m_samples.size()); }
    CFileSpec GetSampleFile(int sample) const override { return InRange(sample) ? Sample(sample).first : CFileSpec(); }
    double GetSampleTemperature(int sample) const override { return InRange(sample) ? Sample(sample).second : 0.0; }
    int GetQuantityCount() const override { return static_cast<int>(m_quantities.size()); }
    // Unlike the sample getters, which answer an empty file or 0 out of range, this one throws on
    // a bad index.
    double GetQuantity(int quantity) const override { return m_quantities.at(static_cast<std::size_t>(quantity)); }
    bool IsTicked(int sample, int quantity) const override
    {
        // With three samples, the tick of sample 1 for quantity 2 is at 2 * 3 + 1 = 7. The sample
        // must be in range, since one too large can land on the next quantity's ticks.
        return m_ticks.at(static_cast<std::size_t>(quantity) * m_samples.size() + static_cast<std::size_t>(sample));
    }
    bool IsQuantityUsed(int quantity) const override { return m_used.at(static_cast<std::size_t>(quantity)); }
    std::uint16_t GetTablePageFlag() const override { return m_tablePage; }
    std::uint16_t GetIsostereGraphFlag() const override { return m_isostereGraph; }
    std::uint16_t GetHeatGraphFlag() const override { return m_heatGraph; }
    std::uint16_t GetHeaderFlag() const override { return m_headerFlag; }
    CStr GetHeaderText() const override { return m_headerText; }
    std::uint16_t GetLogoFlag() const override { return m_logoFlag; }
    CStr GetLogoFile() const override { return m_logoFile; }
    double GetLogoWidth() const override { return m_logoWidth; }
    double GetLogoHeight() const override { return m_logoHeight; }
    CReportDest* GetReportDest() override { return nullptr; }

private:
    bool InRange(int sample) const { return sample >= 0 && static_cast<std::size_t>(sample) < m_samples.size(); }
    const std::pair<CFileSpec, double>& Sample(int sample) const { return m_samples[static_cast<std::size_t>(sample)]; }

    std::vector<std::pair<CFileSpec, double>> m_samples;
    std::vector<double> m_quantities;
    std::vector<bool> m_used;
    std::vector<bool> m_ticks;  // by quantity, then sample
    std::uint16_t m_tablePage;
    std::uint16_t m_isostereGraph;
    std::uint16_t m_heatGraph;
    std::uint16_t m_headerFlag;
    CStr m_headerText;
    std::uint16_t m_logoFlag;
    CStr m_logoFile;
    double m_logoWidth;
    double m_logoHeight;
};

}  // namespace

ReportRemaker HOAReportRemaker(const IHOAReportEditor& editor, std::vector<bool> contributed)
{
    auto copy = std::make_shared<CHOAEditorCopy>(editor);
    // Copies of the closure share one editor copy, which lives as long as any of them. The report
    // inside holds only a plain pointer to it.
    return [copy, contributed = std::move(contributed)](CReportModel& fresh) {
        CHOAReport again(copy.get());
        again.SetQuiet(true);
        // The comparison works both ways: with true, false recorded, a result of true, true is
        // refused as well, because a sample that adds points only now would change the heats.
        if (!again.Calculate() || again.GetContributions() != contributed)
            return false;
        return again.FillDocument(fresh, true);
    };
}

/*
 * Feeds one byte string to two kinds of report settings and aborts when a successful read does not
 * survive a round trip. The shared template reads the bytes, writes an image, compares its length
 * with the stated size, then reads that image into a second object and writes it again. Input that
 * fails to read just ends that check. The seed builder takes its images from the same writer.
 */
#include "tests/fuzz/SPCReportSettingsFuzzTarget.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "spc/report/SPCControl.h"
#include "spc/report/SPCRegression.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarList.h"

namespace {

// Builds a new list on each call, because the caller hands ownership of it to one settings object.
std::unique_ptr<CBaseSPCVarList> List()
{
    auto list = std::make_unique<CGasLibSPCVarList>(static_cast<Hub*>(nullptr));
    list->Append(CGasLibSPCVariable(108, 760.0, 0.0));
    list->Append(CGasLibSPCVariable(116, 760.0, 0.0));
    return list;
}

template <class T>
std::string Image(const T& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

template <class T>
void CheckSettings(const std::uint8_t* data, std::size_t size)
{
    T settings(nullptr, List());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    if (!settings.Read(in))
        return;
    const std::string image = Image(settings);
    if (image.size() != settings.GetStoredSize())
        std::abort();
    T again(nullptr, List());
    std::istringstream back(image, std::ios::binary);
    // The first image is the reference, not the input, so input that spells the same settings
    // differently still passes.
    if (!again.Read(back) || Image(again) != image)
        std::abort();
}

}  // namespace

int FuzzSPCReportSettings(const std::uint8_t* data, std::size_t size)
{
    CheckSettings<CSPCControl>(data, size);
    CheckSettings<CSPCRegression>(data, size);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeSPCReportSettingsSeeds()
{
    CSPCControl control(nullptr, List());
    control.sortKind = 3;
    // Ids 108 and 116 are the ones List() holds.
    control.graphs[0].SetVariable(CGasLibSPCVariable(108, 760.0, 0.0));
    control.graphs[0].limitKind = CControlGraph::kSigmaLimits;
    control.samples.GetFiles().Append(CFileSpec(CStr(u"/data/a.SMP")));
    CSPCRegression regression(nullptr, List());
    regression.labelPoints = 1;
    regression.axes[0].variable = CGasLibSPCVariable(108, 760.0, 0.0).Clone();
    regression.axes[1].variable = CGasLibSPCVariable(116, 760.0, 0.0).Clone();
    const std::string controlImage = Image(control);
    return {{"seed-control", controlImage},
            {"seed-regression", Image(regression)},
            {"seed-control-defaults", Image(CSPCControl(nullptr, List()))},
            {"mutant-control-cut", controlImage.substr(0, controlImage.size() / 2)}};
}

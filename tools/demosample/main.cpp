// demosample <file.SMP> [adsorptive folder] [--cut-short]: writes a sample with a nitrogen
// isotherm for the screenshots and the acceptance tests; the nitrogen adsorptive comes from
// the folder, by default the "param" folder beside the sample's folder (as in a program
// folder). --cut-short writes it as an analysis cut short ("Incomplete").
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/demosample/DemoSampleWriter.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool cutShort = !args.empty() && args.back() == "--cut-short";
    if (cutShort)
        args.pop_back();
    if (args.size() != 1 && args.size() != 2) {
        std::cerr << "usage: demosample <file.SMP> [adsorptive folder] [--cut-short]\n";
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(args[0]);
    const std::filesystem::path folder =
        args.size() == 2 ? std::filesystem::absolute(args[1]) : file.parent_path().parent_path() / "param";
    const std::string failure = demosample::WriteDemoSample(file, folder, cutShort);
    if (!failure.empty()) {
        std::cerr << "demosample: " << failure << '\n';
        return 1;
    }
    return 0;
}

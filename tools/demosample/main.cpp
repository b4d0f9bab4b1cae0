// demosample <file.SMP> [adsorptive folder]: writes a sample with a nitrogen isotherm for the
// screenshots; the nitrogen adsorptive comes from the folder, by default the "param" folder
// beside the sample's folder (as in a program folder).
#include <filesystem>
#include <iostream>

#include "tools/demosample/DemoSampleWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: demosample <file.SMP> [adsorptive folder]\n";
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[1]);
    const std::filesystem::path folder =
        argc == 3 ? std::filesystem::absolute(argv[2]) : file.parent_path().parent_path() / "param";
    const std::string failure = demosample::WriteDemoSample(file, folder);
    if (!failure.empty()) {
        std::cerr << "demosample: " << failure << '\n';
        return 1;
    }
    return 0;
}

// demosample <file.SMP>: writes a sample with a nitrogen isotherm for the screenshots.
#include <filesystem>
#include <iostream>

#include "tools/demosample/DemoSampleWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: demosample <file.SMP>\n";
        return 2;
    }
    const std::string failure = demosample::WriteDemoSample(std::filesystem::absolute(argv[1]));
    if (!failure.empty()) {
        std::cerr << "demosample: " << failure << '\n';
        return 1;
    }
    return 0;
}

// gasdata <folder>: writes the gas data files of a fresh installation into the folder.
// The committed copies in data/gas are made with it; a test regenerates and compares.
#include <filesystem>
#include <iostream>

#include "tools/gasdata/GasDataWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gasdata <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string failure = gasdata::WriteGasData(folder);
    if (!failure.empty()) {
        std::cerr << "gasdata: " << failure << '\n';
        return 1;
    }
    for (const std::string& name : gasdata::GetGasDataFileNames())
        std::cout << (folder / name).string() << '\n';
    return 0;
}

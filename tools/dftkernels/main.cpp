// dftkernels <folder>: writes the shipped classical DFT kernels (N2 at 77 K, slit and
// cylindrical pores) into the folder (the program's "models" folder).
#include <filesystem>
#include <iostream>

#include "tools/dftkernels/ClassicalKernel.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: dftkernels <models folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    for (EDFTGeometry geometry : {DFTGeometrySlit, DFTGeometryCylinder}) {
        const dftkernels::SKernel kernel = dftkernels::MakeKernel(geometry);
        const std::string failure = dftkernels::WriteKernel(kernel, folder);
        if (!failure.empty()) {
            std::cerr << "dftkernels: " << failure << '\n';
            return 1;
        }
        std::cout << (folder / kernel.fileName).string() << '\n';
    }
    return 0;
}

// demotemplate <folder>: writes the demo's service-test template into the folder (the
// program's template folder, "service/template" under the program folder).
#include <filesystem>
#include <iostream>

#include "tools/demotemplate/DemoTemplateWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: demotemplate <template folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    const std::string failure = demotemplate::WriteDemoTemplate(folder);
    if (!failure.empty()) {
        std::cerr << "demotemplate: " << failure << '\n';
        return 1;
    }
    std::cout << (folder / demotemplate::kTemplateFileName).string() << '\n';
    return 0;
}

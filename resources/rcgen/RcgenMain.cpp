// rcgen: compiles the resource scripts into the program's constant tables.
//   rcgen --output <generated .cpp> <script.rc>...
// Exits with 1 and a "file:line: error: ..." message on the first fault; the
// output is then left as it was.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/rcgen/RcEmitter.h"
#include "resources/rcgen/RcError.h"
#include "resources/rcgen/RcParser.h"

namespace {

bool ReadFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return !in.bad();
}

// Replaces the output only when its text changes, so an unchanged table is not
// compiled again, and through a temporary file so no half-written source remains.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::string old;
    if (ReadFile(path.string(), old) && old == text) return true;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--output" && i + 1 < argc) output = argv[++i];
        else scripts.push_back(arg);
    }
    if (output.empty()) {
        std::cerr << "usage: rcgen --output <generated.cpp> <script.rc>...\n";
        return 2;
    }

    rc::ResourceSet set;
    try {
        for (const std::string& script : scripts) {
            std::string source;
            if (!ReadFile(script, source)) {
                std::cerr << "rcgen: cannot read " << script << "\n";
                return 1;
            }
            rc::ParseScript(source, script, set);
        }
        rc::CheckUniqueIds(set);
    } catch (const rc::RcError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    for (const std::string& warning : set.warnings) std::cerr << warning << "\n";

    if (!WriteIfChanged(output, rc::WriteTables(set))) {
        std::cerr << "rcgen: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}

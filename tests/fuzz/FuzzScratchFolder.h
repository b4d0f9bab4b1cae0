#pragma once
// A folder of its own for the files one fuzz or corpus-replay run writes: in memory when
// /dev/shm exists, else in the temporary folder, and removed with everything in it when
// the run ends, so that millions of runs leave nothing behind.

#include <filesystem>
#include <string>

class CFuzzScratchFolder {
public:
    // The folder is named prefix followed by six random characters.
    explicit CFuzzScratchFolder(const std::string& prefix);
    ~CFuzzScratchFolder();
    CFuzzScratchFolder(const CFuzzScratchFolder&) = delete;
    CFuzzScratchFolder& operator=(const CFuzzScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The whole content of a file a run wrote; empty when it cannot be read.
std::string SlurpFile(const std::filesystem::path& path);

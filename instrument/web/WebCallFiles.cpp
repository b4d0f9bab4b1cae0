#include "instrument/web/WebCallFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace instrument::web {
namespace {

bool WriteOwnerOnly(const std::string& path, std::string_view bytes) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && done == bytes.size();
}

void Remove(std::string& path) {
    if (!path.empty()) ::unlink(path.c_str());
}

}  // namespace

CWebCallFiles::CWebCallFiles() {
    std::error_code ec;
    std::string folder = std::filesystem::temp_directory_path(ec).string();
    if (ec || folder.empty()) folder = "/tmp";
    std::string pattern = folder + "/vestra-web-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());  // 0600
    if (fd < 0) return;
    ::close(fd);
    m_files.output = name.data();
    m_files.password = m_files.output + ".pw";
    m_files.header = m_files.output + ".hdr";
}

CWebCallFiles::~CWebCallFiles() {
    Remove(m_files.output);
    Remove(m_files.password);
    Remove(m_files.header);
}

bool CWebCallFiles::WritePassword(std::string_view password) {
    return Created() && WriteOwnerOnly(m_files.password, password);
}

bool CWebCallFiles::WriteHeader(std::string_view headerLine) {
    return Created() && !headerLine.empty() && WriteOwnerOnly(m_files.header, headerLine);
}

std::string CWebCallFiles::TakeReply() {
    std::string reply;
    if (!Created()) return reply;
    std::ifstream in(m_files.output, std::ios::binary);
    if (in) reply.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ::unlink(m_files.output.c_str());
    return reply;
}

}  // namespace instrument::web

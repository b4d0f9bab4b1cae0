#include "service/diagnostics/ProblemPackage.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsSecretKey(const std::string& key)
{
    const std::string k = Lower(key);
    const bool endsInKey = k.size() >= 3 && k.compare(k.size() - 3, 3, "key") == 0;
    return endsInKey || k.find("password") != std::string::npos || k.find("token") != std::string::npos ||
           k.find("secret") != std::string::npos;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One line (without its end) with a secret value emptied: "key=" keeps the key as written.
std::string StripLine(const std::string& line)
{
    const auto equals = line.find('=');
    const std::string head = Trim(line);
    if (equals == std::string::npos || head.empty() || head[0] == ';' || head[0] == '[') return line;
    if (!IsSecretKey(Trim(line.substr(0, equals)))) return line;
    return line.substr(0, equals + 1);
}

std::string StripUtf8(const std::string& text)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = text.size();
        std::string line = text.substr(start, end - start);
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.pop_back();
        out += StripLine(line);
        if (cr) out += '\r';
        if (!lastLine) out += '\n';
        start = end + 1;
    }
    return out;
}

void PutUnit(std::string& out, char16_t unit)
{
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ReadWholeFile(const CFileSpec& source, std::string& bytes)
{
    return ReadWholeFile(std::filesystem::path(source.GetFullPath().ToUtf8()), bytes);
}

}  // namespace

CStr PackageEntryName(const CStr& fileName, std::set<std::string>& used)
{
    CStr name = fileName;
    name.ReplaceAll(u'/', u'_');
    name.ReplaceAll(u'\\', u'_');
    name.ReplaceAll(u':', u'_');
    if (name.IsEmpty() || name == CStr(u".") || name == CStr(u"..")) name = CStr(u"_") + name;
    const int dot = name.ReverseFind(u'.');
    const CStr stem = dot > 0 ? name.Left(dot) : name;
    const CStr extension = dot > 0 ? name.Mid(dot, name.GetLength() - dot) : CStr();
    CStr candidate = name;
    for (int copy = 2; used.count(Lower(candidate.ToUtf8())) != 0; ++copy)
        candidate = stem + CStr::FromUtf8(" (" + std::to_string(copy) + ")") + extension;
    used.insert(Lower(candidate.ToUtf8()));
    return candidate;
}

std::string SettingsWithoutSecrets(const std::string& bytes)
{
    const bool utf16 = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                       static_cast<unsigned char>(bytes[1]) == 0xFE;
    if (!utf16) return StripUtf8(bytes);
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    const std::u16string stripped = CStr::FromUtf8(StripUtf8(CStr(text.c_str()).ToUtf8())).c_str();
    std::string out("\xFF\xFE", 2);
    for (char16_t unit : stripped) PutUnit(out, unit);
    return out;
}

CStr ToLineFeeds(const CStr& text)
{
    CStr out = text;
    out.ReplaceAll(CStr(u"\r\n"), CStr(u"\n"));
    return out;
}

std::string UserInformationBytes(const std::array<CStr, 6>& labels, const std::array<CStr, 6>& values)
{
    std::string out;
    PutUnit(out, 0xFEFF);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const CStr line = labels[i] + values[i];
        for (int k = 0; k < line.GetLength(); ++k) PutUnit(out, line.GetAt(k));
        PutUnit(out, u'\n');
    }
    return out;
}

CStr MakeGuidText()
{
    std::random_device device;
    std::mt19937_64 generator(device());
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char bytes[16];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(byte(generator));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // a random (version 4) GUID
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static const char* const kHex = "0123456789ABCDEF";
    std::string text = "{";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return CStr::FromUtf8(text + "}");
}

CProblemPackageWriter::CProblemPackageWriter(const CFileSpec& archive) : m_archive(archive) {}

CProblemPackageWriter::~CProblemPackageWriter() = default;

void CProblemPackageWriter::AddBytes(const CStr& fileName, std::string bytes)
{
    m_names.push_back(PackageEntryName(fileName, m_used));
    m_contents.push_back(std::move(bytes));
}

void CProblemPackageWriter::AddFile(const CFileSpec& source, const CStr& entryName)
{
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) {
        m_missing.push_back(source.GetFullPath());
        return;
    }
    AddBytes(entryName.IsEmpty() ? source.GetFileName() : entryName, std::move(bytes));
}

void CProblemPackageWriter::AddChosenFile(const CStr& path)
{
    const int slash = path.ReverseFind(u'/');
    const CStr name = path.Mid(slash + 1, path.GetLength() - slash - 1);
    std::string bytes;
    const std::filesystem::path file =
        std::filesystem::path(path.Left(slash + 1).ToUtf8()) / std::filesystem::path(name.ToUtf8());
    const bool oneName = slash >= 0 && !name.IsEmpty() && name != CStr(u".") && name != CStr(u"..");
    if (!oneName || !ReadWholeFile(file, bytes)) {
        m_missing.push_back(path);
        return;
    }
    AddBytes(name, std::move(bytes));
}

bool CProblemPackageWriter::Close()
{
    int error = 0;
    zip_t* archive = zip_open(m_archive.GetFullPath().ToUtf8().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    bool ok = true;
    for (std::size_t i = 0; i < m_names.size() && ok; ++i) {
        // The bytes stay with this writer until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, m_contents[i].data(), m_contents[i].size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, m_names[i].ToUtf8().c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    if (!ok) {
        zip_discard(archive);
        return false;
    }
    // libzip writes a temporary file and renames it: a failed close leaves no half archive.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

CFileSpec UserInformationFile(const CFileSpec& hardwareFolder)
{
    CFileSpec file = hardwareFolder;
    file.SetName(CStr(u"UserInformation"));
    file.SetExtension(L"TXT");
    return file;
}

namespace {

bool WriteBytes(const CFileSpec& file, const std::string& bytes)
{
    std::ofstream out(std::filesystem::path(file.GetFullPath().ToUtf8()), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void RemoveFile(const CFileSpec& file)
{
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(file.GetFullPath().ToUtf8()), error);
}

}  // namespace

bool WriteProblemPackage(const SProblemPackage& package, const CFileSpec& archive, std::vector<CStr>& missing)
{
    CProblemPackageWriter writer(archive);

    // The text goes in from memory: a failed write of the file loses nothing of it.
    const CFileSpec information = UserInformationFile(package.hardwareFolder);
    const std::string text = UserInformationBytes(package.labels, package.values);
    WriteBytes(information, text);
    writer.AddBytes(information.GetFileName(), text);
    RemoveFile(information);

    for (const CStr& file : package.files) writer.AddChosenFile(file);

    std::string settings;
    if (ReadWholeFile(package.settingsFile, settings))
        writer.AddBytes(package.settingsFile.GetFileName(), SettingsWithoutSecrets(settings));
    else
        writer.AddFile(package.settingsFile);

    writer.AddFile(package.infoFile);
    writer.AddFile(package.logFile);

    CFileSpec copy = package.calibrationFile;
    copy.SetFileName(MakeGuidText());
    std::error_code error;
    const bool copied = std::filesystem::copy_file(std::filesystem::path(package.calibrationFile.GetFullPath().ToUtf8()),
                                                   std::filesystem::path(copy.GetFullPath().ToUtf8()),
                                                   std::filesystem::copy_options::overwrite_existing, error);
    if (copied)
        writer.AddFile(copy, package.calibrationFile.GetFileName());
    else
        missing.push_back(package.calibrationFile.GetFullPath());

    const bool written = writer.Close();
    if (copied) RemoveFile(copy);
    missing.insert(missing.begin(), writer.GetMissing().begin(), writer.GetMissing().end());
    return written;
}

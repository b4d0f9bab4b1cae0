/*
 * Keeps a library description as an XML tree and edits it in place, so elements it does not know
 * pass through to the saved text. Load reads the bytes and hands them to LoadFromText, which
 * parses them and sets the status that later reads, edits and saves check first. A folder's index
 * is its position in Document::Connectors, so indexes after a removed folder shift down by one.
 * Paths enter the tree through FolderToFileUrl and leave it through LocationToFolder.
 */
#include "platform/ShellLibrary.h"

#include <pugixml.hpp>

#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/HexDigit.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kLibraryNamespace = "http://schemas.microsoft.com/windows/2009/library";

// Element names of the description, without a namespace prefix.
constexpr std::string_view kRoot = "libraryDescription";
constexpr std::string_view kConnectorList = "searchConnectorDescriptionList";
constexpr std::string_view kConnector = "searchConnectorDescription";
constexpr std::string_view kDescription = "description";
constexpr std::string_view kDefaultSave = "isDefaultSaveLocation";
constexpr std::string_view kSimpleLocation = "simpleLocation";
constexpr std::string_view kUrl = "url";

// "lib:url" and "url" both give "url", so elements are found whatever prefix the file uses. The
// result is a view into the given name and lives no longer than it does.
std::string_view LocalName(const char* name) {
    const std::string_view text(name);
    const std::size_t colon = text.find(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

std::string_view PrefixOf(const char* name) {
    const std::string_view text(name);
    const std::size_t colon = text.find(':');
    return colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
}

// Gives the first matching element. A null parent has no children and gives a null node, so
// lookups can be chained without checks between them.
pugi::xml_node Child(pugi::xml_node parent, std::string_view local) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child.name()) == local) return child;
    return {};
}

std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A missing flag has empty text and so reads as false; "true" and "1" are the two true forms of an
// XML Schema boolean.
bool IsTrue(pugi::xml_node flag) {
    const std::string_view value = Trimmed(flag.text().get());
    return value == "true" || value == "1";
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // tolower is undefined for negative values, hence the casts to unsigned char.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// False for a broken escape or an escaped NUL.
bool PercentDecode(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A digit cut off by the end of the text counts as -1 and fails below like any other
        // broken escape.
        const int high = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return false;
        // In "a%20b" the digits 2 and 0 give 2 * 16 + 0 = 32, a blank. The index then moves to the
        // last digit, and the loop's own step goes past it.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// "/C:" or "/C:/...": a Windows drive path written as a file URL; no folder here.
bool IsDrivePath(std::string_view path) {
    // "/C:x" is not a drive path, as a slash or the end must follow the colon. The size test comes
    // first so that path[3] exists when it is read.
    return path.size() >= 3 && path[0] == '/' && std::isalpha(static_cast<unsigned char>(path[1])) && path[2] == ':' &&
           (path.size() == 3 || path[3] == '/');
}

// The folder as compared: normalised, without trailing separators.
std::string Comparable(const fs::path& folder) {
    // Works on the text alone: the folder need not exist and symbolic links are not resolved.
    // "/data/./a/" becomes "/data/a", while the root "/" keeps its only slash.
    std::string text = folder.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// pugixml may deliver its output in several pieces, so each call appends.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

// Keeps pugixml out of the header. The nodes handed out are handles into xml and must not be used
// after the Document is replaced.
struct ShellLibrary::Document {
    pugi::xml_document xml;

    pugi::xml_node Root() const { return xml.document_element(); }

    // A name in the root's prefix, so that added elements join the root's namespace.
    std::string Qualified(std::string_view local) const {
        // Under a root "lib:libraryDescription", "url" becomes "lib:url"; under a root without
        // prefix it stays "url".
        const std::string_view prefix = PrefixOf(Root().name());
        return prefix.empty() ? std::string(local) : std::string(prefix) + ":" + std::string(local);
    }

    // The elements in file order, which defines the folder indexes. A missing list gives an empty
    // vector.
    std::vector<pugi::xml_node> Connectors() const {
        std::vector<pugi::xml_node> connectors;
        const pugi::xml_node list = Child(Root(), kConnectorList);
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element && LocalName(child.name()) == kConnector)
                connectors.push_back(child);
        return connectors;
    }

    pugi::xml_node EnsureList() {
        pugi::xml_node list = Child(Root(), kConnectorList);
        if (!list) list = Root().append_child(Qualified(kConnectorList).c_str());
        return list;
    }

    // Clearing removes the element instead of writing "false", since an absent flag already means
    // that. Setting reuses an existing element, so one that holds "0" becomes "true".
    void SetDefaultFlag(pugi::xml_node connector, bool isDefault) {
        pugi::xml_node flag = Child(connector, kDefaultSave);
        if (!isDefault) {
            if (flag) connector.remove_child(flag);
            return;
        }
        if (!flag) {
            // The schema's order: an optional description comes first.
            const pugi::xml_node description = Child(connector, kDescription);
            const std::string name = Qualified(kDefaultSave);
            flag = description ? connector.insert_child_after(name.c_str(), description)
                               : connector.prepend_child(name.c_str());
        }
        flag.text().set("true");
    }
};

ShellLibrary::ShellLibrary() : m_document(std::make_unique<Document>()) {
    pugi::xml_node declaration = m_document->xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = m_document->xml.append_child(std::string(kRoot).c_str());
    root.append_attribute("xmlns") = kLibraryNamespace;
    root.append_child(std::string(kConnectorList).c_str());
}

// These are defaulted here because unique_ptr needs the complete Document to destroy it. A
// moved-from library has no Document and needs an assignment or a load before other use.
ShellLibrary::~ShellLibrary() = default;
ShellLibrary::ShellLibrary(ShellLibrary&&) noexcept = default;
ShellLibrary& ShellLibrary::operator=(ShellLibrary&&) noexcept = default;

ShellLibraryStatus ShellLibrary::Load(const fs::path& file) {
    std::error_code error;
    // Folders and devices are turned away before anything is opened, and the size is checked
    // before memory is taken for it.
    const bool regular = fs::is_regular_file(file, error);
    const std::uintmax_t size = regular ? fs::file_size(file, error) : 0;
    std::string bytes;
    if (regular && !error && size <= kMaxFileSize) {
        std::ifstream in(file, std::ios::binary);
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A file that shrank after its size was taken gives a short read, which counts as an error
        // instead of leaving zero bytes at the end.
        if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) error = std::make_error_code(std::errc::io_error);
    }
    if (!regular || error || size > kMaxFileSize) {
        // The previous contents are dropped too, so a failed load cannot leave an older library
        // behind.
        m_document = std::make_unique<Document>();
        m_status = ShellLibraryStatus::Unreadable;
        m_errorOffset = 0;
        return m_status;
    }
    return LoadFromText(bytes);
}

ShellLibraryStatus ShellLibrary::LoadFromText(std::string_view xml) {
    // Parsing goes into a separate document, which becomes the object's own only once it is
    // accepted.
    auto document = std::make_unique<Document>();
    // By default pugixml drops the declaration, comments, processing instructions and doctype, and
    // they would then be missing from the saved file.
    const unsigned int options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    const pugi::xml_parse_result result = document->xml.load_buffer(xml.data(), xml.size(), options);
    m_errorOffset = 0;
    int roots = 0;
    for (pugi::xml_node node = document->xml.first_child(); node; node = node.next_sibling())
        roots += node.type() == pugi::node_element ? 1 : 0;
    if (!result || roots != 1) {
        // pugixml takes a fragment of several elements; a document has one.
        m_errorOffset = result ? xml.size() : static_cast<std::size_t>(result.offset);
        m_status = ShellLibraryStatus::Malformed;
    } else {
        const pugi::xml_node root = document->Root();
        const std::string_view prefix = PrefixOf(root.name());
        // The root's own prefix selects the declaration to check: "lib:libraryDescription" needs
        // xmlns:lib, an unprefixed root xmlns.
        const std::string namespaceAttribute = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
        const pugi::xml_attribute space = root.attribute(namespaceAttribute.c_str());
        // A root that declares no namespace is accepted by its name alone; a different namespace
        // makes it foreign.
        const bool foreign = LocalName(root.name()) != kRoot || (space && std::string_view(space.value()) != kLibraryNamespace);
        m_status = foreign ? ShellLibraryStatus::Foreign : ShellLibraryStatus::Ok;
    }
    if (m_status != ShellLibraryStatus::Ok) {
        m_document = std::make_unique<Document>();
        return m_status;
    }
    // The text is written back as UTF-8, whatever the file was read as.
    const pugi::xml_node first = document->xml.first_child();
    if (first.type() == pugi::node_declaration && first.attribute("encoding"))
        first.attribute("encoding").set_value("UTF-8");
    m_document = std::move(document);
    return m_status;
}

ShellLibraryStatus ShellLibrary::Save(const fs::path& file) const {
    // Refusing before the write is what keeps a file that failed to load from being replaced by an
    // empty description.
    if (m_status != ShellLibraryStatus::Ok) return m_status;
    return WriteFileAtomically(file, ToText()) ? ShellLibraryStatus::Ok : ShellLibraryStatus::WriteFailed;
}

std::string ShellLibrary::ToText() const {
    if (m_status != ShellLibraryStatus::Ok) return {};
    StringWriter writer;
    // Layout blanks between elements are not kept by the parser, so the text is indented afresh.
    m_document->xml.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::vector<ShellLibraryFolder> ShellLibrary::GetFolders() const {
    std::vector<ShellLibraryFolder> folders;
    if (m_status != ShellLibraryStatus::Ok) return folders;
    // Each connector gives an entry, even one that names no local folder. Leaving such entries out
    // would shift the indexes that the editing methods expect.
    for (const pugi::xml_node connector : m_document->Connectors()) {
        ShellLibraryFolder folder;
        folder.location = std::string(Trimmed(Child(Child(connector, kSimpleLocation), kUrl).text().get()));
        folder.path = LocationToFolder(folder.location);
        folder.isDefaultSave = IsTrue(Child(connector, kDefaultSave));
        folders.push_back(std::move(folder));
    }
    return folders;
}

std::size_t ShellLibrary::FindFolder(const fs::path& folder) const {
    const std::string wanted = Comparable(folder);
    const std::vector<ShellLibraryFolder> folders = GetFolders();
    // Entries with an empty path are passed over, so an empty argument matches nothing.
    for (std::size_t i = 0; i < folders.size(); ++i)
        if (!folders[i].path.empty() && Comparable(folders[i].path) == wanted) return i;
    return npos;
}

bool ShellLibrary::AddFolder(const fs::path& folder) {
    // FindFolder compares normalised paths, so "/data/a/" is refused when "/data/a" is present.
    if (m_status != ShellLibraryStatus::Ok || !folder.is_absolute() || FindFolder(folder) != npos) return false;
    Document& document = *m_document;
    // The new connector goes to the end, which leaves the existing indexes valid. It carries no
    // default flag.
    pugi::xml_node connector = document.EnsureList().append_child(document.Qualified(kConnector).c_str());
    pugi::xml_node location = connector.append_child(document.Qualified(kSimpleLocation).c_str());
    location.append_child(document.Qualified(kUrl).c_str()).text().set(FolderToFileUrl(Comparable(folder)).c_str());
    return true;
}

bool ShellLibrary::RemoveFolderAt(std::size_t index) {
    if (m_status != ShellLibraryStatus::Ok) return false;
    std::vector<pugi::xml_node> connectors = m_document->Connectors();
    if (index >= connectors.size()) return false;
    const bool wasDefault = IsTrue(Child(connectors[index], kDefaultSave));
    connectors[index].parent().remove_child(connectors[index]);
    // The vector still counts the removed connector, so more than one means that a folder remains.
    // With three folders and the first one removed as default, the former second is now at index 0
    // and takes the flag.
    if (wasDefault && connectors.size() > 1) SetDefaultSaveFolderAt(0);
    return true;
}

bool ShellLibrary::SetDefaultSaveFolderAt(std::size_t index) {
    if (m_status != ShellLibraryStatus::Ok) return false;
    const std::vector<pugi::xml_node> connectors = m_document->Connectors();
    if (index >= connectors.size()) return false;
    // Visiting all connectors leaves exactly one flag even when the file came with several. The
    // range check above keeps a bad index from clearing them.
    for (std::size_t i = 0; i < connectors.size(); ++i) m_document->SetDefaultFlag(connectors[i], i == index);
    return true;
}

std::string FolderToFileUrl(const fs::path& folder) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : folder.string()) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Bytes are encoded one by one: a blank (0x20) gives "%20", and the UTF-8 bytes C3 A9 give
        // "%C3%A9". The percent sign is encoded as well, so decoding restores the same path.
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += hex[byte >> 4];
            url += hex[byte & 0x0F];
        }
    }
    return url;
}

fs::path LocationToFolder(std::string_view location) {
    location = Trimmed(location);
    if (StartsWithNoCase(location, "file:")) {
        std::string_view rest = location.substr(5);
        if (rest.substr(0, 2) == "//") {
            rest.remove_prefix(2);
            const std::size_t slash = rest.find('/');
            if (slash == std::string_view::npos) return {};
            const std::string_view host = rest.substr(0, slash);
            // The length test is needed because the prefix test alone would also accept a host
            // such as "localhost2".
            const bool local = host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
            if (!local) return {};
            rest.remove_prefix(slash);
        }
        std::string path;
        // The drive test looks at the decoded path, so "/C%3A/x" is turned away like "/C:/x".
        if (rest.empty() || rest[0] != '/' || !PercentDecode(rest, path) || IsDrivePath(path)) return {};
        return fs::path(path);
    }
    // A plain path is taken literally: "%20" in it stays three characters.
    if (!location.empty() && location[0] == '/') return fs::path(std::string(location));
    return {};
}

}  // namespace platform

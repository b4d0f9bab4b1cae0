#include "app/mainframe/UserMenu.h"

#include <QAction>
#include <QMenu>
#include <fstream>
#include <string>

#include "core/gui/QtText.h"
#include "platform/TextCodec.h"
#include "platform/gui/MenuBuilder.h"

namespace {

SUserMenuLine ParseLine(const std::filesystem::path& folder, const std::string& bytes, bool& keep)
{
    CStr text(platform::DecodeWindows1252(bytes));
    text.Trim();
    SUserMenuLine line;
    keep = true;
    const int comma = text.Find(u',');
    if (comma >= 0) {
        line.kind = SUserMenuLine::kTool;
        line.caption = text.Left(comma);
        line.caption.Trim();
        CStr path = text.Mid(comma + 1, text.GetLength() - comma - 1);
        path.Trim();
        const std::filesystem::path file = ResolveUserToolPath(folder, path);
        std::error_code error;
        keep = !path.IsEmpty() && std::filesystem::is_regular_file(file, error);
        line.file = CFileSpec(CStr::FromUtf8(file.string()));
    } else if (text.IsEmpty()) {
        line.kind = SUserMenuLine::kEndSubmenu;
    } else {
        line.caption = text;
    }
    return line;
}

}  // namespace

std::filesystem::path ResolveUserToolPath(const std::filesystem::path& folder, const CStr& path)
{
    CStr relative = path;
    relative.ReplaceAll(u'\\', u'/');
    // Always within reach of the folder: a leading separator does not make the path absolute.
    std::string text = relative.ToUtf8();
    text.erase(0, text.find_first_not_of('/'));
    return folder / text;
}

SUserMenuFile ReadUserMenuFile(const std::filesystem::path& file)
{
    SUserMenuFile menu;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return menu;
    menu.read = true;
    const std::filesystem::path folder = file.parent_path();
    std::string bytes;
    int number = 0;
    while (std::getline(in, bytes)) {
        ++number;
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.pop_back();
        if (bytes.size() > kMaxUserMenuLine) {
            menu.tooLongLine = number;
            break;
        }
        // A zero byte ends a line as it ends the text read from it.
        if (const auto zero = bytes.find('\0'); zero != std::string::npos)
            bytes.resize(zero);
        if (bytes.empty() || bytes.front() == '#')
            continue;
        bool keep = false;
        SUserMenuLine line = ParseLine(folder, bytes, keep);
        if (keep)
            menu.lines.push_back(std::move(line));
    }
    if (in.bad())
        menu.read = false;
    return menu;
}

void InsertUserMenu(QMenu* host, const SUserMenuFile& menu, unsigned firstId, std::vector<CFileSpec>& entries)
{
    if (!host || !menu.read)
        return;
    // Everything goes in front of the host's last item.
    auto before = [host] {
        const QList<QAction*> actions = host->actions();
        return actions.isEmpty() ? nullptr : actions.back();
    };
    host->insertSeparator(before());
    QMenu* submenu = nullptr;
    for (const SUserMenuLine& line : menu.lines) {
        switch (line.kind) {
        case SUserMenuLine::kTool: {
            auto* action = new QAction(ToQString(line.caption), host);
            platform::SetCommandId(action, firstId + static_cast<unsigned>(entries.size()));
            entries.push_back(line.file);
            if (submenu)
                submenu->addAction(action);
            else
                host->insertAction(before(), action);
            break;
        }
        case SUserMenuLine::kHeading:
            submenu = new QMenu(ToQString(line.caption), host);
            host->insertMenu(before(), submenu);
            break;
        case SUserMenuLine::kEndSubmenu:
            submenu = nullptr;
            break;
        }
    }
    host->insertSeparator(before());
}

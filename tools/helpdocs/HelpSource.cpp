/*
 * Assembles the help as one Markdown text by working on lines rather than on a full Markdown
 * parse. The README is split at its level-two headings, developer sections are dropped, and
 * feature pages are moved down one heading level so that both kinds of chapter rank alike under
 * one title. Links and picture paths are rewritten along the way, and the contents are built from
 * the finished chapters. LinkedPages supplies the page order beforehand; ImagesOf is meant for the
 * finished text, whose picture paths are already shortened.
 */
#include "tools/helpdocs/HelpSource.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>

namespace helpdocs {
namespace {

// Drops the CR of CR LF endings, so later tests see bare lines and the joined text has LF only. A
// final line break adds no empty line.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Recognised only at the very start of a line. Callers flip a flag at each fence, so either marker
// closes a block opened by the other.
bool IsFence(const std::string& line)
{
    return line.rfind("```", 0) == 0 || line.rfind("~~~", 0) == 0;
}

// The heading's level (number of leading '#' followed by a blank), 0 for other lines.
int HeadingLevel(const std::string& line)
{
    std::size_t n = 0;
    while (n < line.size() && line[n] == '#')
        ++n;
    // The blank is required: "#include" or a bare "##" is not a heading.
    return n > 0 && n < line.size() && line[n] == ' ' ? static_cast<int>(n) : 0;
}

std::string HeadingText(const std::string& line)
{
    const int level = HeadingLevel(line);
    return level == 0 ? std::string() : line.substr(static_cast<std::size_t>(level) + 1);
}

// Links to other documentation files ("x.md", "../y", "docs/...") keep their text; web
// addresses and pictures stay.
std::string PlainDocumentLinks(const std::string& line)
{
    // Group 1 is the "!" of a picture, group 2 the label and group 3 the target.
    static const std::regex link(R"((!?)\[([^\]]*)\]\(([^)]*)\))");
    std::string out;
    auto begin = std::sregex_iterator(line.begin(), line.end(), link);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out += line.substr(last, static_cast<std::size_t>(m.position()) - last);
        const std::string target = m[3].str();
        // Whatever is neither a web nor a mail address loses its target, including a link to a
        // place on the same page.
        const bool web = target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0;
        if (m[1].length() > 0) {
            // Cuts off "docs/", so "docs/images/a.png" becomes "images/a.png", the form ImagesOf
            // looks for. Other picture paths stay as they are.
            std::string picture = target;
            if (picture.rfind("docs/images/", 0) == 0)
                picture = picture.substr(5);
            out += "![" + m[2].str() + "](" + picture + ")";
        } else if (web) {
            out += m.str();
        } else {
            out += m[2].str();
        }
        last = static_cast<std::size_t>(m.position() + m.length());
    }
    return out + line.substr(last);
}

// Splits the text into the part before the first level-two heading and the level-two
// sections (each from its heading line), outside fenced code.
void Split(const std::string& text, std::vector<std::string>& head, std::vector<std::vector<std::string>>& sections)
{
    // Tracks code blocks, in which a line such as "## step" is a comment of the sample and must
    // not open a section.
    bool fenced = false;
    for (const std::string& line : LinesOf(text)) {
        if (IsFence(line))
            fenced = !fenced;
        // Deeper headings stay inside the current section. A section is created just before its
        // heading is added, so it is never empty and callers may use front().
        if (!fenced && HeadingLevel(line) == 2)
            sections.emplace_back();
        (sections.empty() ? head : sections.back()).push_back(line);
    }
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// Paragraphs (blank-line separated) of the lines.
std::vector<std::vector<std::string>> Paragraphs(const std::vector<std::string>& lines)
{
    // Starts with one empty paragraph so that back() is valid. Runs of blank lines add no further
    // ones, and an unused last one is removed at the end.
    std::vector<std::vector<std::string>> paragraphs(1);
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \t") == std::string::npos) {
            if (!paragraphs.back().empty())
                paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(line);
        }
    }
    if (paragraphs.back().empty())
        paragraphs.pop_back();
    return paragraphs;
}

// Compares the exact text, so a developer section that is renamed in the README would appear in
// the help unless this list follows.
bool IsDeveloperSection(const std::string& heading)
{
    return heading == "Build and run" || heading == "For developers";
}

// The page's lines with every heading one level lower and document links made plain.
std::vector<std::string> Demoted(const std::string& text)
{
    std::vector<std::string> lines;
    // Lines inside a code block are copied untouched. Outside, "# Reports" becomes "## Reports",
    // the level the contents search for.
    bool fenced = false;
    for (const std::string& line : LinesOf(text)) {
        if (IsFence(line))
            fenced = !fenced;
        if (fenced)
            lines.push_back(line);
        else
            lines.push_back(HeadingLevel(line) > 0 ? "#" + PlainDocumentLinks(line) : PlainDocumentLinks(line));
    }
    return lines;
}

}  // namespace

std::vector<std::string> LinkedPages(const std::string& index)
{
    // Takes plain file names only: a target with a folder or with a "#place" after ".md" does not
    // match.
    static const std::regex link(R"(\]\(([A-Za-z0-9_-]+\.md)\))");
    std::vector<std::string> pages;
    for (auto it = std::sregex_iterator(index.begin(), index.end(), link); it != std::sregex_iterator(); ++it) {
        const std::string page = (*it)[1].str();
        if (std::find(pages.begin(), pages.end(), page) == pages.end())
            pages.push_back(page);
    }
    return pages;
}

// Sections keep their links as written; only HelpMarkdown makes them plain.
std::vector<std::string> UserSections(const std::string& readme)
{
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> sections;
    Split(readme, head, sections);
    std::vector<std::string> kept;
    for (const std::vector<std::string>& section : sections)
        if (!IsDeveloperSection(HeadingText(section.front())))
            kept.push_back(Joined(section));
    return kept;
}

std::string HelpMarkdown(const std::string& readme, const std::vector<SHelpPage>& pages)
{
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> sections;
    Split(readme, head, sections);

    std::string title = "Help";
    std::vector<std::string> introduction;
    for (const std::string& line : head) {
        // The first level-one heading becomes the title, "# Name" giving "Name Help". The default
        // "Help" marks that none has been found yet; later ones go to the introduction.
        if (HeadingLevel(line) == 1 && title == "Help")
            title = HeadingText(line) + " Help";
        else
            introduction.push_back(line);
    }
    std::string out = "# " + title + "\n\n";
    // Notes on how the repository's tools make the pictures are for developers.
    for (const std::vector<std::string>& paragraph : Paragraphs(introduction)) {
        const std::string text = Joined(paragraph);
        // One mention of "tools/" drops the whole paragraph, so user text must not share a
        // paragraph with such a note.
        if (text.find("tools/") != std::string::npos)
            continue;
        for (const std::string& line : paragraph)
            out += PlainDocumentLinks(line) + "\n";
        out += "\n";
    }

    std::vector<std::vector<std::string>> chapters;
    for (const std::vector<std::string>& section : sections)
        if (!IsDeveloperSection(HeadingText(section.front()))) {
            std::vector<std::string> lines;
            for (const std::string& line : section)
                lines.push_back(PlainDocumentLinks(line));
            chapters.push_back(std::move(lines));
        }
    for (const SHelpPage& page : pages)
        chapters.push_back(Demoted(page.text));

    out += "## Contents\n\n";
    for (const std::vector<std::string>& chapter : chapters)
        for (const std::string& line : chapter)
            if (HeadingLevel(line) == 2) {
                // Only a chapter's first level-two heading is listed; a chapter without one is
                // still printed below but has no entry here.
                out += "- [" + HeadingText(line) + "](#" + HeadingAnchor(HeadingText(line)) + ")\n";
                break;
            }
    for (const std::vector<std::string>& chapter : chapters)
        out += "\n" + Joined(chapter);
    return out;
}

std::string HeadingAnchor(const std::string& heading)
{
    std::string anchor;
    bool gap = false;
    for (const char c : heading) {
        // std::isalnum is undefined for negative values, which a plain char may hold for bytes
        // outside ASCII.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0) {
            // The '-' is written only when another letter or digit follows, so none stands at
            // either end: "Files & folders!" gives "files-folders".
            if (gap && !anchor.empty())
                anchor += '-';
            anchor += static_cast<char>(std::tolower(u));
            gap = false;
        } else {
            gap = true;
        }
    }
    return anchor;
}

std::vector<std::string> ImagesOf(const std::string& markdown)
{
    // Matches only paths that begin with "images/", so the README's own "docs/images/" pictures
    // are found only after HelpMarkdown has rewritten them.
    static const std::regex picture(R"(!\[[^\]]*\]\((images/[^)\s]+)\))");
    std::vector<std::string> images;
    for (auto it = std::sregex_iterator(markdown.begin(), markdown.end(), picture); it != std::sregex_iterator();
         ++it) {
        const std::string path = (*it)[1].str();
        if (std::find(images.begin(), images.end(), path) == images.end())
            images.push_back(path);
    }
    return images;
}

}  // namespace helpdocs

// The program's help: how it is put together from the README and the feature pages, and
// the files the build wrote beside the program, which the Help menu opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EnvironmentPath.h"
#include "tools/helpdocs/HelpSource.h"

namespace VESTRA_TEST_FILE {

using namespace helpdocs;

namespace {

// One small README with the cases the help has to treat differently: a paragraph about tools that
// must vanish from the introduction, a picture under docs/, a local and a web link, a "## " line
// inside a code fence, and two sections that are not for users.
const char* const kReadme =
    "# Vestra 4850\n"
    "\n"
    "The desktop program of the analyser.\n"
    "\n"
    "![A sample window](docs/images/sample.png)\n"
    "\n"
    "The pictures are made by `tools/screenshots` (below).\n"
    "\n"
    "## Build and run\n"
    "\n"
    "    make run\n"
    "\n"
    "## A short tour\n"
    "\n"
    "1. **Start.** See [the features](docs/features/README.md) and [the site](https://example.org/).\n"
    "\n"
    "```\n"
    "## not a heading\n"
    "```\n"
    "\n"
    "## Files you meet\n"
    "\n"
    "| Files | What |\n"
    "|---|---|\n"
    "\n"
    "## For developers\n"
    "\n"
    "- [docs/ARCHITECTURE.md](docs/ARCHITECTURE.md)\n";

// The comparison is exact, blank lines included: each README section keeps its own trailing blank
// line and gets another after it. Picture paths lose their docs/ prefix, the local link shrinks to
// its text, and the web link stays whole.
const char* const kExpectedHelp =
    "# Vestra 4850 Help\n"
    "\n"
    "The desktop program of the analyser.\n"
    "\n"
    "![A sample window](images/sample.png)\n"
    "\n"
    "## Contents\n"
    "\n"
    "- [A short tour](#a-short-tour)\n"
    "- [Files you meet](#files-you-meet)\n"
    "- [Reports](#reports)\n"
    "\n"
    "## A short tour\n"
    "\n"
    "1. **Start.** See the features and [the site](https://example.org/).\n"
    "\n"
    "```\n"
    "## not a heading\n"
    "```\n"
    "\n"
    "\n"
    "## Files you meet\n"
    "\n"
    "| Files | What |\n"
    "|---|---|\n"
    "\n"
    "\n"
    "## Reports\n"
    "\n"
    "- Types, see program.md and Program.\n"
    "### Exports\n";

// A file that cannot be opened gives an empty string, not an error, so callers check the content
// before relying on it.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What one of poppler's tools reads from the PDF (pdftotext: its text; pdfimages -list:
// a table of its pictures).
std::string PdfRead(const std::string& tool, const std::filesystem::path& path)
{
    // pdftotext writes to standard output only when given "-" as its output file, whereas
    // pdfimages -list prints there by itself. The test is on the whole string, so the tool must be
    // passed exactly as "pdftotext -q" to get the dash.
    const std::string command = tool + " '" + path.string() + "' " + (tool == "pdftotext -q" ? "-" : "") + " 2>/dev/null";
    // pclose is the deleter, so the pipe is closed on every way out; a null pipe from a failed
    // popen is not passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    if (!pipe)
        return text;
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop. The buffer has no terminator,
    // so the count goes along with it.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    return text;
}

}  // namespace

TEST(HelpSource, UserSectionsLeaveTheDevelopersOnesOut)
{
    // Only each section's first line is kept. The fenced "## not a heading" must not appear as a
    // section of its own.
    std::vector<std::string> headings;
    for (const std::string& section : UserSections(kReadme))
        headings.push_back(section.substr(0, section.find('\n')));
    EXPECT_EQ(headings, (std::vector<std::string>{"## A short tour", "## Files you meet"}));
}

TEST(HelpSource, HelpTextIsTheIntroductionContentsUserSectionsAndPages)
{
    // The page's own links to other pages keep their text; its headings go one level down.
    const std::vector<SHelpPage> pages{{"reports.md", "# Reports\n\n- Types, see program.md and [Program](program.md).\n## Exports\n"}};
    // The page follows the README's sections, and its "# Reports" title also supplies the last
    // entry of the contents.
    EXPECT_EQ(HelpMarkdown(kReadme, pages), kExpectedHelp);
}

TEST(HelpSource, IndexLinksImagesAndAnchors)
{
    // Pages come in the order of their first link, each once: the second program.md is dropped,
    // and so is the link that leads out of the folder.
    EXPECT_EQ(LinkedPages("- [program.md](program.md): start\n- [a](../ARCHITECTURE.md) [r](reports.md) [p](program.md)\n"),
              (std::vector<std::string>{"program.md", "reports.md"}));
    // Pictures follow the same rule, and one with a web address is left out because there is no
    // local file to copy.
    EXPECT_EQ(ImagesOf("![a](images/a.png) ![b](images/b.png) ![a again](images/a.png) ![w](https://x/y.png)"),
              (std::vector<std::string>{"images/a.png", "images/b.png"}));
    // The pairs cover lower case, spaces turned into hyphens, outer blanks trimmed and brackets
    // dropped: "  Scripts (Python) " becomes "scripts-python".
    const std::pair<const char*, const char*> anchors[] = {
        {"A short tour", "a-short-tour"}, {"What it does not do", "what-it-does-not-do"},
        {"Files you meet", "files-you-meet"}, {"  Scripts (Python) ", "scripts-python"}, {"SPC", "spc"}};
    for (const auto& [heading, anchor] : anchors)
        EXPECT_EQ(HeadingAnchor(heading), anchor) << heading;
}

// The files the build wrote: Help > Help Topics opens the PDF, Help > Manual and F1 the
// page; both hold the README's tour and every chapter, and the page's pictures lie beside it.
TEST(ShippedHelp, HelpFileAndManualHoldTheTourAndEveryChapter)
{
    const std::filesystem::path program = PathFromEnvironment("VESTRA_PROGRAM_DIR");
    const std::string readme = ReadFile(PathFromEnvironment("VESTRA_SOURCE_DIR") / "README.md");
    const std::string manual = ReadFile(program / "manual" / "index.htm");
    const std::string pdf = ReadFile(program / "vestra-help.pdf");
    ASSERT_FALSE(manual.empty());
    // A PDF begins with this signature; a missing file reads as an empty string and fails here
    // too.
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    const std::string pdfText = PdfRead("pdftotext -q", program / "vestra-help.pdf");
    ASSERT_FALSE(pdfText.empty()) << "pdftotext read nothing";

    std::vector<std::string> chapters;
    // Cuts off "## " and the rest of the section: in "## A short tour\n" the newline is at 15, so
    // 12 characters are taken from position 3.
    for (const std::string& section : UserSections(readme))
        chapters.push_back(section.substr(3, section.find('\n') - 3));
    ASSERT_FALSE(chapters.empty());
    std::string tour;
    // Takes the first heading containing "tour" in lower case; this guards against a README whose
    // tour was renamed or left out of the user sections.
    for (const std::string& chapter : chapters)
        if (tour.empty() && chapter.find("tour") != std::string::npos)
            tour = chapter;
    ASSERT_FALSE(tour.empty()) << "the README has no tour";
    // This heading comes from a feature page, so finding it shows that the pages went in as well
    // as the README.
    chapters.push_back("Scripts");  // docs/features/scripting.md
    for (const std::string& chapter : chapters) {
        EXPECT_NE(manual.find(chapter), std::string::npos) << chapter;
        EXPECT_NE(pdfText.find(chapter), std::string::npos) << chapter;
        // The contents link to these anchors, so a heading without its name attribute would leave
        // a dead link; for the tour it is name="a-short-tour".
        EXPECT_NE(manual.find("name=\"" + HeadingAnchor(chapter) + "\""), std::string::npos) << chapter;
    }
    EXPECT_NE(pdfText.find("Help"), std::string::npos);

    static const std::regex picture(R"re(src="(images/[^"]+)")re");
    int pictures = 0;
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), picture); it != std::sregex_iterator(); ++it) {
        ++pictures;
        EXPECT_TRUE(std::filesystem::is_regular_file(program / "manual" / (*it)[1].str())) << (*it)[1].str();
    }
    // The left side counts every picture tag, the right side each distinct picture of the README
    // alone. They agree as long as no picture is shown twice and the feature pages bring none.
    EXPECT_EQ(pictures, static_cast<int>(ImagesOf(HelpMarkdown(readme, {})).size()));
    // The PDF shows the same pictures (pdfimages lists two heading lines, then one per picture).
    const std::string list = PdfRead("pdfimages -list", program / "vestra-help.pdf");
    // Three pictures give five lines, and 5 - 2 = 3. If the tool prints nothing the result is -2,
    // which can never equal a count of pictures.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n') - 2, pictures) << list;
}

}  // namespace VESTRA_TEST_FILE

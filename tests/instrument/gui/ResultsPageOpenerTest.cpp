// The results page of an upload reaches the desktop as a web address; a desktop that
// refuses it shows warning 3156. A recording opener stands in for the desktop.
#include <QUrl>

#include <gtest/gtest.h>

#include "instrument/gui/ResultsPageOpener.h"
#include "instrument/web/ResultsPage.h"
#include "platform/gui/ShellOpen.h"
#include "tests/sample/base/SampleBaseTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

// Notes each address and counts program starts; the opens flag chooses whether the desktop accepts
// or refuses.
class RecordingOpener : public platform::IShellOpener {
public:
    bool OpenWithDefaultProgram(const QUrl& url) override
    {
        // The address is recorded before the answer is given, so a refused one counts too: the
        // list grows to 2 in the last step although opens is false.
        opened.push_back(url.toString().toStdString());
        return opens;
    }
    bool StartProgram(const QString&, const QStringList&, const QString&) override
    {
        ++started;
        return true;
    }

    std::vector<std::string> opened;
    int started = 0;
    bool opens = true;
};

TEST(ResultsPageOpener, TheDesktopGetsTheWebAddress)
{
    RecordingOpener desktop;
    platform::SetShellOpener(&desktop);
    InstallResultsPageOpener();
    sample_base_test::CMessageCatcher messages;

    instrument::web::OpenResultsPage("https://results.example/s/7?x=1");
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"https://results.example/s/7?x=1"});
    EXPECT_TRUE(messages.shown->empty());

    // A file address must not get as far as the desktop: the list stays at 1, no program is
    // started, and the warning appears.
    instrument::web::OpenResultsPage("file:///bin/sh");
    EXPECT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.started, 0);
    EXPECT_TRUE(messages.Saw("The results page could not be opened."));

    // Without this the next check could be met by the message left from the file address.
    messages.shown->clear();
    desktop.opens = false;
    instrument::web::OpenResultsPage("http://results.example/");
    EXPECT_EQ(desktop.opened.size(), 2u);
    EXPECT_TRUE(messages.Saw("The results page could not be opened."));

    // Both settings outlive the test, and the desktop is a local object, so its pointer must be
    // taken out before it goes.
    instrument::web::SetResultsPageOpener({});
    platform::SetShellOpener(nullptr);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

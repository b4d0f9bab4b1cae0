#include "platform/gui/DialogFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform {

bool InstallDialogFonts() {
    // The regular face only: the bold face beside it sets a "/" (and "I", "|") as wide as
    // a letter, so that every bold text (the status views' heavy face) showed a
    // gap after each "/". Bold Tahoma is the regular face emboldened, on its own spacing.
    const int tahoma = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const QStringList faces{QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")};
    for (const char* name : {"MS Shell Dlg 2", "MS Shell Dlg", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(name), faces);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    return tahoma >= 0;
}

QFont DialogFont() {
    QFont font(QStringLiteral("MS Shell Dlg 2"));
    font.setPointSize(8);
    return font;
}

}  // namespace platform

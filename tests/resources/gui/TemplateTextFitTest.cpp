// Every text a dialog template places must be readable at the program's font: a label,
// check box, radio button or group box whose rectangle (dialog units turned into pixels
// with the template font's base units, as the windows are built) is narrower than its text
// shows the user a clipped word. Measured here rather than by eye, over every template of
// the resource module; and no template shows the same field label twice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gui/DialogFonts.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Mnemonics.h"
#include "resources/ResourceModule.h"
#include "resources/ResourceTables.h"
#include "resources/StyleFlags.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace res::style;

enum class TextKind { None, Label, CheckBox, Radio, GroupBox };

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsClass(const res::DialogControl& control, std::string_view name) {
    return QString::fromLatin1(control.className.data(), static_cast<qsizetype>(control.className.size()))
               .compare(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                        Qt::CaseInsensitive) == 0;
}

TextKind KindOf(const res::DialogControl& control) {
    const std::uint32_t style = control.style.value;
    if (IsClass(control, "Static")) {
        const std::uint32_t type = style & SS_TYPEMASK;
        const bool text = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
                          type == SS_LEFTNOWORDWRAP;
        // Ellipsis statics shorten their text on purpose.
        return text && (style & SS_WORDELLIPSIS) == 0 ? TextKind::Label : TextKind::None;
    }
    if (!IsClass(control, "Button") || (style & (BS_ICON | BS_BITMAP))) return TextKind::None;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return TextKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return TextKind::Radio;
    case BS_GROUPBOX: return TextKind::GroupBox;
    default: return TextKind::None;
    }
}

bool Wraps(TextKind kind, std::uint32_t style) {
    if (kind == TextKind::Label) {
        const std::uint32_t type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    }
    return (kind == TextKind::CheckBox || kind == TextKind::Radio) && (style & BS_MULTILINE);
}

// The text as the control shows it: mnemonic markers gone unless the static shows them.
QString ShownText(const res::DialogControl& control, TextKind kind) {
    const QString text = ToQString(control.text);
    if (kind == TextKind::Label && (control.style.value & SS_NOPREFIX)) return text;
    return platform::WithoutMnemonics(text);
}

// The room the control's decoration takes beside its text, in pixels, in the program's style.
int DecorationWidth(TextKind kind, const QFont& font) {
    switch (kind) {
    case TextKind::CheckBox: {
        QCheckBox box;
        box.setFont(font);
        return box.sizeHint().width();
    }
    case TextKind::Radio: {
        QRadioButton button;
        button.setFont(font);
        return button.sizeHint().width();
    }
    case TextKind::GroupBox: {
        QGroupBox box;
        box.setFont(font);
        box.setTitle(QStringLiteral("x"));
        return box.minimumSizeHint().width() - QFontMetrics(font).horizontalAdvance(QStringLiteral("x"));
    }
    default: return 0;
    }
}

struct Misfit {
    unsigned dialog;
    int control;
    std::string text;
    int widthPx;
    int neededPx;
    int lines;
    int linesRoom;
    int lineWidthPx;  // the whole text on one line
};

// Whether the text fits the control's rectangle; fills the misfit when it does not.
bool Fits(const res::DialogTemplate& dialog, const res::DialogControl& control, Misfit& misfit) {
    const TextKind kind = KindOf(control);
    const QString text = ShownText(control, kind);
    if (kind == TextKind::None || text.trimmed().isEmpty()) return true;

    const QFont font = platform::TemplateFont(dialog.font);
    const platform::DialogBaseUnits units = platform::DialogBaseUnits::OfFont(font);
    const QFontMetrics metrics(font);
    const QRect rect = units.ToPixels(control.rect);
    const int room = rect.width() - DecorationWidth(kind, font);

    int needed = 0;
    int lines = 1;
    int linesRoom = 1;
    if (Wraps(kind, control.style.value) && room > 0) {
        // A wrapping text may take as many lines as the rectangle is high (at least one).
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
        needed = wrapped.width();
        lines = (wrapped.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
        linesRoom = std::max(1, (rect.height() + 2) / metrics.lineSpacing());
    } else {
        for (const QString& line : text.split(QLatin1Char('\n'))) needed = std::max(needed, metrics.horizontalAdvance(line));
        lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        linesRoom = std::max(1, (rect.height() + 2) / metrics.lineSpacing());
    }
    if (needed <= room && lines <= linesRoom) return true;
    misfit = {dialog.id, control.id, text.toStdString(), room, needed, lines, linesRoom,
              metrics.horizontalAdvance(text)};
    return false;
}

class TemplateTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(platform::InstallDialogFonts()) << "the Tahoma-compatible face"; }
};

TEST_F(TemplateTexts, EveryTextFitsItsControlAtTheProgramsFont) {
    std::vector<Misfit> misfits;
    int measured = 0;
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        for (const res::DialogControl& control : dialog.controls) {
            Misfit misfit{};
            if (KindOf(control) != TextKind::None) ++measured;
            if (!Fits(dialog, control, misfit)) misfits.push_back(misfit);
        }
    }
    EXPECT_GT(measured, 500);  // the measure saw the templates' texts
    std::ostringstream report;
    for (const Misfit& m : misfits) {
        report << "template " << m.dialog << " control " << m.control << " \"" << m.text << "\": " << m.neededPx
               << " px in " << m.widthPx << " px, " << m.lines << " line(s) in " << m.linesRoom << " (one line: "
               << m.lineWidthPx << " px)\n";
    }
    EXPECT_TRUE(misfits.empty()) << misfits.size() << " clipped texts:\n" << report.str();
}

TEST_F(TemplateTexts, TheMeasureSeesAClippedLabel) {
    // Two labels of one template as the scripts write them: the wide one fits, the narrow
    // one wraps into a second line that an 8-unit-high static has no room for.
    const res::DialogFont font{u"MS Shell Dlg 2", 8, 400, false, 1};
    res::DialogControl wide;
    wide.kind = res::ControlKind::LText;
    wide.className = "Static";
    wide.text = u"Densit&y conversion factor:";
    wide.rect = {7, 171, 100, 8};
    res::DialogControl narrow = wide;
    narrow.rect.cx = 60;
    res::DialogControl check;
    check.kind = res::ControlKind::AutoCheckBox;
    check.className = "Button";
    check.style.value = BS_AUTOCHECKBOX;
    check.text = u"&Unrestricted evacuation";
    check.rect = {7, 7, 80, 10};
    const res::DialogControl controls[] = {wide, narrow, check};
    res::DialogTemplate dialog;
    dialog.font = font;
    dialog.controls = controls;
    Misfit misfit{};
    EXPECT_TRUE(Fits(dialog, wide, misfit));
    EXPECT_FALSE(Fits(dialog, narrow, misfit));
    EXPECT_EQ(misfit.lines, 2);
    EXPECT_EQ(misfit.linesRoom, 1);
    EXPECT_FALSE(Fits(dialog, check, misfit));
    check.rect.cx = 120;
    EXPECT_TRUE(Fits(dialog, check, misfit));
}

bool IsInputControl(const res::DialogControl& control) {
    return IsClass(control, "Edit") || IsClass(control, "ComboBox") || IsClass(control, "ListBox");
}

// A field's label: a shown static ending with a colon, followed in the template by the input
// it names.
bool IsFieldLabel(const res::DialogTemplate& dialog, std::size_t index) {
    const res::DialogControl& control = dialog.controls[index];
    return KindOf(control) == TextKind::Label && (control.style.value & WS_VISIBLE) &&
           ShownText(control, TextKind::Label).trimmed().endsWith(QLatin1Char(':')) &&
           index + 1 < dialog.controls.size() && IsInputControl(dialog.controls[index + 1]);
}

bool Overlap(const res::Rect& a, const res::Rect& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// Two fields of one template under the same label, written alike to the mnemonic, cannot be
// told apart (labels at one place are alternatives, shown one at a time).
TEST_F(TemplateTexts, NoTemplateNamesTwoFieldsAlike) {
    std::ostringstream report;
    int duplicates = 0;
    for (const res::DialogTemplate& dialog : res::detail::DialogTable()) {
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            if (!IsFieldLabel(dialog, i)) continue;
            for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
                const res::DialogControl& a = dialog.controls[i];
                const res::DialogControl& b = dialog.controls[j];
                if (!IsFieldLabel(dialog, j) || a.text != b.text || Overlap(a.rect, b.rect)) continue;
                ++duplicates;
                report << "template " << dialog.id << ": \"" << ToQString(a.text).toStdString() << "\"\n";
            }
        }
    }
    EXPECT_EQ(duplicates, 0) << report.str();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE

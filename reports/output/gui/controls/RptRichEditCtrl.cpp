#include "reports/output/gui/controls/RptRichEditCtrl.h"

#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/gui/QtText.h"
#include "platform/RtfSubset.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/RtfTextDocument.h"
#include "reports/model/items/ReportFontForms.h"
#include "resources/ResourceModule.h"
#include "ui/frames/ColorRef.h"

namespace {

constexpr double kTwipsPerPoint = 20.0;

// The masked parts of a rich-edit character format as a Qt format to merge.
QTextCharFormat ToMergeFormat(const SCharFormat& format)
{
    QTextCharFormat qt;
    if (format.mask & SCharFormat::kBold)
        qt.setFontWeight((format.effects & SCharFormat::kBold) ? QFont::Bold : QFont::Normal);
    if (format.mask & SCharFormat::kItalic)
        qt.setFontItalic((format.effects & SCharFormat::kItalic) != 0);
    if (format.mask & SCharFormat::kUnderline)
        qt.setFontUnderline((format.effects & SCharFormat::kUnderline) != 0);
    if (format.mask & SCharFormat::kStrikeOut)
        qt.setFontStrikeOut((format.effects & SCharFormat::kStrikeOut) != 0);
    if (format.mask & SCharFormat::kHeight)
        qt.setFontPointSize(format.heightTwips / kTwipsPerPoint);
    if (format.mask & SCharFormat::kFace)
        qt.setFontFamilies({ToQString(format.face)});
    if ((format.mask & SCharFormat::kColor) && !(format.effects & SCharFormat::kAutoColor))
        qt.setForeground(ToQColor(format.textColor));
    return qt;
}

// Runs an action on the whole text and gives the user's selection back afterwards.
template <class Action>
void OnWholeText(QTextEdit& edit, Action action)
{
    const QTextCursor saved = edit.textCursor();
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    edit.setTextCursor(all);
    action();
    edit.setTextCursor(saved);
}

// What the program does to the text is no change the owner hears of: showing an item must
// not turn it into an edited one.
class ProgramChange {
public:
    explicit ProgramChange(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~ProgramChange() { m_flag = m_was; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

// The whole text, without moving the user's selection there: each move of the control's
// own cursor costs a layout to keep the caret in view.
QTextCursor WholeDocument(QTextEdit& edit)
{
    QTextCursor all(edit.document());
    all.select(QTextCursor::Document);
    return all;
}

void CaretToEnd(QTextEdit& edit)
{
    QTextCursor cursor = edit.textCursor();
    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
}

}  // namespace

CRptRichEditCtrl::CRptRichEditCtrl()
{
    connect(this, &QTextEdit::textChanged, this, [this] { OnTextChanged(); });
}

CRptRichEditCtrl::~CRptRichEditCtrl() = default;

bool CRptRichEditCtrl::Create(const QRect& rect, QWidget* parent)
{
    setParent(parent);
    setGeometry(rect);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
    setWindowTitle(QStringLiteral("My Rich Edit Window"));
    QTextCharFormat initial;
    initial.setFontFamilies({QStringLiteral("Verdana")});
    initial.setFontPointSize(kDefaultHeightTwips / kTwipsPerPoint);
    {
        const ProgramChange change(m_settingText);
        setCurrentCharFormat(initial);
    }
    show();
    if (IsAutoHeight())
        FitHeight();
    return true;
}

void CRptRichEditCtrl::AlignAll(EAlign alignment)
{
    const ProgramChange change(m_settingText);
    QTextBlockFormat format;
    format.setAlignment(alignment == EAlign::Center ? Qt::AlignHCenter : alignment == EAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    WholeDocument(*this).mergeBlockFormat(format);
    CaretToEnd(*this);
}

void CRptRichEditCtrl::SetCharFormatAll(const SCharFormat& format)
{
    const ProgramChange change(m_settingText);
    const QTextCharFormat merge = ToMergeFormat(format);
    WholeDocument(*this).mergeCharFormat(merge);
    if ((format.effects & SCharFormat::kAutoColor) != 0) {
        // An automatic colour is no colour of the text's own.
        std::vector<std::pair<int, QTextCharFormat>> fragments;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                fragments.emplace_back(it.fragment().position(), it.fragment().charFormat());
        }
        for (std::size_t i = 0; i < fragments.size(); ++i) {
            const int end = i + 1 < fragments.size() ? fragments[i + 1].first : document()->characterCount() - 1;
            QTextCursor fragment(document());
            fragment.setPosition(fragments[i].first);
            fragment.setPosition(end, QTextCursor::KeepAnchor);
            QTextCharFormat current = fragments[i].second;
            current.clearForeground();
            fragment.setCharFormat(current);
        }
    }
    CaretToEnd(*this);
    QTextCharFormat typing = currentCharFormat();
    typing.merge(merge);
    if ((format.effects & SCharFormat::kAutoColor) != 0)
        typing.clearForeground();
    setCurrentCharFormat(typing);
}

void CRptRichEditCtrl::SetAutoHeight(bool on)
{
    const bool was = IsAutoHeight();
    m_flags = on ? (m_flags | kAutoHeightFlag) : (m_flags & ~kAutoHeightFlag);
    if (on && !was)
        FitHeight();
}

void CRptRichEditCtrl::SetWholeText(bool on)
{
    const bool was = IsWholeText();
    m_flags = on ? (m_flags | kWholeTextFlag) : (m_flags & ~kWholeTextFlag);
    if (on && !was) {
        const ProgramChange change(m_settingText);
        const QTextCharFormat format = textCursor().charFormat();
        OnWholeText(*this, [&] { textCursor().mergeCharFormat(format); });
    }
}

void CRptRichEditCtrl::SetAutoScroll(Qt::Orientation direction, bool on)
{
    const std::uint32_t option = direction == Qt::Horizontal ? kAutoHScroll : kAutoVScroll;
    // Switching off clears the option; flipping it would switch an option that is off on.
    m_scrollOptions = on ? (m_scrollOptions | option) : (m_scrollOptions & ~option);
    if (direction == Qt::Horizontal)
        setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

std::string CRptRichEditCtrl::GetRtf() const
{
    return platform::WriteRtf(platform::DocumentContent(*document()));
}

void CRptRichEditCtrl::SetRtf(const std::string& rtf)
{
    if (rtf.empty())
        return;
    {
        const ProgramChange change(m_settingText);
        platform::SetDocumentContent(*document(), platform::ReadRtf(rtf));
    }
    if (IsAutoHeight())
        FitHeight();
}

void CRptRichEditCtrl::SetText(const QString& text)
{
    {
        const ProgramChange change(m_settingText);
        setPlainText(text);
    }
    if (IsAutoHeight())
        FitHeight();
}

int CRptRichEditCtrl::FittedHeight() const
{
    if (document()->isEmpty())
        return 0;
    const int dpi = logicalDpiY();
    int height = 0;
    int lastInternalLeading = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int lines = layout != nullptr && layout->lineCount() > 0 ? layout->lineCount() : 1;
        for (int i = 0; i < lines; ++i) {
            QTextCursor at(block);
            if (layout != nullptr && layout->lineCount() > 0)
                at.setPosition(block.position() + layout->lineAt(i).textStart() + 1);
            const QTextCharFormat format = at.charFormat();
            QFont font = format.font();
            const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document()->defaultFont().pointSizeF();
            font.setPixelSize(std::max(1, static_cast<int>(dpi * points * kTwipsPerPoint / 1440.0)));
            const QFontMetrics metrics(font, this);
            height += metrics.height() + metrics.leading();
            lastInternalLeading = std::max(0, metrics.height() - font.pixelSize());
        }
    }
    // The document's margin lies above the first line and below the last: without it the
    // last line's descenders are cut.
    const auto margin = static_cast<int>(std::ceil(document()->documentMargin()));
    return height + lastInternalLeading + 2 * margin + 2 * frameWidth() + 2 * m_verticalOffset;
}

int CRptRichEditCtrl::FitHeight()
{
    const int height = FittedHeight();
    resize(width(), height);
    return height;
}

void CRptRichEditCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->isAutoRepeat())
            return;
        if (RunCtrlKey(event))
            return;
        // Other Ctrl keys move the caret as usual but type nothing.
        if (!event->text().isEmpty() && event->text().at(0).isPrint())
            return;
        QTextEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (IsAutoHeight())
            FitHeight();
        if (QWidget* parent = parentWidget())
            parent->setFocus(Qt::OtherFocusReason);
        verticalScrollBar()->setValue(0);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default: QTextEdit::keyPressEvent(event); return;
    }
}

bool CRptRichEditCtrl::RunCtrlKey(QKeyEvent* event)
{
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    const int key = event->key();
    std::function<void()> action;
    bool refit = false;
    switch (key) {
    case Qt::Key_C:
    case Qt::Key_Insert: action = [this] { copy(); }; break;
    case Qt::Key_B: action = [this] { ToggleBold(); }; refit = true; break;
    case Qt::Key_I: action = [this] { ToggleItalic(); }; break;
    case Qt::Key_U: action = [this] { ToggleUnderline(); }; refit = true; break;
    case Qt::Key_E: action = [this] { setAlignment(Qt::AlignHCenter); }; break;
    case Qt::Key_L: action = [this] { setAlignment(Qt::AlignLeft); }; break;
    case Qt::Key_R: action = [this] { setAlignment(Qt::AlignRight); }; break;
    case Qt::Key_F: action = [this] { ChooseFont(); }; refit = true; break;
    case Qt::Key_V: action = [this] { paste(); }; break;
    case Qt::Key_X: action = [this] { cut(); }; break;
    case Qt::Key_Z: action = [this] { if (document()->isUndoAvailable()) undo(); }; break;
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        action = [this] { ChangeHeight(kHeightStepTwips); };
        refit = true;
        break;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        action = [this] { ChangeHeight(-kHeightStepTwips); };
        refit = true;
        break;
    default: return false;
    }
    if (IsWholeText())
        OnWholeText(*this, action);
    else
        action();
    if (refit && IsAutoHeight())
        FitHeight();
    return true;
}

void CRptRichEditCtrl::ToggleBold()
{
    QTextCharFormat format;
    format.setFontWeight(textCursor().charFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    mergeCurrentCharFormat(format);
}

void CRptRichEditCtrl::ToggleItalic()
{
    QTextCharFormat format;
    format.setFontItalic(!textCursor().charFormat().fontItalic());
    mergeCurrentCharFormat(format);
}

void CRptRichEditCtrl::ToggleUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(!textCursor().charFormat().fontUnderline());
    mergeCurrentCharFormat(format);
}

void CRptRichEditCtrl::ChangeHeight(int twips)
{
    const QTextCharFormat current = textCursor().charFormat();
    const double points = current.fontPointSize() > 0 ? current.fontPointSize() : document()->defaultFont().pointSizeF();
    QTextCharFormat format;
    format.setFontPointSize(std::max(1.0, points + twips / kTwipsPerPoint));
    mergeCurrentCharFormat(format);
}

void CRptRichEditCtrl::ChooseFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, textCursor().charFormat().font(), this);
    if (ok) {
        QTextCharFormat format;
        format.setFontWeight(chosen.weight() == QFont::Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chosen.italic());
        format.setFontUnderline(chosen.underline());
        format.setFontStrikeOut(chosen.strikeOut());
        format.setFontFamilies({chosen.family()});
        format.setFontPointSize(chosen.pointSizeF());
        // mergeCurrentCharFormat takes the word at the caret when nothing is selected.
        mergeCurrentCharFormat(format);
    }
    setFocus(Qt::OtherFocusReason);
}

void CRptRichEditCtrl::OnTextChanged()
{
    if (m_settingText)
        return;
    if (IsAutoHeight())
        FitHeight();
    if (m_owner != nullptr)
        m_owner->OnRichEditTextChanged(GetRtf(), ControlId());
}

void CRptRichEditCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        ShowContextMenu(event->position().toPoint());
    QTextEdit::mousePressEvent(event);
}

void CRptRichEditCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button press shows the program's own menu.
    event->accept();
}

void CRptRichEditCtrl::ShowContextMenu(const QPoint& at)
{
    const res::MenuResource* resource = res::FindMenu(kContextMenu);
    if (resource == nullptr)
        return;
    QMenu menu(this);
    platform::BuildPopupMenu(*resource, 0, &menu);
    QAction* chosen = menu.exec(viewport()->mapToGlobal(at));
    if (chosen != nullptr && m_commandHandler != nullptr)
        m_commandHandler->OnCommand(platform::CommandIdOf(chosen), platform::CommandSource::Menu);
}

void CRptRichEditCtrl::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // The window rectangle in client coordinates starts at minus the edge.
    m_verticalOffset = viewport()->y() / 2;
    m_horizontalOffset = viewport()->x() / 2;
    if (m_owner != nullptr)
        m_owner->OnRichEditSizeChanged(width(), IsAutoHeight() ? FittedHeight() : viewport()->height(), ControlId());
}

#include "scripting/gui/UDRApprovalDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "scripting/udr/UDRApprovalAsk.h"

namespace {

constexpr unsigned int kApprovalTitleText = 34155;
constexpr unsigned int kQuestionFormat = 34156;  // sample file, script name
constexpr unsigned int kShowText = 34157;
constexpr unsigned int kHideText = 34158;
constexpr unsigned int kRunText = 34159;
constexpr unsigned int kDontRunText = 34160;

// The stored texts end their lines with CR LF; Qt's text widgets want LF alone.
QString Shown(const CStr& text)
{
    return ToQString(text).remove(QLatin1Char('\r'));
}

}  // namespace

bool AskUDRScriptApproval(const SUDRApprovalRequest& request, QWidget* owner)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(Shown(CStr(kApprovalTitleText)));
    auto* layout = new QVBoxLayout(&dialog);

    auto* question = new QLabel(
        Shown(CStr(LoadFormat(kQuestionFormat) % request.sampleFile.ToWide() % request.scriptName.ToWide())));
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    layout->addWidget(question);

    auto* script = new QPlainTextEdit(Shown(request.scriptText));
    script->setObjectName(QStringLiteral("scriptText"));
    script->setReadOnly(true);
    script->setLineWrapMode(QPlainTextEdit::NoWrap);
    script->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    script->hide();
    layout->addWidget(script, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* show = buttons->addButton(Shown(CStr(kShowText)), QDialogButtonBox::ActionRole);
    show->setObjectName(QStringLiteral("showScript"));
    show->setAutoDefault(false);
    QPushButton* run = buttons->addButton(Shown(CStr(kRunText)), QDialogButtonBox::AcceptRole);
    run->setObjectName(QStringLiteral("run"));
    run->setAutoDefault(false);
    QPushButton* dontRun = buttons->addButton(Shown(CStr(kDontRunText)), QDialogButtonBox::RejectRole);
    dontRun->setObjectName(QStringLiteral("dontRun"));
    dontRun->setDefault(true);
    layout->addWidget(buttons);

    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(show, &QPushButton::clicked, &dialog, [&dialog, script, show] {
        script->setVisible(!script->isVisible());
        show->setText(Shown(CStr(script->isVisible() ? kHideText : kShowText)));
        dialog.adjustSize();
    });
    dontRun->setFocus();

    // The report run shows the wait cursor; the question wants the pointer.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    QGuiApplication::restoreOverrideCursor();
    return chosen;
}

void InstallUDRApprovalDialog()
{
    UDRApprovalAskerHook() = [](const SUDRApprovalRequest& request) {
        CWnd* main = platform::GetMainWnd();
        return AskUDRScriptApproval(request, main != nullptr ? main->GetWidget() : nullptr);
    };
}

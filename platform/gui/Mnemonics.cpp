#include "platform/gui/Mnemonics.h"

namespace platform {

QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;  // "&&": a literal ampersand
    }
    return QChar();
}

bool HasMnemonic(const QString& text, QChar character) {
    const QChar mnemonic = MnemonicOf(text);
    return !mnemonic.isNull() && !character.isNull() && mnemonic.toUpper() == character.toUpper();
}

QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown.append(text[i]);
    }
    return shown;
}

QString MnemonicRichText(const QString& text) {
    QString html;
    bool underlined = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        bool mark = false;
        if (c == u'&' && i + 1 < text.size()) {
            ++i;
            c = text[i];
            mark = c != u'&' && !underlined;
            underlined = underlined || mark;
        }
        QString shown = c == u'\n' ? QStringLiteral("<br>") : QString(c).toHtmlEscaped();
        if (c == u'\r') shown.clear();
        html += mark ? QStringLiteral("<u>") + shown + QStringLiteral("</u>") : shown;
    }
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}

}  // namespace platform

#pragma once
// Mnemonics in control texts as Windows writes them: "&x" marks x as the mnemonic (shown
// underlined), "&&" stands for one literal ampersand.

#include <QChar>
#include <QString>

namespace platform {

// The marked character of a text; a null character when the text has none.
QChar MnemonicOf(const QString& text);

// Whether the text's mnemonic is the given character, without regard to case.
bool HasMnemonic(const QString& text, QChar character);

// The text as shown, without the markers ("&&" becomes "&").
QString WithoutMnemonics(const QString& text);

// The text as rich text for a label: escaped, the mnemonic underlined, line breaks kept.
QString MnemonicRichText(const QString& text);

}  // namespace platform

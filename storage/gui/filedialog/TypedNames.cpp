/*
 * Splits the name box text at its quote marks and sorts the pieces by position and content.
 */
#include "storage/gui/filedialog/TypedNames.h"

STypedNames ReadTypedNames(const QString& text)
{
    STypedNames typed;
    if (!text.contains(QLatin1Char('"')))
        return typed;
    typed.quoted = true;
    // Even pieces lie outside the marks, odd ones between them.
    const QStringList pieces = text.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        if (i % 2 == 0) {
            if (!piece.isEmpty())
                typed.unquoted << piece;
        } else if (piece.isEmpty()) {
            ++typed.emptyPairs;
        } else {
            // Kept untrimmed, unlike the text outside the marks: blanks inside a pair stay in the
            // name.
            typed.names << pieces[i];
        }
    }
    return typed;
}

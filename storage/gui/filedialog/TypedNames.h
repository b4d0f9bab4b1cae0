#pragma once
// The names typed in a file dialog's name box when the text holds a quote mark: every
// name between a pair of marks ("a.SMP" "b.SMP"), and what does not fit that form, so
// that the dialog refuses it by name instead of passing over it: text typed outside the
// marks (G4 abs.SMP between two quoted names: one name or two, it cannot tell) and a pair
// of marks with no name between them.

#include <QString>
#include <QStringList>

struct STypedNames {
    bool quoted = false;    // the text holds a quote mark: the names are read as below
    QStringList names;      // the names between marks, in the order typed (a last mark
                            // left open ends its name at the end of the text)
    QStringList unquoted;   // each stretch of text outside the marks, trimmed
    int emptyPairs = 0;     // pairs of marks holding nothing but blanks
};

STypedNames ReadTypedNames(const QString& text);

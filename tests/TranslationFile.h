#pragma once

#include <QList>
#include <QString>

// One message of a Qt Linguist .ts file.
struct TranslationEntry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;

    // What identifies a message to the translator lookup.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

// Reads the messages of a .ts file; an unreadable or malformed file gives an
// empty list and the reason in *error.
QList<TranslationEntry> readTranslationFile(const QString &path, QString *error);

// The placeholders a translation must keep: %1 ... (also %L1) and the HTML
// tags, sorted, so that a translation may reorder them.
QStringList placeholdersOf(const QString &text);

// The .ts file of a language number (1..19) in the source tree.
QString translationSourcePath(int languageNumber);

/*
 * Parses a Qt Linguist .ts file into one entry per message, and provides helpers to compare
 * placeholders and to find a language's .ts file. The reader carries the latest context name into
 * each message it starts, and appends the entry when that message's end tag arrives. error must
 * point to a string, because it is written on failure.
 */
#include "TranslationFile.h"

#include "LanguageTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

QList<TranslationEntry> readTranslationFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TranslationEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    TranslationEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                entries.append(entry);
            continue;
        }
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each message starts from a fresh entry with the current context, so no field carries
            // over from the previous message.
            entry = TranslationEntry();
            entry.context = context;
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type attribute, such as type="unfinished", marks the translation as not
            // finished.
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText();
        }
    }
    // A parse error discards every entry read so far.
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    return entries;
}

QStringList placeholdersOf(const QString &text)
{
    // %L1 is reduced to %1 and the list is sorted, so "<b>%2 of %1</b>" gives %1, %2, </b>, <b>.
    static const QRegularExpression pattern(QStringLiteral("%L?\\d+|<[^>]*>"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        QString token = it.next().captured();
        if (token.startsWith(QLatin1String("%L")))
            token.remove(1, 1);
        found.append(token);
    }
    found.sort();
    return found;
}

QString translationSourcePath(int languageNumber)
{
    // The table's .qm name becomes the same name with .ts, under the source tree's translations
    // folder.
    QString file = QString::fromLatin1(LanguageTable::entry(languageNumber).fileName);
    file.replace(QStringLiteral(".qm"), QStringLiteral(".ts"));
    return QStringLiteral(ZEMKO_SOURCE_DIR "/resources/translations/") + file;
}

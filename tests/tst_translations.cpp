/*
 * Checks every translation file against the program's source texts and against the bundled fonts.
 * initTestCase runs the update-translations script to extract the source texts into sources.ts
 * under the test root, reads them once into m_sources, and requires that texts from the five
 * listed contexts were found. Both data functions add one row for each LanguageTable number from 1
 * to count, named by its comboKey, and each test then reads that language's translation file and
 * collects every fault before it reports.
 */
#include "AppManager.h"
#include "LanguageTable.h"
#include "TestEnvironment.h"
#include "TranslationFile.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QProcess>
#include <QTextDocument>
#include <QTextLayout>

// Every text of the program in every language, kept complete: the source
// texts are extracted from the sources as the update script does it.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void glyphs_data();
    void glyphs();

private:
    void addLanguageRows();
    // Filled once by initTestCase and shared by every row of complete.
    QList<TranslationEntry> m_sources;
};

void TestTranslations::initTestCase()
{
    const QString extracted = QDir(zemko::testRoot()).filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral("bash"),
                  {QStringLiteral(ZEMKO_SOURCE_DIR "/scripts/update-translations.sh"), extracted});
    // Waits up to two minutes; a script that runs longer, or exits with a nonzero code, fails the
    // whole test case.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    QString error;
    m_sources = readTranslationFile(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Texts of every context the window shows must have been found.
    QStringList contexts;
    for (const TranslationEntry &entry : qAsConst(m_sources))
        contexts.append(entry.context);
    for (const char *context : {"ZemkoView", "HudView", "AboutView", "ToolHud", "SpeedDial"})
        QVERIFY2(contexts.contains(QLatin1String(context)), context);
    AppManager::instance();
}

void TestTranslations::addLanguageRows()
{
    QTest::addColumn<int>("number");
    // Language numbers start at 1 and include count itself.
    for (int number = 1; number <= LanguageTable::count; ++number)
        QTest::addRow("%s", LanguageTable::entry(number).comboKey) << number;
}

void TestTranslations::complete_data()
{
    addLanguageRows();
}

// Each file holds every source text, finished, not empty, with the source's
// placeholders and HTML tags.
void TestTranslations::complete()
{
    QFETCH(int, number);
    QString error;
    const QList<TranslationEntry> entries
        = readTranslationFile(translationSourcePath(number), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QString, TranslationEntry> byKey;
    // QHash::insert replaces an existing key, so if a file holds one text twice, the later entry
    // is the one checked.
    for (const TranslationEntry &entry : entries)
        byKey.insert(entry.key(), entry);

    QStringList faults;
    for (const TranslationEntry &source : qAsConst(m_sources)) {
        const QString where
            = source.context + QStringLiteral(" \"") + source.source + QLatin1Char('"');
        // For each source text only the first fault found is recorded: a missing entry, then an
        // unfinished or blank one, then placeholders that differ.
        const auto found = byKey.constFind(source.key());
        if (found == byKey.constEnd())
            faults.append(QStringLiteral("missing: ") + where);
        else if (!found->finished || found->translation.trimmed().isEmpty())
            faults.append(QStringLiteral("unfinished: ") + where);
        else if (placeholdersOf(found->translation) != placeholdersOf(source.source))
            faults.append(QStringLiteral("placeholders differ: ") + where);
    }
    // The message gives the total and at most the first five faults, so a long list still fits on
    // one line.
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, first: %2")
                            .arg(faults.size())
                            .arg(faults.mid(0, 5).join(QStringLiteral("; ")))));
}

void TestTranslations::glyphs_data()
{
    addLanguageRows();
}

// Every character of every translation has a glyph in the bundled fonts that
// the language's font family stands for.
void TestTranslations::glyphs()
{
    QFETCH(int, number);
    const QString family = LanguageTable::fontFamily(number);
    // The families registered as substitutes for the language's family; if none are registered,
    // the row fails before any text is checked.
    const QStringList bundled = QFont::substitutes(family);
    QVERIFY(!bundled.isEmpty());
    QString error;
    const QList<TranslationEntry> entries
        = readTranslationFile(translationSourcePath(number), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList faults;
    for (const TranslationEntry &entry : entries) {
        QString text = entry.translation;
        // Rich text is reduced to plain text, so tag names and markup are not checked as
        // characters.
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Each line is laid out with the language's family at 14, so Qt's font choice for
            // every run can be read back.
            QTextLayout layout(line, QFont(family, 14));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                // The family Qt actually used for this run, compared without case against the
                // substitutes.
                const QString font = run.rawFont().familyName();
                // Glyph 0 is the missing-glyph box.
                if (run.glyphIndexes().contains(0) || !bundled.contains(font, Qt::CaseInsensitive))
                    faults.append(entry.context + QStringLiteral(" \"") + entry.source
                                  + QStringLiteral("\" in ") + font);
            }
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, first: %2")
                            .arg(faults.size())
                            .arg(faults.mid(0, 5).join(QStringLiteral("; ")))));
}

ZEMKO_TEST_WIDGETS_MAIN(TestTranslations)
#include "tst_translations.moc"

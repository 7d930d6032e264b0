#include "ProgramOutput.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestProgramOutput : public QObject
{
    Q_OBJECT
private slots:
    void readsWhatTheProgramPrints_data();
    void readsWhatTheProgramPrints();
    void killsAProgramThatTakesTooLong();
};

void TestProgramOutput::readsWhatTheProgramPrints_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<QByteArray>>("expected");

    const QString shell = QStringLiteral("/bin/sh");
    const auto script = [](const char *text) {
        return QStringList {QStringLiteral("-c"), text};
    };
    QTest::addRow("prints and ends")
        << shell << script("printf 'llvmpipe\\n'") << std::optional<QByteArray>("llvmpipe\n");
    QTest::addRow("more than one read") << shell << script("head -c 100000 /dev/zero")
                                        << std::optional<QByteArray>(QByteArray(100000, '\0'));
    QTest::addRow("standard error is not the output")
        << shell << script("echo warning >&2; printf out") << std::optional<QByteArray>("out");
    QTest::addRow("prints nothing") << shell << script("true") << std::optional<QByteArray>("");
    QTest::addRow("ends with a failure")
        << shell << script("printf half; exit 3") << std::optional<QByteArray>();
    QTest::addRow("dies of a signal")
        << shell << script("kill -SEGV $$") << std::optional<QByteArray>();
    QTest::addRow("no such program")
        << QStringLiteral("/nonexistent/program") << QStringList() << std::optional<QByteArray>();
}

void TestProgramOutput::readsWhatTheProgramPrints()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<QByteArray>, expected);
    QCOMPARE(ProgramOutput::read(program, arguments, 10000), expected);
}

void TestProgramOutput::killsAProgramThatTakesTooLong()
{
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(ProgramOutput::read(QStringLiteral("/bin/sh"),
                                 {QStringLiteral("-c"), QStringLiteral("printf early; sleep 60")},
                                 300),
             std::optional<QByteArray>());
    // Killed at the deadline, not waited for.
    QVERIFY(timer.elapsed() < 30000);
}

ZEMKO_TEST_GUILESS_MAIN(TestProgramOutput)
#include "tst_programoutput.moc"

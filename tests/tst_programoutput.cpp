/*
 * Runs real shell commands through ProgramOutput::read and checks the Outcome and captured
 * standard output of each. The cases cover a normal exit, output that needs several reads or
 * exceeds the limit, standard error, silence, a failing exit code, death by signal, a missing
 * program and a deadline. read is called synchronously with a program, its arguments and a time
 * limit, and it returns a Result.
 */
#include "ProgramOutput.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>

// Registers Outcome with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(ProgramOutput::Outcome)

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
    QTest::addColumn<ProgramOutput::Outcome>("outcome");
    QTest::addColumn<QByteArray>("output");

    // Every row but the last runs /bin/sh -c with a one-line script.
    const QString shell = QStringLiteral("/bin/sh");
    const auto script = [](const char *text) {
        return QStringList {QStringLiteral("-c"), text};
    };
    QTest::addRow("prints and ends")
        << shell << script("printf 'llvmpipe\\n'") << ProgramOutput::Outcome::Finished
        << QByteArray("llvmpipe\n");
    QTest::addRow("more than one read")
        << shell << script("head -c 100000 /dev/zero") << ProgramOutput::Outcome::Finished
        << QByteArray(100000, '\0');
    QTest::addRow("standard error is not the output")
        << shell << script("echo warning >&2; printf out") << ProgramOutput::Outcome::Finished
        << QByteArray("out");
    // Of 3000000 bytes only the first 1 << 20 (1048576) are kept, and the outcome is still
    // Finished.
    QTest::addRow("output beyond the limit is dropped")
        << shell << script("head -c 3000000 /dev/zero") << ProgramOutput::Outcome::Finished
        << QByteArray(1 << 20, '\0');
    QTest::addRow("prints nothing")
        << shell << script("true") << ProgramOutput::Outcome::Finished << QByteArray();
    // A non-zero exit is Failed, yet what was printed before it is still returned.
    QTest::addRow("ends with a failure") << shell << script("printf half; exit 3")
                                         << ProgramOutput::Outcome::Failed << QByteArray("half");
    // The shell kills itself with SIGSEGV, which gives Failed and no output.
    QTest::addRow("dies of a signal")
        << shell << script("kill -SEGV $$") << ProgramOutput::Outcome::Failed << QByteArray();
    // A program that cannot be started gives NotStarted, distinct from Failed.
    QTest::addRow("no such program") << QStringLiteral("/nonexistent/program") << QStringList()
                                     << ProgramOutput::Outcome::NotStarted << QByteArray();
}

void TestProgramOutput::readsWhatTheProgramPrints()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(ProgramOutput::Outcome, outcome);
    QFETCH(QByteArray, output);
    // A limit of 10000, well beyond what these scripts need.
    const ProgramOutput::Result result = ProgramOutput::read(program, arguments, 10000);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.output, output);
}

void TestProgramOutput::killsAProgramThatTakesTooLong()
{
    QElapsedTimer timer;
    timer.start();
    // A limit of 300 against a 60 s sleep: the program must be killed, giving Failed with the
    // output printed before the kill.
    const ProgramOutput::Result result = ProgramOutput::read(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf early; sleep 60")},
        300);
    QCOMPARE(result.outcome, ProgramOutput::Outcome::Failed);
    QCOMPARE(result.output, QByteArray("early"));
    // Killed at the deadline, not waited for.
    QVERIFY(timer.elapsed() < 30000);
}

ZEMKO_TEST_GUILESS_MAIN(TestProgramOutput)
#include "tst_programoutput.moc"

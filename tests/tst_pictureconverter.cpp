/*
 * Drives PictureConverter's hand-off between converting, staging, publishing and clearing, using
 * step scripts from handOff_data. After each "=" step it checks which grey picture paintFront
 * draws. Two flat grey pictures, A and B, make the painted centre pixel show which one is current.
 */
#include "PictureConverter.h"
#include "TestEnvironment.h"

#include <QStringList>

#include <vector>

namespace {

const QSize kSize(64, 36);

// A full-range picture of one grey level, with the slack the channels give.
struct Grey
{
    std::vector<uchar> luma;
    // Chroma is filled with 128, which is neutral, so the painted grey follows the luma level
    // alone; both planes carry 64 bytes of slack.
    std::vector<uchar> chroma;

    explicit Grey(uchar level)
        : luma(size_t(kSize.width() * kSize.height() + 64), level)
        , chroma(size_t((kSize.width() / 2) * (kSize.height() / 2) + 64), 128)
    {
    }
    PictureConverter::Picture picture() const
    {
        PictureConverter::Picture picture;
        picture.planes[0] = luma.data();
        // U and V share one buffer, since both are neutral.
        picture.planes[1] = picture.planes[2] = chroma.data();
        picture.width = kSize.width();
        picture.height = kSize.height();
        picture.fullRange = true;
        return picture;
    }
};

} // namespace

class TestPictureConverter : public QObject
{
    Q_OBJECT
private slots:
    void handOff_data();
    void handOff();
};

// Steps, separated by spaces: "cA" converts picture A, "sA" stages it, "p"
// publishes, "x" clears; a "!" after the letter expects the step to fail.
// "=A" expects the view to paint A, "=-" to paint nothing.
void TestPictureConverter::handOff_data()
{
    QTest::addColumn<QString>("steps");

    QTest::addRow("a converted picture shows at once") << "=- cA =A";
    QTest::addRow("a staged picture shows once published") << "cA =A sB =A p =B";
    QTest::addRow("nothing staged, nothing published") << "cA =A p! =A";
    QTest::addRow("a converted picture waits for the one not yet painted") << "cA cB! =A";
    QTest::addRow("a published picture replaces the one not yet painted") << "cA sB p =B";
    QTest::addRow("a later staged picture replaces an earlier one") << "sA sB p =B";
    QTest::addRow("clearing forgets the staged picture") << "cA =A sB x p! =-";
}

void TestPictureConverter::handOff()
{
    QFETCH(QString, steps);
    const Grey a(40);
    const Grey b(210);
    PictureConverter converter;
    converter.setTarget(kSize, 1.0, 0.0);

    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const bool fails = step.endsWith(QLatin1Char('!'));
        // Steps without an 'A' use b; for "p", "x" and "=-" the picture is never read.
        const Grey &grey = step.contains(QLatin1Char('A')) ? a : b;
        bool done = true;
        switch (step.at(0).toLatin1()) {
        case 'c':
            done = converter.convert(grey.picture());
            break;
        case 's':
            done = converter.stage(grey.picture());
            break;
        case 'p':
            done = converter.publish();
            break;
        case 'x':
            converter.clear();
            break;
        case '=': {
            // Stays -1 when paintFront never calls back, which is what "=-" expects.
            int painted = -1;
            converter.paintFront([&painted](const QImage &image, const QRect &) {
                painted = qGray(image.pixel(image.width() / 2, image.height() / 2));
            });
            // "=A" expects 40 and "=B" expects 210; with full range and neutral chroma the grey
            // level matches the luma within 2.
            const int expected = step.at(1) == QLatin1Char('-') ? -1 : grey.luma.front();
            QVERIFY2(qAbs(painted - expected) <= 2,
                     qPrintable(QStringLiteral("%1: painted %2").arg(step).arg(painted)));
            // Skips the success check below, because paint steps have no result.
            continue;
        }
        }
        // A step passes when it succeeded without a '!' or failed with one; "x" leaves done true,
        // so it must never carry a '!'.
        QVERIFY2(done != fails, qPrintable(step));
    }
}

ZEMKO_TEST_GUILESS_MAIN(TestPictureConverter)
#include "tst_pictureconverter.moc"

/*
 * Table test of ColourMatrix::choose(declared, height). A declared BT.709 or BT.601 colour space
 * wins whatever the height. BT.2020 maps to BT.709, the nearest of the two. RGB, unspecified and
 * out-of-range values fall back to the line count: below 720 lines gives BT.601, 720 and above
 * gives BT.709.
 */
#include "ColourMatrix.h"
#include "TestEnvironment.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

// Needed so the enum can be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(ColourMatrix::Standard)

class TestColourMatrix : public QObject
{
    Q_OBJECT
private slots:
    void choosesTheDeclaredOrTheUsualMatrix_data();
    void choosesTheDeclaredOrTheUsualMatrix();
};

void TestColourMatrix::choosesTheDeclaredOrTheUsualMatrix_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<int>("height");
    QTest::addColumn<ColourMatrix::Standard>("expected");

    const auto bt601 = ColourMatrix::Bt601;
    const auto bt709 = ColourMatrix::Bt709;
    QTest::addRow("BT.709 declared, SD") << int(AVCOL_SPC_BT709) << 480 << bt709;
    QTest::addRow("BT.601 (SMPTE 170M) declared, HD") << int(AVCOL_SPC_SMPTE170M) << 1080 << bt601;
    QTest::addRow("BT.601 (BT.470BG) declared, HD") << int(AVCOL_SPC_BT470BG) << 1440 << bt601;
    QTest::addRow("BT.2020 declared: nearest") << int(AVCOL_SPC_BT2020_NCL) << 2160 << bt709;
    // 719 and 720 bracket the boundary between the two fallbacks.
    QTest::addRow("undeclared, 719 lines") << int(AVCOL_SPC_UNSPECIFIED) << 719 << bt601;
    QTest::addRow("undeclared, 720 lines") << int(AVCOL_SPC_UNSPECIFIED) << 720 << bt709;
    QTest::addRow("undeclared, 1080 lines") << int(AVCOL_SPC_UNSPECIFIED) << 1080 << bt709;
    QTest::addRow("undeclared, 360 lines") << int(AVCOL_SPC_UNSPECIFIED) << 360 << bt601;
    QTest::addRow("RGB declared: as undeclared") << int(AVCOL_SPC_RGB) << 1080 << bt709;
    // 250 is labelled out of range, so it is treated as undeclared and 360 lines picks BT.601.
    QTest::addRow("out of range value") << 250 << 360 << bt601;
}

void TestColourMatrix::choosesTheDeclaredOrTheUsualMatrix()
{
    QFETCH(int, declared);
    QFETCH(int, height);
    QFETCH(ColourMatrix::Standard, expected);
    QCOMPARE(ColourMatrix::choose(declared, height), expected);
}

ZEMKO_TEST_GUILESS_MAIN(TestColourMatrix)
#include "tst_colourmatrix.moc"

/*
 * Drives VideoPathChooser through table-driven rows. choose() picks between the GL and raster
 * video paths from three inputs: a command-line option value, an environment value and the OpenGL
 * renderer string. optionValue() and withoutOption() pull a --video-path= argument out of an
 * argument list. The rows pin down the precedence: a recognised option beats the environment,
 * which beats the renderer, and unrecognised values fall through to the next source. Software
 * renderers and an empty renderer give raster, and every choice must carry a non-empty reason.
 */
#include "TestEnvironment.h"
#include "VideoPathChooser.h"

// Registers VideoPath with QMetaType so QTest::addColumn and QFETCH can carry it as a column type.
Q_DECLARE_METATYPE(VideoPath)

class TestVideoPathChooser : public QObject
{
    Q_OBJECT
private slots:
    void choosesByRendererAndForcing_data();
    void choosesByRendererAndForcing();
    void readsTheOption_data();
    void readsTheOption();
};

void TestVideoPathChooser::choosesByRendererAndForcing_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<VideoPath>("expected");

    // A software renderer string, reused by the forcing rows to show that gl can be forced where
    // the renderer alone would give raster.
    const QString llvmpipe = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
    const QString nvidia = QStringLiteral("NVIDIA GeForce GTX 1650/PCIe/SSE2");
    QTest::addRow("hardware: NVIDIA") << ""
                                      << "" << nvidia << VideoPath::Gl;
    QTest::addRow("hardware: Intel") << ""
                                     << ""
                                     << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << VideoPath::Gl;
    QTest::addRow("hardware: AMD") << ""
                                   << ""
                                   << "AMD Radeon RX 580 (radeonsi, polaris10)" << VideoPath::Gl;
    QTest::addRow("hardware: ANGLE on Direct3D 11")
        << ""
        << ""
        << "ANGLE (Intel(R) HD Graphics 4600 Direct3D11 vs_5_0 ps_5_0)" << VideoPath::Gl;
    QTest::addRow("software: llvmpipe") << ""
                                        << "" << llvmpipe << VideoPath::Raster;
    QTest::addRow("software: softpipe") << ""
                                        << ""
                                        << "softpipe" << VideoPath::Raster;
    QTest::addRow("software: swrast") << ""
                                      << ""
                                      << "Mesa DRI swrast" << VideoPath::Raster;
    QTest::addRow("software: old Mesa") << ""
                                        << ""
                                        << "Software Rasterizer" << VideoPath::Raster;
    QTest::addRow("software: Windows OpenGL 1.1") << ""
                                                  << ""
                                                  << "GDI Generic" << VideoPath::Raster;
    QTest::addRow("software: WARP") << ""
                                    << ""
                                    << "Microsoft Basic Render Driver" << VideoPath::Raster;
    // An empty renderer string, as when no OpenGL renderer is reported, must fall back to raster.
    QTest::addRow("no OpenGL") << ""
                               << ""
                               << "" << VideoPath::Raster;
    QTest::addRow("option forces gl on llvmpipe") << "gl"
                                                  << "" << llvmpipe << VideoPath::Gl;
    QTest::addRow("option forces raster on a GPU") << "raster"
                                                   << "" << nvidia << VideoPath::Raster;
    // The environment value is in capitals: the row expects it to match without regard to case.
    QTest::addRow("environment forces gl") << ""
                                           << "GL" << llvmpipe << VideoPath::Gl;
    QTest::addRow("environment forces raster") << ""
                                               << "raster" << nvidia << VideoPath::Raster;
    // Both sources are set and disagree: the option must win.
    QTest::addRow("option wins over environment") << "gl"
                                                  << "raster" << llvmpipe << VideoPath::Gl;
    // An unrecognised option is ignored rather than rejected, so the environment value decides.
    QTest::addRow("unknown option, environment serves") << "vulkan"
                                                        << "raster" << nvidia << VideoPath::Raster;
    // With both values unrecognised, the NVIDIA renderer gives Gl just as in the plain hardware
    // row.
    QTest::addRow("unknown values, renderer decides") << "vulkan"
                                                      << "fast" << nvidia << VideoPath::Gl;
}

void TestVideoPathChooser::choosesByRendererAndForcing()
{
    QFETCH(QString, option);
    QFETCH(QString, environment);
    QFETCH(QString, renderer);
    QFETCH(VideoPath, expected);
    const VideoPathChooser::Choice choice = VideoPathChooser::choose(option, environment, renderer);
    QCOMPARE(choice.path, expected);
    // Every outcome, the fallback ones included, must come with an explanation.
    QVERIFY(!choice.reason.isEmpty());
}

void TestVideoPathChooser::readsTheOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rest");

    QTest::addRow("absent") << QStringList {"a.mp4"} << "" << QStringList {"a.mp4"};
    QTest::addRow("with files") << QStringList {"a.mp4", "--video-path=raster", "b.mp4"} << "raster"
                                << QStringList {"a.mp4", "b.mp4"};
    // With repeated options, the last value is returned and every occurrence is stripped, which
    // leaves an empty list here.
    QTest::addRow("last one wins")
        << QStringList {"--video-path=gl", "--video-path=raster"} << "raster" << QStringList {};
}

void TestVideoPathChooser::readsTheOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, value);
    QFETCH(QStringList, rest);
    QCOMPARE(VideoPathChooser::optionValue(arguments), value);
    // withoutOption keeps the other arguments in their original order, as the with-files row
    // checks.
    QCOMPARE(VideoPathChooser::withoutOption(arguments), rest);
}

ZEMKO_TEST_GUILESS_MAIN(TestVideoPathChooser)
#include "tst_videopathchooser.moc"

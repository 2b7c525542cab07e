// The same pictures whatever fonts a machine has. This program writes every
// chart kind (PNG and SVG), the printed report's pages and the window fonts'
// faces and measures to a folder, once under the machine's own font
// configuration and once under tests/fonts/foreign-fonts.conf.in, in which
// "Liberation Sans", "sans-serif" and "Arial" are other faces and the
// rendering settings are the opposite of the usual ones; then it compares the
// two folders file by file.
#include "../charts/EveryChart.h"
#include "charts/CarriedFaces.h"
#include "charts/ChartFile.h"
#include "print/PrintedReport.h"
#include "ui/platform/AppFont.h"
#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

using namespace numivo;
using namespace charttest;

namespace {

// Cleared for both runs and set again only for the foreign one, so a value inherited from the
// shell cannot reach the run that uses the machine's own fonts.
const char *const ForeignVariables[] = {"FONTCONFIG_FILE", "FREETYPE_PROPERTIES", "NUMIVO_FOREIGN_FONTS"};

// A short write counts as a failure too. qFatal ends the process abnormally, which write() in the
// parent run sees as a failed run.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Hashes the outlines and the name table of the face that was really loaded, so two faces that
// answer to the same family name still differ. A table the face lacks comes back empty; without
// "glyf", the names alone tell faces apart.
QByteArray FaceDigest(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return QCryptographicHash::hash(raw.fontTable("glyf") + raw.fontTable("name"), QCryptographicHash::Sha256).toHex();
}

// Everything the program draws or lays out with text, into `folder`.
void WriteAll(const QString &folder)
{
    InstallApplicationFont();
    // The names become file names, so they must be unique: a second chart of the same name would
    // overwrite the first one's files.
    for (const auto &[name, draw] : EveryChartKind()) {
        const ChartResult chart = draw();
        WriteFile(folder + u'/' + QLatin1String(name) + QStringLiteral(".png"), EncodeChartPng(chart.picture));
        WriteFile(folder + u'/' + QLatin1String(name) + QStringLiteral(".svg"),
                  EncodeChartSvg(chart.picture, chart.drawing.get(), QLatin1String(name), chart.description));
    }
    ReportContent report;
    // Takes the third chart kind, so the list must hold at least three.
    report.picture = EveryChartKind().at(2).second().picture;
    report.pictureBoxHeight = ChartSize.height();
    // The report holds only a pointer, so the table must live until the pages are drawn.
    report.table = &MixedValues();
    const QList<QImage> pages = DrawReportOnImages(report, QSize(794, 1123), PrintScale{1, 1});
    for (qsizetype page = 0; page < pages.size(); ++page)
        WriteFile(folder + QStringLiteral("/relatorio-%1.png").arg(page + 1), EncodeChartPng(pages[page]));

    // The window's fonts: the face each is, its size and its measures.
    QByteArray fonts;
    auto describe = [&fonts](const QString &what, const QFont &font) {
        // QFontInfo tells what the font was matched to, where the QFont itself would only repeat
        // what was asked for.
        const QFontInfo info(font);
        const QFontMetrics metrics(font);
        fonts += what.toUtf8() + ": " + info.family().toUtf8() + ' ' + QByteArray::number(info.pixelSize())
            + (info.bold() ? " bold" : "") + (info.italic() ? " italic" : "") + " face " + FaceDigest(font)
            + " ascent " + QByteArray::number(metrics.ascent()) + " descent " + QByteArray::number(metrics.descent());
        // The widths also cover accented, Greek and mathematical characters. If one of them came
        // from a fallback font, the digest of the main face would not show it, but its width
        // could.
        for (const char *text : {"Ficheiro", "Calculadora", "Média com duas listas", "Seleccione a coluna:", "Σ x̄ ≈"})
            fonts += ' ' + QByteArray::number(metrics.horizontalAdvance(QString::fromUtf8(text)));
        fonts += '\n';
    };
    describe(QStringLiteral("application"), QApplication::font());
    // Five names, six heights and two weights give 60 lines, after the one for the application
    // font.
    for (const char *name : {"System", "MS Sans Serif", "Times New Roman", "Symbol", "Courier New"})
        for (int height : {11, 12, 13, 19, 24, 25})
            for (bool bold : {false, true})
                describe(QStringLiteral("%1 %2%3").arg(QLatin1String(name)).arg(height).arg(bold ? " bold" : ""),
                         UiFont(QLatin1String(name), height, bold));
    WriteFile(folder + QStringLiteral("/fontes.txt"), fonts);

    // What the machine itself calls those families: not compared, it must differ.
    QByteArray system;
    for (const char *family : {"Liberation Sans", "sans-serif", "Arial", "Liberation Serif", "serif", "Liberation Mono"}) {
        // The braces matter: with parentheses this line would declare a function named font.
        QFont font{QLatin1String(family)};
        font.setPixelSize(12);
        system += QByteArray(family) + ": " + QFontInfo(font).family().toUtf8() + ' ' + FaceDigest(font) + '\n';
    }
    WriteFile(folder + QStringLiteral("/sistema.txt"), system);
}

} // namespace

// Runs this same executable twice as a child process, which fills one folder under each font
// configuration, then compares the folders. Separate processes are needed because fontconfig and
// FreeType read their settings from the environment when they are set up. The folders are filled
// once, in initTestCase, and the other tests only read them.
class TestSamePictures : public QObject {
    Q_OBJECT
    QTemporaryDir m_own, m_foreign;

    bool write(const QString &folder, bool foreign)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : ForeignVariables)
            environment.remove(QLatin1String(variable));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (foreign) {
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(NUMIVO_FOREIGN_FONTCONFIG));
            environment.insert(QStringLiteral("FREETYPE_PROPERTIES"), QStringLiteral(NUMIVO_FOREIGN_FREETYPE));
            environment.insert(QStringLiteral("NUMIVO_FOREIGN_FONTS"), QStringLiteral("1"));
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        // Lets the child's messages, such as the one from qFatal, show in the test's own output.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), folder});
        // False if the child does not start, takes over 60 seconds, crashes or returns another
        // code than 0.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // A file that cannot be opened reads as empty, so callers check that their own side is not
    // empty before comparing.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the other tests, so they never compare half-filled
        // folders.
        QVERIFY(m_own.isValid() && m_foreign.isValid());
        QVERIFY(write(m_own.path(), false));
        QVERIFY(write(m_foreign.path(), true));
    }

    // The foreign configuration really gives other faces for those names.
    void foreignFontsAreOtherFaces()
    {
        const QByteArray own = read(m_own.filePath(QStringLiteral("sistema.txt")));
        const QByteArray foreign = read(m_foreign.filePath(QStringLiteral("sistema.txt")));
        QVERIFY(!own.isEmpty());
        const QList<QByteArray> ownLines = own.split('\n'), foreignLines = foreign.split('\n');
        QCOMPARE(foreignLines.size(), ownLines.size());
        // Each line ends in a newline, so split() leaves an empty last entry, equal on both sides.
        // Six families give seven entries, and the loop compares the first six.
        for (qsizetype line = 0; line + 1 < ownLines.size(); ++line)
            QVERIFY2(ownLines[line] != foreignLines[line], ownLines[line].constData());
    }

    void sameFiles_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(m_own.path()).entryList(QDir::Files, QDir::Name);
        // At least 16 files: a PNG and an SVG for each of seven charts, plus the two text files.
        // Report pages come on top.
        QVERIFY(files.size() >= 2 * 7 + 2);
        // One row per file, except sistema.txt, which foreignFontsAreOtherFaces() requires to
        // differ.
        for (const QString &file : files)
            if (file != QLatin1String("sistema.txt"))
                QTest::newRow(qPrintable(file)) << file;
    }
    void sameFiles()
    {
        QFETCH(QString, file);
        const QByteArray own = read(m_own.filePath(file)), foreign = read(m_foreign.filePath(file));
        QVERIFY(!own.isEmpty());
        // Pictures are compared decoded first, for a message that says where they differ. The
        // comparison of bytes below still applies to them.
        if (file.endsWith(QLatin1String(".png"))) {
            const QImage ownImage = QImage::fromData(own), foreignImage = QImage::fromData(foreign);
            const QString difference = FirstDifference(foreignImage, ownImage);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QCOMPARE(foreign, own);
    }
};

int main(int argc, char **argv)
{
    // The child's branch, taken before Qt Test sees the arguments, since it does not know --write.
    // The 0 returned is what write() takes as success.
    if (argc == 3 && qstrcmp(argv[1], "--write") == 0) {
        QApplication application(argc, argv);
        WriteAll(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QApplication application(argc, argv);
    TestSamePictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_samepictures.moc"

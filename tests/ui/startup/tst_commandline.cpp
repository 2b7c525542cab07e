// The command line: one data file, or nothing; anything else is refused on
// standard error with a non-zero exit, before any window opens.
#include "ui/start/Startup.h"
#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << QStringList{} << "" << false;
        QTest::newRow("data file") << QStringList{"dados.imp"} << "dados.imp" << false;
        QTest::newRow("path with blanks") << QStringList{"/tmp/as minhas notas/Turma A.IMP"}
                                          << "/tmp/as minhas notas/Turma A.IMP" << false;
        QTest::newRow("other extension") << QStringList{"dados.txt"} << "" << true;
        QTest::newRow("no extension") << QStringList{"dados"} << "" << true;
        QTest::newRow("extension only in the middle") << QStringList{"dados.imp.bak"} << "" << true;
        QTest::newRow("empty") << QStringList{""} << "" << true;
        QTest::newRow("option") << QStringList{"--help"} << "" << true;
        QTest::newRow("option ending like a file") << QStringList{"-x.imp"} << "" << true;
        QTest::newRow("two files") << QStringList{"a.imp", "b.imp"} << "" << true;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, refused);
        const numivo::CommandLine line = numivo::ParseCommandLine(arguments);
        QCOMPARE(line.file, file);
        QCOMPARE(!line.error.isEmpty(), refused);
        if (refused)
            QVERIFY2(line.error.contains(QStringLiteral("Uso: numivo [FICHEIRO.imp]")), qPrintable(line.error));
    }

    // Before Qt has read its options: the words that are neither options nor their values.
    void checkBeforeQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("data file") << QStringList{"dados.imp"} << false;
        QTest::newRow("Qt option and its value") << QStringList{"-style", "fusion", "dados.imp"} << false;
        QTest::newRow("two dashes") << QStringList{"--platform", "offscreen"} << false;
        QTest::newRow("value given with =") << QStringList{"-stylesheet=a.qss", "dados.imp"} << false;
        QTest::newRow("options are left to Qt") << QStringList{"--versão"} << false;
        QTest::newRow("other file") << QStringList{"notas.txt"} << true;
        QTest::newRow("file after an option without value") << QStringList{"-reverse", "notas.txt"} << true;
        QTest::newRow("two files") << QStringList{"a.imp", "-display", ":0", "b.imp"} << true;
        QTest::newRow("a lone dash") << QStringList{"-"} << true;
    }
    void checkBeforeQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        const numivo::CommandLine line = numivo::CheckFileArguments(arguments);
        QCOMPARE(!line.error.isEmpty(), refused);
    }

    void programRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("display");
        QTest::newRow("option") << QStringList{"--versão"} << "\"--versão\" não é um ficheiro de dados (.imp)." << true;
        QTest::newRow("other file") << QStringList{"notas.txt"} << "\"notas.txt\" não é um ficheiro de dados (.imp)." << true;
        QTest::newRow("two files") << QStringList{"a.imp", "b.imp"} << "A Numivo abre um ficheiro de dados de cada vez." << true;
        // Where no window could open, the arguments are still what is reported.
        QTest::newRow("other file, no display") << QStringList{"notas.txt"}
                                                << "\"notas.txt\" não é um ficheiro de dados (.imp)." << false;
        QTest::newRow("two files, no display") << QStringList{"a.imp", "b.imp"}
                                               << "A Numivo abre um ficheiro de dados de cada vez." << false;
    }
    void programRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(bool, display);
        QProcess numivo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (display) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        numivo.setProcessEnvironment(environment);
        numivo.setStandardInputFile(QProcess::nullDevice());
        numivo.start(QStringLiteral(NUMIVO_BINARY), arguments);
        QVERIFY(numivo.waitForFinished(30000));
        QCOMPARE(numivo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(numivo.exitCode(), 2);
        QCOMPARE(numivo.readAllStandardOutput(), QByteArray());
        // Qt may have warned of something first.
        const QStringList lines = QString::fromUtf8(numivo.readAllStandardError()).split(u'\n');
        const qsizetype at = lines.indexOf(QStringLiteral("numivo: ") + says);
        QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.value(at + 1), QStringLiteral("Uso: numivo [FICHEIRO.imp]"));
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"

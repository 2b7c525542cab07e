// The command line: one data file, or nothing; -h/--help and -v/--version
// answer on standard output; anything else is refused on standard error with
// exit status 2, before any window opens, with or without a display.
#include "ui/start/Startup.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program started without a window system (display false: no X display at
// all, as on a server or in a plain console) or on Qt's offscreen one.
void StartNumivo(QProcess &numivo, const QStringList &arguments, bool display)
{
    // Starting from the test's own environment keeps the variables the program may need to find
    // its libraries; only the display settings are changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // Naming xcb stops Qt from falling back on a platform that needs no display. With both
        // display variables removed as well, creating a Qt GUI application would abort, and that
        // is what the "no display" rows must not meet.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    numivo.setProcessEnvironment(environment);
    // With the null device as its input, the program cannot wait for something typed at the test's
    // terminal.
    numivo.setStandardInputFile(QProcess::nullDevice());
    // NUMIVO_BINARY has to expand to a string literal, as QStringLiteral accepts nothing else.
    // start() returns at once, so the callers do the waiting.
    numivo.start(QStringLiteral(NUMIVO_BINARY), arguments);
}

} // namespace

// The rules are tested at two levels. ParseCommandLine, CheckFileArguments and ReadCommandLine are
// called directly and judged by the file, error and answer they return. The built program is then
// run through StartNumivo and judged by its exit status and its two output streams, with and
// without a display.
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
        // Blanks are part of the path, and the extension is compared without regard to case.
        QTest::newRow("path with blanks") << QStringList{"/tmp/as minhas notas/Turma A.IMP"}
                                          << "/tmp/as minhas notas/Turma A.IMP" << false;
        QTest::newRow("other extension") << QStringList{"dados.txt"} << "" << true;
        QTest::newRow("no extension") << QStringList{"dados"} << "" << true;
        QTest::newRow("extension only in the middle") << QStringList{"dados.imp.bak"} << "" << true;
        // An empty argument is not the same as no argument: it is one word without the extension,
        // and is refused.
        QTest::newRow("empty") << QStringList{""} << "" << true;
        // ParseCommandLine answers no options, so even --help is an error here; CheckFileArguments
        // is what recognises it.
        QTest::newRow("option") << QStringList{"--help"} << "" << true;
        // The leading dash decides before the extension does, so this is an option and not a file
        // name.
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
        // An empty error is the sign of acceptance. In the refused rows the file must stay empty
        // too, so a caller cannot open a rejected name by mistake.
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
        // The check has to know which Qt options take a value: "fusion" belongs to -style and must
        // not be judged as a file, which leaves dados.imp as the only one.
        QTest::newRow("Qt option and its value") << QStringList{"-style", "fusion", "dados.imp"} << false;
        QTest::newRow("two dashes") << QStringList{"--platform", "offscreen"} << false;
        // The value is already attached by the equals sign, so the next word is a file and not the
        // option's value.
        QTest::newRow("value given with =") << QStringList{"-stylesheet=a.qss", "dados.imp"} << false;
        QTest::newRow("Qt's options are left to Qt") << QStringList{"-reverse", "--widgetcount"} << false;
        QTest::newRow("Qt option with its value after =") << QStringList{"--platform=offscreen"} << false;
        QTest::newRow("an option of no one") << QStringList{"--versão"} << true;
        QTest::newRow("an option of no one, with a file") << QStringList{"dados.imp", "--bogus"} << true;
        QTest::newRow("a lone double dash") << QStringList{"--"} << true;
        QTest::newRow("other file") << QStringList{"notas.txt"} << true;
        // -reverse takes no value. If it swallowed the next word, notas.txt would pass unnoticed.
        QTest::newRow("file after an option without value") << QStringList{"-reverse", "notas.txt"} << true;
        // ":0" is the value of -display, so the words left are a.imp and b.imp, one file too many.
        QTest::newRow("two files") << QStringList{"a.imp", "-display", ":0", "b.imp"} << true;
        QTest::newRow("a lone dash") << QStringList{"-"} << true;
    }
    void checkBeforeQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        const numivo::CommandLine line = numivo::CheckFileArguments(arguments);
        QCOMPARE(!line.error.isEmpty(), refused);
        QCOMPARE(line.answer, QString());
        // The leading newline in the expected ending means that the usage stands on a line of its
        // own, after the reason.
        if (refused)
            QVERIFY2(line.error.endsWith(QStringLiteral("\nUso: numivo [FICHEIRO.imp]")), qPrintable(line.error));
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answer");
        QTest::newRow("-h") << QStringList{"-h"} << numivo::HelpText();
        QTest::newRow("--help") << QStringList{"--help"} << numivo::HelpText();
        QTest::newRow("-v") << QStringList{"-v"} << numivo::VersionText();
        QTest::newRow("--version") << QStringList{"--version"} << numivo::VersionText();
        QTest::newRow("help before a file") << QStringList{"--help", "dados.imp"} << numivo::HelpText();
        // All the arguments have to be searched for an answer before a wrong one is refused, since
        // the file that would be rejected comes first.
        QTest::newRow("help wins over a wrong file") << QStringList{"notas.txt", "-h"} << numivo::HelpText();
        QTest::newRow("help wins over the version") << QStringList{"-v", "-h"} << numivo::HelpText();
        // Here -h is the window title given to -title, so it must not be taken as a request for
        // help.
        QTest::newRow("the value of a Qt option") << QStringList{"-title", "-h"} << QString();
        QTest::newRow("one dash too many") << QStringList{"---help"} << QString();
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, answer);
        const numivo::CommandLine line = numivo::CheckFileArguments(arguments);
        QCOMPARE(line.answer, answer);
        // A row without an answer may still be a refusal, as "---help" can be, so its error is
        // left unchecked.
        if (!answer.isEmpty())
            QCOMPARE(line.error, QString());
    }

    void helpAndVersionTexts()
    {
        const QStringList help = numivo::HelpText().split(u'\n');
        QCOMPARE(help.first(), QStringLiteral("Uso: numivo [FICHEIRO.imp]"));
        QVERIFY(help.contains(QStringLiteral("  -h, --help      mostra esta ajuda e termina")));
        QVERIFY(help.contains(QStringLiteral("  -v, --version   mostra a versão e termina")));
        QCOMPARE(numivo::VersionText().split(u'\n').first(), QStringLiteral("Numivo 1.0"));
        // The texts carry their own final newline; programAnswers() compares them with the whole
        // of standard output, so none may be added or lost.
        QVERIFY(numivo::HelpText().endsWith(u'\n'));
        QVERIFY(numivo::VersionText().endsWith(u'\n'));
    }

    // A named file must exist; whether it holds a table is for the window to say.
    void fileMustExist()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("notas.imp"));
        numivo::CommandLine line = numivo::ReadCommandLine({missing});
        QCOMPARE(line.error, QStringLiteral("O ficheiro \"%1\" não existe.").arg(missing));
        QCOMPARE(line.file, QString());

        // The same path now exists but holds no table. ReadCommandLine accepts it, because it
        // checks that the file is there and not what it contains.
        QFile text(missing);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("notas do teste\r\n");
        text.close();
        line = numivo::ReadCommandLine({missing});
        QCOMPARE(line.error, QString());
        QCOMPARE(line.file, missing);

        // The link exists but its target "nada" does not. The existence check follows links, so a
        // dangling one counts as a missing file.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nada")), dir.filePath(QStringLiteral("ligação.imp"))));
        line = numivo::ReadCommandLine({dir.filePath(QStringLiteral("ligação.imp"))});
        QVERIFY2(line.error.contains(QStringLiteral("não existe")), qPrintable(line.error));
        // Answers and other refusals come first.
        QCOMPARE(numivo::ReadCommandLine({missing, QStringLiteral("-v")}).answer, numivo::VersionText());
        // This message shows that the extension is judged first; otherwise the name would be
        // reported as a file that does not exist.
        QVERIFY(numivo::ReadCommandLine({QStringLiteral("notas.txt")}).error.contains(QStringLiteral("(.imp)")));
    }

    void programRefuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<bool>("display");
        const QString missing = QStringLiteral("/nenhuma/pasta/notas.imp");
        QTest::newRow("option") << QStringList{"--versão"} << "\"--versão\" não é uma opção da Numivo." << true << true;
        QTest::newRow("other file") << QStringList{"notas.txt"} << "\"notas.txt\" não é um ficheiro de dados (.imp)." << true << true;
        QTest::newRow("two files") << QStringList{"a.imp", "b.imp"} << "A Numivo abre um ficheiro de dados de cada vez." << true << true;
        // The arguments are well formed here and only the file is absent, so no usage line is
        // expected after the message.
        QTest::newRow("missing file") << QStringList{missing} << QStringLiteral("O ficheiro \"%1\" não existe.").arg(missing)
                                      << false << true;
        // Where no window could open, the arguments are still what is reported, never Qt's abort.
        QTest::newRow("option, no display") << QStringList{"--bogus"} << "\"--bogus\" não é uma opção da Numivo."
                                            << true << false;
        QTest::newRow("other file, no display") << QStringList{"notas.txt"}
                                                << "\"notas.txt\" não é um ficheiro de dados (.imp)." << true << false;
        QTest::newRow("two files, no display") << QStringList{"a.imp", "b.imp"}
                                               << "A Numivo abre um ficheiro de dados de cada vez." << true << false;
        QTest::newRow("missing file, no display") << QStringList{missing}
                                                  << QStringLiteral("O ficheiro \"%1\" não existe.").arg(missing)
                                                  << false << false;
    }
    void programRefuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QFETCH(bool, usage);
        QFETCH(bool, display);
        QProcess numivo;
        StartNumivo(numivo, arguments, display);
        QVERIFY(numivo.waitForFinished(30000));
        // This has to hold before the exit code means anything: a program that was aborted or
        // crashed reports CrashExit.
        QCOMPARE(numivo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(numivo.exitCode(), 2);
        QCOMPARE(numivo.readAllStandardOutput(), QByteArray());
        // Qt may have warned of something first.
        const QStringList lines = QString::fromUtf8(numivo.readAllStandardError()).split(u'\n');
        // indexOf() compares whole lines, so the message must stand alone on its line, right after
        // the "numivo: " prefix.
        const qsizetype at = lines.indexOf(QStringLiteral("numivo: ") + says);
        QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
        // value() gives an empty string past the end of the list, so the second case holds both
        // for a message that ends the output and for one followed by a blank line.
        if (usage)
            QCOMPARE(lines.value(at + 1), QStringLiteral("Uso: numivo [FICHEIRO.imp]"));
        else
            QCOMPARE(lines.value(at + 1), QString());
    }

    void programAnswers_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("display");
        // Each of the four options is tried with and without a display, which makes eight rows.
        // The suffix keeps their names distinct.
        for (const bool display : {true, false}) {
            const char *where = display ? "" : ", no display";
            QTest::addRow("-h%s", where) << "-h" << numivo::HelpText() << display;
            QTest::addRow("--help%s", where) << "--help" << numivo::HelpText() << display;
            QTest::addRow("-v%s", where) << "-v" << numivo::VersionText() << display;
            QTest::addRow("--version%s", where) << "--version" << numivo::VersionText() << display;
        }
    }
    void programAnswers()
    {
        QFETCH(QString, option);
        QFETCH(QString, answer);
        QFETCH(bool, display);
        QProcess numivo;
        StartNumivo(numivo, {option}, display);
        QVERIFY(numivo.waitForFinished(30000));
        QCOMPARE(numivo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(numivo.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(numivo.readAllStandardOutput()), answer);
        // Without a display this also shows that the answer came before Qt tried to open one,
        // since that failure would be reported here.
        QCOMPARE(numivo.readAllStandardError(), QByteArray());
    }

    // A file that exists is opened by the window, which refuses it in a box if it
    // holds no table: the program stays up with its window instead of ending.
    void programOpensAnInvalidFileInItsWindow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notas.imp"));
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("notas do teste\r\n");
        text.close();
        QProcess numivo;
        StartNumivo(numivo, {path}, true);
        QVERIFY(numivo.waitForStarted(30000));
        // A refusal ends the program within milliseconds.
        QVERIFY2(!numivo.waitForFinished(1500), numivo.readAllStandardError().constData());
        // The "numivo: " prefix marks the program's own refusals; Qt's warnings do not carry it
        // and are tolerated.
        const QByteArray warnings = numivo.readAllStandardError();
        QVERIFY2(!warnings.contains("numivo: "), warnings.constData());
        // Nobody will close the window, so the program is ended by force. The wait after it lets
        // the process finish before the QProcess object is destroyed.
        numivo.kill();
        numivo.waitForFinished(30000);
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"

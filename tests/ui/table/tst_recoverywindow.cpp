// Recovery in real programs: a program killed after typing leaves its table,
// and the next start offers it and brings it back exactly.
#include "../GridTyping.h"
#include "../ChildProgram.h"
#include "../SaveQuestion.h"
#include "core/Errors.h"
#include "table/CsvFile.h"
#include "table/DataFile.h"
#include "table/RecoveryFile.h"
#include "table/TableCommands.h"
#include "table/TableHistory.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <cstdio>
#include <memory>

namespace {

// Its mere presence in the environment turns this test program into the child; the value is not
// read. Child::start() sets it and main() looks for it.
const char *const ChildVariable = "NUMIVO_RECOVERY_CHILD";

QString RecoveryFolder() { return numivo::DefaultRecoveryFolder(); }

// Names without their folder. A file set aside as ".ilegivel" no longer matches the pattern and is
// not counted, and a folder that does not exist gives an empty list.
QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({QStringLiteral("tabela-*.json")}, QDir::Files);
}

// A copy in the folder, by its name; an empty table when it cannot be read.
numivo::TableSnapshot ReadCopy(const QString &name)
{
    QFile file(RecoveryFolder() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
        return numivo::DecodeRecoveryFile(file.readAll());
    } catch (const numivo::FileError &) {
        return {};
    }
}

// What the child types, and so the table it leaves behind, with the title
// it gives column 1.
const QString ChildTyping = QStringLiteral("12\n3,5\n-7\n");
const QString ChildTitle = QStringLiteral("Idades");

QVector<QString> ChildCells(const QString &title = ChildTitle)
{
    numivo::DataTable table;
    table.writeHeadings();
    table.setCell(2, 1, QStringLiteral("12"));
    table.setCell(2, 2, QStringLiteral("3,5"));
    table.setCell(2, 3, QStringLiteral("-7"));
    table.setCell(1, 0, title);
    return table.cells();
}

// The child program: types into its table, says "ready" once its recovery
// file is written, and waits to be killed.
int RunChild(int argc, char **argv)
{
    const QString title = qEnvironmentVariable(ChildVariable);
    QApplication app(argc, argv);
    const qsizetype before = RecoveryFiles().size();
    TForm1 window;
    if (!ShowInGraphicMode(window))
        return 3;
    ClickCell(window.Grid, 2, 1);
    TypeText(ChildTyping);
    window.History->record(QStringLiteral("títulos das colunas"), [&window, &title] {
        numivo::SetTitles(window.table, {title, QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")});
    });
    if (window.table.cells() != ChildCells(title))
        return 4;
    // Written off the typing, a while later.
    if (!QTest::qWaitFor([before] { return RecoveryFiles().size() > before; }, 5000))
        return 5;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// A child program typing into its table, up to the point where its table is on disk.
struct Child {
    QProcess process;
    bool start(const QString &title = ChildTitle)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), title);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {});
        if (!process.waitForStarted(10000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(15000))
                return false;
        return process.readLine().trimmed() == "ready";
    }
    void kill()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished(10000);
    }
    ~Child()
    {
        if (process.state() != QProcess::NotRunning)
            kill();
    }
};

// A child killed once its table is on disk.
bool LeaveAKilledTable(const QString &title = ChildTitle)
{
    Child child;
    if (!child.start(title))
        return false;
    child.kill();
    return true;
}

} // namespace

class TestRecoveryWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;

    // A start whose offer of a left table is answered with `answer`.
    bool openAnswering(SeenBox &offer, const QString &answer)
    {
        AnswerNextBox(offer, answer);
        return fixture.open() && QTest::qWaitFor([&offer] { return offer.seen; });
    }
    // Answers the boxes as they come, recording each and its informative text.
    template <typename Seen>
    static void AnswerInTurn(const std::shared_ptr<Seen> &seen, const QStringList &answers, int i)
    {
        AnswerNextBox(seen->boxes[size_t(i)], answers[i], [seen, answers, i] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                seen->details << box->informativeText();
            if (i + 1 < answers.size())
                AnswerInTurn(seen, answers, i + 1);
        });
    }
    // Active again once a box has gone, for the keys that follow.
    bool activate()
    {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

private slots:
    void initTestCase()
    {
        // The tests' own data folder, never the user's.
        QVERIFY(qEnvironmentVariableIsSet("XDG_DATA_HOME"));
        // init() deletes this folder with everything in it, so the check must pass first. When
        // initTestCase() fails, Qt Test runs none of the tests.
        QVERIFY(RecoveryFolder().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    }
    void init() { QDir(RecoveryFolder()).removeRecursively(); }
    void cleanup() { fixture.close(); }

    void aKilledProgramsTableComesBack()
    {
        QVERIFY(LeaveAKilledTable());
        QCOMPARE(RecoveryFiles().size(), 1);
        const QString left = RecoveryFiles().first();

        SeenBox offer;
        QVERIFY(openAnswering(offer, QStringLiteral("Recuperar")));
        QCOMPARE(offer.title, QStringLiteral("Calculadora"));
        QCOMPARE(offer.text, QStringLiteral("Recuperar a tabela que não foi gravada?"));
        QCOMPARE(offer.buttons, 2);
        QCOMPARE(form->table.cells(), ChildCells());
        QVERIFY(form->History->hasUnsavedChanges());
        QCOMPARE(int(form->GraphicMode), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
        // Its table is this program's now: the old file is gone, its own is there.
        QVERIFY(!RecoveryFiles().contains(left));
        QCOMPARE(RecoveryFiles().size(), 1);
        // Recovering is a step like any other.
        QCOMPARE(form->Anular1->text(), QStringLiteral("&Anular recuperação"));

        // A normal end leaves nothing to recover.
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->close();
        QVERIFY(question.seen);
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    // Undoing the recovery brings back the table the start gave, but the
    // recovered one is still there to redo and exists nowhere else: its copy
    // stays on disk and the table still counts as unsaved.
    void undoingTheRecoveryKeepsItsCopy()
    {
        QVERIFY(LeaveAKilledTable());
        SeenBox offer;
        QVERIFY(openAnswering(offer, QStringLiteral("Recuperar")));
        QCOMPARE(form->table.cells(), ChildCells());
        QCOMPARE(RecoveryFiles().size(), 1);
        const QString copy = RecoveryFiles().first();

        QVERIFY(activate());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->table.cell(2, 1), QString());
        QVERIFY(form->History->hasUnsavedChanges());
        // Well past the time a copy is written or removed in.
        QTest::qWait(form->RecoveryDelay + 300);
        QTRY_VERIFY(!form->RecoveryTimer->isActive());
        QCOMPARE(RecoveryFiles().size(), 1);
        QCOMPARE(ReadCopy(copy).cells, ChildCells());

        // Closing asks, and "Cancelar" keeps everything.
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Cancelar"));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(question.seen);
        QVERIFY(form->isVisible());
        QVERIFY(activate());
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->table.cells(), ChildCells());

        // Discarded on purpose at the end: nothing is left.
        SeenBox leaving;
        AnswerNextBox(leaving, QStringLiteral("Não gravar"));
        form->close();
        QVERIFY(leaving.seen);
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    // Offered once the window is on screen, also where the window system
    // never makes it active: not only at the user's first click.
    void offeredWithoutAnActivation()
    {
        QVERIFY(LeaveAKilledTable());
        SeenBox offer;
        AnswerNextBox(offer, QStringLiteral("Recuperar"));
        form = std::make_unique<TForm1>();
        form->setBeeper(&fixture.beeper);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(offer.seen);
        QCOMPARE(form->table.cells(), ChildCells());
        QCOMPARE(int(form->GraphicMode), 1);
    }

    void discardedIsDeleted()
    {
        QVERIFY(LeaveAKilledTable());
        SeenBox offer;
        QVERIFY(openAnswering(offer, QStringLiteral("Descartar")));
        QCOMPARE(form->table.cell(2, 1), QString());
        QVERIFY(!form->History->hasUnsavedChanges());
        QCOMPARE(RecoveryFiles(), QStringList());
        fixture.close();
        // Nor offered again.
        QVERIFY(fixture.open());
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Two programs killed with unsaved tables: the next start offers both,
    // the newer first, each recovered or discarded on its own. Recovering the
    // second replaces the first, which it asks to save first.
    void everyLeftTableIsOfferedNewestFirst_data()
    {
        QTest::addColumn<QStringList>("answers"); // to each box as it comes
        QTest::addColumn<QString>("table");       // the title the window then shows
        QTest::addColumn<bool>("olderLeft");      // the older table is still there for a later start
        QTest::newRow("both discarded") << QStringList{"Descartar", "Descartar"} << "Coluna 1" << false;
        QTest::newRow("newer recovered") << QStringList{"Recuperar", "Descartar"} << "Turma B" << false;
        QTest::newRow("older recovered") << QStringList{"Descartar", "Recuperar"} << "Turma A" << false;
        QTest::newRow("both, the newer not saved")
            << QStringList{"Recuperar", "Recuperar", "Não gravar"} << "Turma A" << false;
        QTest::newRow("both, the older left for later")
            << QStringList{"Recuperar", "Recuperar", "Cancelar"} << "Turma B" << true;
    }
    void everyLeftTableIsOfferedNewestFirst()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, table);
        QFETCH(bool, olderLeft);
        {
            // Both running at once, so neither is offered the other's table.
            Child a, b;
            QVERIFY(a.start(QStringLiteral("Turma A")));
            QVERIFY(b.start(QStringLiteral("Turma B")));
            a.kill();
            b.kill();
        }
        const QStringList left = RecoveryFiles();
        QCOMPARE(left.size(), 2);

        // Shared with the answers still waiting, should the test end before them.
        struct Seen {
            std::vector<SeenBox> boxes;
            QStringList details;
        };
        const auto seen = std::make_shared<Seen>();
        seen->boxes.resize(size_t(answers.size()));
        const std::vector<SeenBox> &boxes = seen->boxes;
        const QStringList &details = seen->details;
        AnswerInTurn(seen, answers, 0);
        QVERIFY(fixture.open());
        QTRY_VERIFY(boxes.back().seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(boxes[0].text, QStringLiteral("Recuperar a tabela que não foi gravada?"));
        QVERIFY2(details[0].contains(QStringLiteral("Há mais uma tabela por recuperar")), qPrintable(details[0]));
        const bool replacing = answers[0] == QLatin1String("Recuperar");
        QCOMPARE(boxes[1].text, replacing ? QStringLiteral("Recuperar outra tabela que não foi gravada?")
                                          : QStringLiteral("Recuperar a tabela que não foi gravada?"));
        QCOMPARE(boxes[1].buttons, 2);
        QVERIFY(!details[1].contains(QStringLiteral("Há mais")));
        if (answers.size() > 2)
            QCOMPARE(boxes[2].text, QStringLiteral("A tabela tem alterações que não foram gravadas. "
                                                   "Gravar antes de recuperar outra tabela?"));

        QCOMPARE(form->table.cell(1, 0), table);
        const bool recovered = table != QLatin1String("Coluna 1");
        QCOMPARE(form->History->hasUnsavedChanges(), recovered);
        if (recovered)
            QCOMPARE(form->table.cells(), ChildCells(table));
        // The window's own copy, when it holds a table, and the older one left for later.
        const QStringList now = RecoveryFiles();
        QCOMPARE(now.size(), int(recovered) + int(olderLeft));
        QStringList stillLeft;
        for (const QString &name : left)
            if (now.contains(name))
                stillLeft << name;
        QCOMPARE(stillLeft.size(), int(olderLeft));
        if (olderLeft)
            QCOMPARE(ReadCopy(stillLeft.first()).cells, ChildCells(QStringLiteral("Turma A")));
        if (answers.size() > 2 && answers[2] == QLatin1String("Não gravar")) {
            // The newer one is still in the history.
            form->Anular1->trigger();
            QCOMPARE(form->table.cell(1, 0), QStringLiteral("Turma B"));
        }
        fixture.close();

        if (olderLeft) {
            SeenBox later;
            QVERIFY(openAnswering(later, QStringLiteral("Recuperar")));
            QCOMPARE(later.text, QStringLiteral("Recuperar a tabela que não foi gravada?"));
            QCOMPARE(form->table.cells(), ChildCells(QStringLiteral("Turma A")));
        }
    }

    // A data folder that is full: the left table is offered all the same;
    // recovered, it stays on disk while no copy of the window's own can be
    // written, and goes once one is.
    void aFullDataFolderStillOffersTheTable()
    {
        QVERIFY(LeaveAKilledTable());
        const QString left = RecoveryFolder() + u'/' + RecoveryFiles().first();
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{0, before.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        SeenBox offer;
        const bool opened = openAnswering(offer, QStringLiteral("Recuperar"));
        QTest::qWait(form ? form->RecoveryDelay + 200 : 0);
        const QStringList whileFull = RecoveryFiles();
        setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(opened);
        QCOMPARE(offer.text, QStringLiteral("Recuperar a tabela que não foi gravada?"));
        QCOMPARE(form->table.cells(), ChildCells());
        QCOMPARE(whileFull, QStringList{QFileInfo(left).fileName()});

        // Room again: the next change writes the window's own copy.
        form->History->typeCell(3, 3, QStringLiteral("5"));
        form->History->endTyping();
        QTRY_VERIFY(!QFile::exists(left));
        QCOMPARE(RecoveryFiles().size(), 1);
        QCOMPARE(ReadCopy(RecoveryFiles().first()).cells, form->table.cells());
    }

    // The copy keeps what the table's file held for the program that left
    // it: a file changed since is asked about before the recovered table is
    // saved over it.
    void aRecoveredTablesFileChangedSinceIsAsked()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("g.imp"));
        numivo::DataTable opened;
        opened.writeHeadings();
        numivo::FileStamp stamp;
        numivo::SaveDataFile(opened, file, &stamp);
        stamp.written = false; // as the program that left it had opened it
        opened.setCell(1, 1, QStringLiteral("recuperado"));
        QVERIFY(QDir().mkpath(RecoveryFolder()));
        QFile copy(RecoveryFolder() + QStringLiteral("/tabela-1-1.json"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(numivo::EncodeRecoveryFile(numivo::TakeSnapshot(opened, file), QDateTime::currentDateTimeUtc(), stamp));
        copy.close();
        opened.setCell(1, 1, QStringLiteral("de outro programa"));
        numivo::SaveDataFile(opened, file);

        SeenBox offer;
        QVERIFY(openAnswering(offer, QStringLiteral("Recuperar")));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("recuperado"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - g.imp"));
        // The window's own copy carries the stamp on, for a crash to come.
        QCOMPARE(RecoveryFiles().size(), 1);
        QFile own(RecoveryFolder() + u'/' + RecoveryFiles().first());
        QVERIFY(own.open(QIODevice::ReadOnly));
        numivo::FileStamp carried;
        numivo::DecodeRecoveryFile(own.readAll(), nullptr, &carried);
        QCOMPARE(carried.hash, stamp.hash);
        const numivo::ui::DataFileNameChooser before = numivo::ui::ChooseDataFileName;
        numivo::ui::ChooseDataFileName = [file](QWidget *, QFileDialog::AcceptMode, const QString &) { return file; };
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Cancelar"));
        form->Gravar1->trigger();
        numivo::ui::ChooseDataFileName = before;
        QVERIFY(question.seen);
        QCOMPARE(question.text,
                 QStringLiteral("O ficheiro g.imp foi alterado por outro programa depois de aberto. Substituir?"));
        numivo::DataTable onDisk;
        numivo::OpenDataFile(onDisk, file);
        QCOMPARE(onDisk.cell(1, 1), QStringLiteral("de outro programa"));
        QVERIFY(form->History->hasUnsavedChanges());
    }

    void aRunningProgramsTableIsLeftToIt()
    {
        Child child;
        QVERIFY(child.start());
        QVERIFY(fixture.open());
        QTest::qWait(200);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(RecoveryFiles().size(), 1);
        fixture.close();
        child.kill();
        SeenBox offer;
        QVERIFY(openAnswering(offer, QStringLiteral("Descartar")));
    }

    void anUnreadableFileIsSetAsideAndTold()
    {
        // init() has removed the folder, so it must be made again before a file can be put there.
        QVERIFY(QDir().mkpath(RecoveryFolder()));
        const QString bad = RecoveryFolder() + QStringLiteral("/tabela-1-1.json");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // JSON that breaks off after its first key, under a name that fits the pattern of the
        // recovery files.
        file.write("{\"format\":");
        file.close();
        SeenBox told;
        CloseNextBox(told);
        QVERIFY(fixture.open());
        QTRY_VERIFY(told.seen);
        QCOMPARE(told.title, QStringLiteral("Calculadora"));
        QVERIFY(told.text.contains(bad + QStringLiteral(".ilegivel")));
        QVERIFY(!QFile::exists(bad));
        QVERIFY(QFile::exists(bad + QStringLiteral(".ilegivel")));
        // A file that cannot be read must not keep the program from starting.
        QVERIFY(form->isVisible());
    }

    void writtenAWhileAfterTheChangeAndRemovedBySaving()
    {
        QVERIFY(fixture.open());
        // Nothing runs before the table changes.
        QVERIFY(!form->RecoveryTimer->isActive());
        form->Grfica1Click();
        ClickCell(form->Grid, 1, 5);
        TypeText(QStringLiteral("8"));
        // The keystroke itself never writes.
        QCOMPARE(RecoveryFiles(), QStringList());
        QVERIFY(form->RecoveryTimer->isActive());
        // Half a second after the last change, not two.
        QCOMPARE(form->RecoveryDelay, 500);
        QVERIFY(form->RecoveryTimer->interval() <= form->RecoveryDelay);
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles().size(), 1, 3000);
        QFile written(RecoveryFolder() + u'/' + RecoveryFiles().first());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(numivo::DecodeRecoveryFile(written.readAll()).cells, form->table.cells());

        QTemporaryDir folder;
        const numivo::ui::DataFileNameChooser before = numivo::ui::ChooseDataFileName;
        const QString path = folder.filePath(QStringLiteral("gravada.imp"));
        numivo::ui::ChooseDataFileName = [path](QWidget *, QFileDialog::AcceptMode, const QString &) { return path; };
        form->Gravar1->trigger();
        numivo::ui::ChooseDataFileName = before;
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    // A data folder that cannot be written, or a disk that is full: no copy,
    // no box, and the table as typed.
    void aFolderThatCannotBeWrittenIsSilent_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("folder is a file") << false;
        QTest::newRow("full disk") << true;
    }
    void aFolderThatCannotBeWrittenIsSilent()
    {
        QFETCH(bool, fullDisk);
        // Makes the parent folder alone. In the first case a plain file then takes the name of the
        // recovery folder, so the program cannot create it.
        QVERIFY(QDir().mkpath(QFileInfo(RecoveryFolder()).absolutePath()));
        if (!fullDisk) {
            QFile blocker(RecoveryFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QVERIFY(fixture.open());
        form->Grfica1Click();
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        if (fullDisk) {
            // Lowers only the soft limit on the size of a written file, to 1024 bytes. The hard
            // limit is kept, so that the old value can be set again.
            const rlimit limit{1024, before.rlim_max}; // the lock fits, the table does not
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ClickCell(form->Grid, 3, 2);
        TypeText(QStringLiteral("41\n"));
        // Half a second longer than the program's own delay, so the attempt to write has been made
        // before anything is checked.
        QTest::qWait(form->RecoveryDelay + 500);
        // The limit holds for the whole process, so it is lifted before the checks, any of which
        // may end the test early.
        setrlimit(RLIMIT_FSIZE, &before);
        // A failed attempt is not tried again by the timer while the table stays unchanged.
        QVERIFY(!form->RecoveryTimer->isActive());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->table.cell(3, 2), QStringLiteral("41"));
        QCOMPARE(RecoveryFiles(), QStringList());
        // Needed for the plain file, as init() clears folders only. In the full disk case the name
        // belongs to a folder, which this call leaves for init().
        QFile::remove(RecoveryFolder());
    }

    // An imported table is the file it came from, as an opened one is: the
    // copy of the changes it replaced goes at once, not when a timer runs.
    void anImportRemovesTheCopyAtOnce()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
        form->History->typeCell(1, 1, QStringLiteral("4"));
        form->History->endTyping();
        form->WriteRecovery();
        QCOMPARE(RecoveryFiles().size(), 1);
        form->ApplyImportedTable(numivo::DecodeCsv("Notas\r\n12,5\r\n9\r\n"), QStringLiteral("/tmp/notas.csv"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("9"));
        // No event has run since: no timer could have removed it.
        QCOMPARE(RecoveryFiles(), QStringList());
    }

    void aTableBackAsSavedRemovesIt()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
        // Types through the history and closes the step, then writes at once instead of waiting
        // for the timer. A single undo thus leads back to the table as it was saved.
        form->History->typeCell(1, 1, QStringLiteral("4"));
        form->History->endTyping();
        form->WriteRecovery();
        QCOMPARE(RecoveryFiles().size(), 1);
        form->Anular1->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles(), QStringList(), 3000);
    }
};

NUMIVO_TEST_MAIN_WITH_CHILD(TestRecoveryWindow, ChildVariable, RunChild)

#include "tst_recoverywindow.moc"

// Recovery in real programs: a program killed after typing leaves its table,
// and the next start offers it and brings it back exactly.
#include "../GridTyping.h"
#include "../SaveQuestion.h"
#include "table/CsvFile.h"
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
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <cstdio>
#include <memory>

namespace {

const char *const ChildVariable = "NUMIVO_RECOVERY_CHILD";

QString RecoveryFolder() { return numivo::DefaultRecoveryFolder(); }

QStringList RecoveryFiles()
{
    return QDir(RecoveryFolder()).entryList({QStringLiteral("tabela-*.json")}, QDir::Files);
}

// What the child types, and so the table it leaves behind.
const QString ChildTyping = QStringLiteral("12\n3,5\n-7\n");

numivo::DataTable &ChildTable()
{
    static numivo::DataTable table;
    table.writeHeadings();
    table.setCell(2, 1, QStringLiteral("12"));
    table.setCell(2, 2, QStringLiteral("3,5"));
    table.setCell(2, 3, QStringLiteral("-7"));
    table.setCell(1, 0, QStringLiteral("Idades"));
    return table;
}

// The child program: types into its table, says "ready" once its recovery
// file is written, and waits to be killed.
int RunChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    TForm1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 3;
    window.Grfica1Click();
    ClickCell(window.Grid, 2, 1);
    TypeText(ChildTyping);
    window.History->record(QStringLiteral("títulos das colunas"), [&window] {
        numivo::SetTitles(window.table, {QStringLiteral("Idades"), QStringLiteral("Coluna 2"), QStringLiteral("Coluna 3")});
    });
    if (window.table.cells() != ChildTable().cells())
        return 4;
    // Written off the typing, a while later.
    if (!QTest::qWaitFor([] { return !RecoveryFiles().isEmpty(); }, 5000))
        return 5;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// A child program typing into its table, up to the point where its table is on disk.
struct Child {
    QProcess process;
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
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
bool LeaveAKilledTable()
{
    Child child;
    if (!child.start())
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
        QCOMPARE(form->table.cells(), ChildTable().cells());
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
        QCOMPARE(form->table.cells(), ChildTable().cells());
        QCOMPARE(RecoveryFiles().size(), 1);
        const QString copy = RecoveryFolder() + u'/' + RecoveryFiles().first();

        QVERIFY(activate());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->table.cell(2, 1), QString());
        QVERIFY(form->History->hasUnsavedChanges());
        // Well past the time a copy is written or removed in.
        QTest::qWait(form->RecoveryDelay + 300);
        QTRY_VERIFY(!form->RecoveryTimer->isActive());
        QCOMPARE(RecoveryFiles().size(), 1);
        QFile kept(copy);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(numivo::DecodeRecoveryFile(kept.readAll()).cells, ChildTable().cells());

        // Closing asks, and "Cancelar" keeps everything.
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Cancelar"));
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(question.seen);
        QVERIFY(form->isVisible());
        QVERIFY(activate());
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->table.cells(), ChildTable().cells());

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
        QCOMPARE(form->table.cells(), ChildTable().cells());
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
        QVERIFY(QDir().mkpath(RecoveryFolder()));
        const QString bad = RecoveryFolder() + QStringLiteral("/tabela-1-1.json");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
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
            const rlimit limit{1024, before.rlim_max}; // the lock fits, the table does not
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ClickCell(form->Grid, 3, 2);
        TypeText(QStringLiteral("41\n"));
        QTest::qWait(form->RecoveryDelay + 500);
        setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(!form->RecoveryTimer->isActive());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->table.cell(3, 2), QStringLiteral("41"));
        QCOMPARE(RecoveryFiles(), QStringList());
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
        form->History->typeCell(1, 1, QStringLiteral("4"));
        form->History->endTyping();
        form->WriteRecovery();
        QCOMPARE(RecoveryFiles().size(), 1);
        form->Anular1->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(RecoveryFiles(), QStringList(), 3000);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    TestRecoveryWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoverywindow.moc"

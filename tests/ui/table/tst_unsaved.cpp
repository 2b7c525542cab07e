// Unsaved changes in a real main window: every way of closing, "Novo" and
// "Abrir" ask first, and each answer does what it says; saving asks before
// replacing another file.
#include "../ChildProgram.h"
#include "../SaveQuestion.h"
#include "../../table/Immutable.h"
#include "table/DataFile.h"
#include "table/RecoveryFile.h"
#include "table/TableHistory.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

using numivo::ui::ChooseDataFileName;
using numivo::ui::DataFileNameChooser;

namespace {

// Gives empty bytes for a file that cannot be opened, so a missing file and an empty one look the
// same. A test that needs the difference has to check for it.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The table another program puts in a file.
QByteArray OtherProgramsFile()
{
    // Always the same table, so a test can call this again later and compare its bytes with what
    // is on the disk.
    numivo::DataTable other;
    other.writeHeadings();
    other.setCell(1, 1, QStringLiteral("de outro programa"));
    return numivo::EncodeDataFile(other);
}

// Another program changes the file as `how` says: rewritten in place,
// replaced by a file renamed over it, rewritten with the same bytes (only its
// time changes), or deleted.
bool ChangeFromOutside(const QString &path, const QString &how)
{
    // Deleting needs no new bytes. Each of the other ways writes a whole file.
    if (how == QLatin1String("deleted"))
        return QFile::remove(path);
    // Read before the file is opened below, because Truncate empties it at once.
    const QByteArray bytes = how == QLatin1String("touched only") ? Contents(path) : OtherProgramsFile();
    // A later time than the save's, even on a disk that keeps whole seconds.
    QTest::qWait(how == QLatin1String("touched only") ? 1100 : 0);
    // The new file lies beside the old one, so the rename stays within one file system and puts a
    // different file under the same name.
    const QString target = how == QLatin1String("by rename") ? path + QStringLiteral(".novo") : path;
    QFile file(target);
    // A short write counts as a failure, so that a test does not go on with half a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // QFile buffers what it writes; closing it puts the bytes in the file before the rename.
    file.close();
    // Written in place, there is nothing left to do. std::rename is used because QFile::rename
    // refuses a name that already exists.
    return target == path || std::rename(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// Its value is the file the second program works on. twoProgramsOnOneFile() sets it for the
// process it starts, and the main at the end of this source looks at it.
const char *const ChildVariable = "NUMIVO_UNSAVED_CHILD";

// The second program on the file the variable names: it opens the file,
// types a cell, saves it and ends.
int RunChild(int argc, char **argv)
{
    // The exit code is all the parent checks: 3 when the window did not show, 4 when the save
    // failed or left changes unsaved, 0 when all went well.
    const QString file = qEnvironmentVariable(ChildVariable);
    // Must exist before the window, as Qt needs it for any widget. Being declared first, it is
    // also destroyed last.
    QApplication app(argc, argv);
    ChooseDataFileName = [file](QWidget *, QFileDialog::AcceptMode, const QString &) { return file; };
    TForm1 window;
    if (!ShowInGraphicMode(window))
        return 3;
    window.OpenTableFile(file);
    window.History->typeCell(3, 5, QStringLiteral("de B"));
    // Ends the step of typing before the save, so the cell counts as finished.
    window.History->endTyping();
    if (!window.SaveTable() || window.History->hasUnsavedChanges())
        return 4;
    return 0;
}

// Files larger than `bytes` cannot be written while it lives.
struct FileSizeLimit {
    // Keeps the limit in force before and sets a smaller one. It holds for the whole process, not
    // for one file, so an object of this type should live no longer than the save it is meant to
    // break.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges could not raise it again and the destructor would fail to restore the old
        // value.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    rlimit m_before{};
};

} // namespace

// Each test starts with a fresh window in the graphic mode. It changes the table through type(),
// queues the names the file dialog will give in `chosen`, sets up the answer to the next message
// box and then runs the command, in that order, since the boxes appear while the command is still
// running. Afterwards it compares the table, the file on the disk, the title and
// hasUnsavedChanges().
class TestUnsaved : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;
    // Copied before initTestCase() replaces the chooser, and put back by cleanupTestCase().
    const DataFileNameChooser defaultChooser = ChooseDataFileName;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList chosen; // names the file dialog gives, one per showing; then none
    // Counts every showing of the file dialog, also one that gives no name. The tests use it to
    // tell a save straight to the file from one that went through the dialog.
    int chooserCalls = 0;

    QString path(const QString &name) const { return folder->filePath(name); }
    // A file of an empty table, opened in the window.
    void openEmptyFile(const QString &file)
    {
        // The file is really written and then opened, so the window knows it as its own and can
        // notice when another program changes it.
        numivo::DataTable start;
        start.writeHeadings();
        numivo::SaveDataFile(start, file);
        form->OpenTableFile(file);
    }
    // Changes a cell through the history, without keys. Ending the typing at once makes every call
    // a finished change, which a write straight into form->table would not record.
    void type(int column, int row, const QString &text)
    {
        form->History->typeCell(column, row, text);
        form->History->endTyping();
    }

    // Closes the window the way `how` says; true when it closed.
    bool closeBy(const QString &how)
    {
        TForm1 &w = *form;
        // These two commands end the event loop, so they need one running. The command is queued
        // with a zero timer and runs once exec() has started.
        if (how == "fechar" || how == "ctrl-f") {
            // These end the program: the event loop ends when it closed.
            QTimer::singleShot(0, &w, [&w, how] {
                if (how == "fechar")
                    w.FecharOFF1->trigger();
                else
                    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
            });
            // Only while the loop runs: an exit outside it would end later dialogs at once.
            QTimer stillOpen;
            // Stops the loop after a second if the window stayed open, for instance because the
            // question was answered with "Cancelar". The exit code 1 tells that case from a normal
            // end, which gives 0. The timer is destroyed on leaving this block and cannot fire
            // later.
            stillOpen.setSingleShot(true);
            connect(&stillOpen, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
            stillOpen.start(1000);
            const bool ended = QCoreApplication::exec() == 0;
            // Both are needed: the loop ended on the program's own request, and the window is gone
            // from the screen.
            return ended && !w.isVisible();
        }
        if (how == "square")
            QTest::mouseClick(w.Shape1, Qt::LeftButton, {}, QPoint(4, 24));
        else if (how == "label")
            QTest::mouseClick(w.Label4, Qt::LeftButton);
        else if (how == "ctrl-o")
            QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        else if (how == "close box")
            w.windowHandle()->close();
        // Lets pending events run, as the closing may take effect after the click or key has
        // returned. A `how` that matches none of the branches does nothing and so reports a window
        // still open.
        QTest::qWait(50);
        return !w.isVisible();
    }

private slots:
    void initTestCase()
    {
        // Otherwise Qt would end the loop itself as soon as the last window closed, and closeBy()
        // could not tell whether the command had ended the program.
        QApplication::setQuitOnLastWindowClosed(false);
        // Hands out the queued names in order. With none left it returns an empty name, which
        // stands for a dialog that was cancelled.
        ChooseDataFileName = [this](QWidget *, QFileDialog::AcceptMode, const QString &) {
            ++chooserCalls;
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
    }
    void cleanupTestCase() { ChooseDataFileName = defaultChooser; }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        // Names that a test left unused would otherwise answer the dialogs of the next one.
        chosen.clear();
        chooserCalls = 0;
        QVERIFY(fixture.open());
        // The tests work on the table, so they start in the graphic mode. theStandardModeAsksToo()
        // switches back by itself.
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    void closing_data()
    {
        // Six ways of closing with six cases each, 36 rows. Each row says whether the window must
        // end up closed.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        const QStringList ways{"square", "label", "ctrl-o", "close box", "fechar", "ctrl-f"};
        for (const QString &how : ways) {
            // Returns the new row by reference, so the values after the call are streamed into it.
            // The name joins the way and the case, as in "square, Escape".
            auto row = [&how](const char *name) -> QTestData & { return QTest::newRow(qPrintable(how + QStringLiteral(", ") + QString::fromUtf8(name))); };
            row("no changes") << how << false << QString() << true;
            row("Cancelar") << how << true << QStringLiteral("Cancelar") << false;
            row("Escape") << how << true << QStringLiteral("Escape") << false;
            row("Não gravar") << how << true << QStringLiteral("Não gravar") << true;
            row("Gravar") << how << true << QStringLiteral("Gravar") << true;
            // "Gravar cancelled" is no button: the test presses "Gravar" and queues no file name,
            // so the dialog that follows is cancelled and the window must stay open.
            row("Gravar, its dialog cancelled") << how << true << QStringLiteral("Gravar cancelled") << false;
        }
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        if (changed)
            type(2, 7, QStringLiteral("12,5"));
        const QString file = path(QStringLiteral("notas.imp"));
        // A name is queued for this answer alone. With any other, the file must not exist at the
        // end.
        if (answer == QLatin1String("Gravar"))
            chosen << file;
        SeenBox question;
        // Without changes no answer is set up, and `seen` must stay false.
        if (changed)
            AnswerNextBox(question, answer == QLatin1String("Gravar cancelled") ? QStringLiteral("Gravar") : answer);
        QCOMPARE(closeBy(how), closes);
        // Checks both directions: the question came when there were changes, and did not come when
        // there were none.
        QCOMPARE(question.seen, changed);
        if (changed) {
            QCOMPARE(question.title, QStringLiteral("Calculadora"));
            QCOMPARE(question.text, QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de fechar?"));
            QCOMPARE(question.buttons, 3);
        }
        // The window object outlives its closing, so its table can still be read. Whatever the
        // answer, the cells must be as typed.
        QCOMPARE(form->table.cell(2, 7), changed ? QStringLiteral("12,5") : QString());
        QCOMPARE(QFile::exists(file), answer == QLatin1String("Gravar"));
        if (answer == QLatin1String("Gravar")) {
            // Read back into a separate table, so the comparison is with what is on the disk.
            numivo::DataTable saved;
            numivo::OpenDataFile(saved, file);
            QCOMPARE(saved.cells(), form->table.cells());
        }
    }

    // A save that fails once it has begun writing: nothing closes, the table
    // and the file saved before stay as they were.
    void aSaveFailingPartWayCloses_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"square", "ctrl-o", "close box", "fechar"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void aSaveFailingPartWayCloses()
    {
        QFETCH(QString, how);
        const QString file = path(QStringLiteral("turma.imp"));
        type(1, 1, QStringLiteral("1"));
        chosen << file;
        // The first save gives the table its own file, small and complete, which the failing save
        // must leave alone.
        form->Gravar1->trigger();
        const QByteArray before = Contents(file);
        QVERIFY(!before.isEmpty());
        // Makes the table clearly larger than the room left for it: the numbers 1000 to 200000
        // come to 1092 digits, while the limit below allows 100 bytes more than the first file.
        for (int r = 1; r <= 200; ++r)
            type(3, r, QString::number(r * 1000));
        const QVector<QString> cells = form->table.cells();

        // The table's own file: saved straight to, no file dialog.
        SeenBox question, error;
        // The error box appears after the question has been answered, so the watcher for it is
        // passed along with the first answer instead of being set up at the same time.
        AnswerNextBox(question, QStringLiteral("Gravar"), [&error] { CloseNextBox(error); });
        bool closed = true;
        {
            // The inner block ends the limit as soon as the closing has been tried, before the
            // checks read files or print messages.
            const FileSizeLimit limit(before.size() + 100);
            closed = closeBy(how);
        }
        QVERIFY(question.seen);
        QVERIFY(error.seen);
        QCOMPARE(error.icon, QMessageBox::Critical);
        // The one call is from the first save. The save from the closing question went straight to
        // the file.
        QCOMPARE(chooserCalls, 1);
        QVERIFY(!closed);
        QVERIFY(form->isVisible());
        QCOMPARE(form->table.cells(), cells);
        // Byte for byte the first save: a failed write must not leave a shortened file behind.
        QCOMPARE(Contents(file), before);
        QVERIFY(form->History->hasUnsavedChanges());
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - turma.imp"));
    }

    // A file that cannot be written is named in the refusal, in the
    // program's own words, not Qt's; the table stays unsaved.
    void anImmutableFileIsNamedInTheRefusal()
    {
        const QString file = path(QStringLiteral("g.imp"));
        type(1, 1, QStringLiteral("1"));
        chosen << file;
        form->Gravar1->trigger();
        ImmutableFile flag;
        // Where the flag cannot be set there is nothing to test, so the test is skipped and does
        // not count as failed.
        if (!flag.set(file))
            QSKIP("the immutable flag needs root and a filesystem that keeps it");
        type(1, 2, QStringLiteral("2"));
        // "Gravar" shows the file dialog even for a table that has its own file, so the name is
        // queued once more.
        chosen << file;
        SeenBox error;
        CloseNextBox(error);
        form->Gravar1->trigger();
        QVERIFY(error.seen);
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, QStringLiteral("Não foi possível gravar o ficheiro 'g.imp': o ficheiro está protegido "
                                            "contra alterações e não pode ser escrito."));
        // The program says "ficheiro" throughout, so this other word would show that the text came
        // from somewhere else.
        QVERIFY(!error.text.contains(QStringLiteral("arquivo")));
        QVERIFY(form->History->hasUnsavedChanges());
    }

    // Another program changed the table's own file after it was opened: the
    // save asks before putting the table over that program's change; a file
    // only touched, or gone, is just written.
    void aFileChangedElsewhereIsAsked_data()
    {
        // "in place" and "by rename" put other contents in the file, by rewriting it or by
        // exchanging it, and both must be noticed. A new time with the same bytes is no change
        // worth a question, and a deleted file has nothing to lose.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer"); // none when nothing is asked
        QTest::newRow("in place, Substituir") << "in place" << "Substituir";
        QTest::newRow("in place, Cancelar") << "in place" << "Cancelar";
        QTest::newRow("in place, Escape") << "in place" << "Escape";
        QTest::newRow("by rename, Substituir") << "by rename" << "Substituir";
        QTest::newRow("by rename, another name") << "by rename" << "Gravar com outro nome…";
        QTest::newRow("touched only") << "touched only" << "";
        QTest::newRow("deleted") << "deleted" << "";
    }
    void aFileChangedElsewhereIsAsked()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        const QString file = path(QStringLiteral("g.imp"));
        const QString other = path(QStringLiteral("h.imp"));
        // Opened first and changed from outside afterwards: the question depends on the file
        // differing from what the window opened.
        openEmptyFile(file);
        type(2, 2, QStringLiteral("7"));
        QVERIFY(ChangeFromOutside(file, how));
        // Taken after the change, so it holds the other program's bytes. For a deleted file it is
        // empty.
        const QByteArray outside = Contents(file);

        // The first name is for "Gravar" itself. The button "Gravar com outro nome…" shows the
        // dialog a second time and takes the next name.
        chosen << file;
        if (answer.startsWith(QStringLiteral("Gravar")))
            chosen << other;
        SeenBox question;
        if (!answer.isEmpty())
            AnswerNextBox(question, answer);
        form->Gravar1->trigger();
        // Time for a question that comes late, so that the rows without an answer do not pass too
        // early.
        QTest::qWait(50);
        QCOMPARE(question.seen, !answer.isEmpty());
        if (question.seen) {
            QCOMPARE(question.title, QStringLiteral("Calculadora"));
            QCOMPARE(question.text,
                     QStringLiteral("O ficheiro g.imp foi alterado por outro programa depois de aberto. Substituir?"));
            QCOMPARE(question.icon, QMessageBox::Warning);
            QCOMPARE(question.buttons, 3);
        }
        // The three answers that must leave the other program's file alone. "Substituir" and the
        // rows without a question write the table over it.
        const bool kept = answer == QLatin1String("Cancelar") || answer == QLatin1String("Escape")
                       || answer.startsWith(QStringLiteral("Gravar"));
        numivo::DataTable saved;
        if (kept) {
            QCOMPARE(Contents(file), outside);
        } else {
            numivo::OpenDataFile(saved, file);
            QCOMPARE(saved.cells(), form->table.cells());
        }
        QCOMPARE(chooserCalls, answer.startsWith(QStringLiteral("Gravar")) ? 2 : 1);
        if (answer.startsWith(QStringLiteral("Gravar"))) {
            numivo::OpenDataFile(saved, other);
            QCOMPARE(saved.cells(), form->table.cells());
            QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - h.imp"));
        }
        // Saving under another name counts as saved, though the first file was not written. Only
        // backing out leaves the changes unsaved.
        QCOMPARE(form->History->hasUnsavedChanges(), answer == QLatin1String("Cancelar") || answer == QLatin1String("Escape"));
        if (!kept) {
            // Saved now: saving again asks nothing.
            type(2, 3, QStringLiteral("8"));
            // No answer is set up this time: after its own save the window must take the file as
            // it now stands for its own.
            chosen << file;
            form->Gravar1->trigger();
            QVERIFY(!form->History->hasUnsavedChanges());
        }
    }

    // Two programs on one file: B saves after A opened it; A's save asks.
    void twoProgramsOnOneFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancelar") << "Cancelar";
        QTest::newRow("Substituir") << "Substituir";
    }
    void twoProgramsOnOneFile()
    {
        QFETCH(QString, answer);
        const QString file = path(QStringLiteral("turma.imp"));
        openEmptyFile(file);
        type(1, 1, QStringLiteral("de A"));

        // The second program is this same executable. With the variable in its environment it runs
        // RunChild() instead of the tests.
        QProcess b;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), file);
        // Its recovery copies apart from this program's.
        QTemporaryDir data;
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        b.setProcessEnvironment(environment);
        // Messages of the second program appear in the output of this one, which helps when its
        // exit code is not 0.
        b.setProcessChannelMode(QProcess::ForwardedChannels);
        b.start(QCoreApplication::applicationFilePath(), {});
        // Waits for the second program to end, so its save is complete before this window saves.
        QVERIFY(b.waitForFinished(30000));
        // Checked apart from the exit code, which means nothing after a crash.
        QCOMPARE(b.exitStatus(), QProcess::NormalExit);
        QCOMPARE(b.exitCode(), 0);
        numivo::DataTable saved;
        numivo::OpenDataFile(saved, file);
        // Makes sure the other program's cell is in the file; otherwise the checks after the
        // answer would prove nothing.
        QCOMPARE(saved.cell(3, 5), QStringLiteral("de B"));

        chosen << file;
        SeenBox question;
        AnswerNextBox(question, answer);
        form->Gravar1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(question.text,
                 QStringLiteral("O ficheiro turma.imp foi alterado por outro programa depois de aberto. Substituir?"));
        numivo::OpenDataFile(saved, file);
        // Nothing is merged. After "Cancelar" the file has the cell of B and not that of A, and
        // after "Substituir" it equals the table of A, so the cell of B is gone.
        if (answer == QLatin1String("Cancelar")) {
            QCOMPARE(saved.cell(3, 5), QStringLiteral("de B"));
            QCOMPARE(saved.cell(1, 1), QString());
            QVERIFY(form->History->hasUnsavedChanges());
        } else {
            QCOMPARE(saved.cells(), form->table.cells());
            QVERIFY(!form->History->hasUnsavedChanges());
        }
    }

    // "Gravar" in the closing question saves straight to the table's own
    // file, as it stands; the question about another program's change comes
    // there too.
    void theClosingQuestionSavesToTheOwnFile_data()
    {
        // The closing question is always answered with "Gravar". The answer here is to the second
        // question, and is empty when none is expected.
        QTest::addColumn<bool>("changedElsewhere");
        QTest::addColumn<QString>("answer"); // to the question about the change
        QTest::addColumn<bool>("closes");
        QTest::newRow("unchanged") << false << "" << true;
        QTest::newRow("changed, Substituir") << true << "Substituir" << true;
        QTest::newRow("changed, another name") << true << "Gravar com outro nome…" << true;
        QTest::newRow("changed, Cancelar") << true << "Cancelar" << false;
    }
    void theClosingQuestionSavesToTheOwnFile()
    {
        QFETCH(bool, changedElsewhere);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        const QString file = path(QStringLiteral("g.imp"));
        const QString other = path(QStringLiteral("outro.imp"));
        type(1, 1, QStringLiteral("1"));
        chosen << file;
        form->Gravar1->trigger();
        QCOMPARE(chooserCalls, 1);
        // A change after the save, so that closing has something to ask about.
        type(1, 2, QStringLiteral("2"));
        const QVector<QString> cells = form->table.cells();
        if (changedElsewhere)
            QVERIFY(ChangeFromOutside(file, QStringLiteral("in place")));
        // Only this answer leads to the file dialog, so only then is a name queued.
        if (answer.startsWith(QStringLiteral("Gravar")))
            chosen << other;

        SeenBox closing, changed;
        // The second question follows from the answer to the first, so its own answer is set up at
        // that point, and only when a second question is expected.
        AnswerNextBox(closing, QStringLiteral("Gravar"), [&] {
            if (!answer.isEmpty())
                AnswerNextBox(changed, answer);
        });
        QCOMPARE(closeBy(QStringLiteral("ctrl-o")), closes);
        QVERIFY(closing.seen);
        QCOMPARE(changed.seen, changedElsewhere);
        // The text ends in "gravado" and not "aberto", because here the window last saved the file
        // instead of opening it.
        if (changedElsewhere)
            QCOMPARE(changed.text,
                     QStringLiteral("O ficheiro g.imp foi alterado por outro programa depois de gravado. Substituir?"));
        // The file dialog only for another name.
        QCOMPARE(chooserCalls, answer.startsWith(QStringLiteral("Gravar")) ? 2 : 1);
        numivo::DataTable saved;
        // The window stayed open and the file still has exactly the other program's bytes, so
        // there is no saved table to compare.
        if (answer == QLatin1String("Cancelar")) {
            QCOMPARE(Contents(file), OtherProgramsFile());
            return;
        }
        numivo::OpenDataFile(saved, answer.startsWith(QStringLiteral("Gravar")) ? other : file);
        QCOMPARE(saved.cells(), cells);
    }

    void theStandardModeAsksToo()
    {
        type(1, 3, QStringLiteral("4"));
        // The mode without the "Editar" menu still holds the changed table, so closing must ask
        // there as well.
        form->Standard1Click();
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Cancelar"));
        QVERIFY(!closeBy(QStringLiteral("ctrl-o")));
        QVERIFY(question.seen);
    }

    void aSavedTableClosesWithoutAQuestion()
    {
        type(1, 3, QStringLiteral("4"));
        chosen << path(QStringLiteral("a.imp"));
        form->Gravar1->trigger();
        QVERIFY(!form->History->hasUnsavedChanges());
        // No answer is set up: the window is expected to close on its own, without a question.
        QVERIFY(closeBy(QStringLiteral("square")));
    }

    void typingTakenBackIsNoChange()
    {
        type(1, 3, QStringLiteral("4"));
        // The cell was empty at the start and is empty again. What counts is the contents of the
        // table, not how often it was typed in.
        type(1, 3, QString());
        QVERIFY(closeBy(QStringLiteral("ctrl-o")));
    }

    // "Novo" undone gives back exactly the file opened: nothing to save.
    void aTableBackAsItsFileHoldsIsNoChange()
    {
        const QString file = path(QStringLiteral("g.imp"));
        numivo::DataTable other;
        other.writeHeadings();
        other.setCell(1, 1, QStringLiteral("99"));
        numivo::SaveDataFile(other, file);
        form->OpenTableFile(file);
        // The table was just opened and has no changes, so "Novo" runs without a question.
        form->Novo1->trigger();
        QCOMPARE(form->table.cell(1, 1), QString());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("99"));
        // The undo brings back the file name too, not just the cells.
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - g.imp"));
        QVERIFY(!form->History->hasUnsavedChanges());
        QVERIFY(closeBy(QStringLiteral("ctrl-o")));
    }

    void newAndOpenAsk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        for (const char *command : {"Novo", "Abrir"}) {
            for (const char *answer : {"Cancelar", "Não gravar", "Gravar"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), QString::fromUtf8(answer))))
                    << QString::fromLatin1(command) << QString::fromUtf8(answer);
        }
    }
    void newAndOpenAsk()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        // A file with a single known value, so a later 99 in cell (1, 1) shows that this file was
        // opened.
        numivo::DataTable other;
        other.writeHeadings();
        other.setCell(1, 1, QStringLiteral("99"));
        const QString otherFile = path(QStringLiteral("outra.imp"));
        numivo::SaveDataFile(other, otherFile);
        const QString saveFile = path(QStringLiteral("minha.imp"));

        type(2, 2, QStringLiteral("7"));
        const QVector<QString> typed = form->table.cells();
        // The order of the two names matters: the save asks for its name before "Abrir" asks for
        // the file to open.
        if (answer == QLatin1String("Gravar"))
            chosen << saveFile;
        if (command == QLatin1String("Abrir"))
            chosen << otherFile;
        SeenBox question;
        AnswerNextBox(question, answer);
        (command == QLatin1String("Novo") ? form->Novo1 : form->Abrir1)->trigger();
        QVERIFY(question.seen);
        const QString doing = command == QLatin1String("Novo") ? QStringLiteral("criar uma tabela nova")
                                                                 : QStringLiteral("abrir outro ficheiro");
        QCOMPARE(question.text,
                 QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de %1?").arg(doing));
        // The question comes before any file dialog, so backing out of it means the dialog was
        // never shown.
        if (answer == QLatin1String("Cancelar")) {
            QCOMPARE(form->table.cells(), typed);
            QCOMPARE(chooserCalls, 0);
            return;
        }
        // Empty after both commands, as neither the new table nor the opened file has the 7. The
        // next check tells the two apart.
        QCOMPARE(form->table.cell(2, 2), QString());
        QCOMPARE(form->table.cell(1, 1), command == QLatin1String("Abrir") ? QStringLiteral("99") : QString());
        QCOMPARE(QFile::exists(saveFile), answer == QLatin1String("Gravar"));
        if (answer == QLatin1String("Gravar")) {
            numivo::DataTable saved;
            numivo::OpenDataFile(saved, saveFile);
            // What was saved is the table as typed, not the one that took its place.
            QCOMPARE(saved.cells(), typed);
        }
        QVERIFY(!form->History->hasUnsavedChanges());
    }

    void withoutChangesNothingIsAsked()
    {
        SeenBox question;
        form->Novo1->trigger();
        // A box might appear a moment after the command, so events run for a while before looking
        // for one.
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
    }

    void replacingAnotherFileIsAsked_data()
    {
        QTest::addColumn<QString>("answer");
        // The ampersand marks the access key and belongs to the button's text, so it has to be
        // part of the answer.
        QTest::newRow("Sim") << QStringLiteral("&Sim");
        QTest::newRow("Não") << QStringLiteral("&Não");
    }
    void replacingAnotherFileIsAsked()
    {
        QFETCH(QString, answer);
        const QString file = path(QStringLiteral("antiga.imp"));
        {
            // The inner block destroys the QFile, which writes out and closes the file before the
            // window saves to it.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("4\r\n201\r\n");
        }
        type(1, 1, QStringLiteral("5"));
        chosen << file; // "Não" shows the dialog again, and it is then cancelled
        SeenBox question;
        AnswerNextBox(question, answer);
        form->Gravar1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(question.title, QStringLiteral("Calculadora"));
        QCOMPARE(question.text, QStringLiteral("antiga.imp já existe.\nDeseja substituir?"));
        const bool replaced = answer == QLatin1String("&Sim");
        // "Sim" needs one showing of the dialog. "Não" brings it back, and with no name left in
        // the queue this second showing counts as cancelled.
        QCOMPARE(chooserCalls, replaced ? 1 : 2);
        QCOMPARE(Contents(file) == QByteArray("4\r\n201\r\n"), !replaced);
        QCOMPARE(form->History->hasUnsavedChanges(), !replaced);
        // A refused save must not give the window the name of the file that was turned down.
        QCOMPARE(form->windowTitle(), replaced ? QStringLiteral("Numivo v1.0 - antiga.imp") : QStringLiteral("Numivo v1.0"));
    }

    void savingAgainToItsOwnFileAsksNothing()
    {
        const QString file = path(QStringLiteral("propria.imp"));
        type(1, 1, QStringLiteral("5"));
        chosen << file;
        form->Gravar1->trigger();
        type(1, 2, QStringLiteral("6"));
        // The dialog is shown for the second save as well, hence the two calls counted below. What
        // must not come is the question about replacing, as the file is the table's own.
        chosen << file;
        form->Gravar1->trigger();
        QTest::qWait(50);
        QCOMPARE(chooserCalls, 2);
        QVERIFY(!form->History->hasUnsavedChanges());
        numivo::DataTable saved;
        numivo::OpenDataFile(saved, file);
        QCOMPARE(saved.cell(1, 2), QStringLiteral("6"));
    }

    void theSessionEndingAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("mayEnd");
        QTest::newRow("Cancelar") << QStringLiteral("Cancelar") << false;
        QTest::newRow("Não gravar") << QStringLiteral("Não gravar") << true;
    }
    void theSessionEndingAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, mayEnd);
        type(1, 1, QStringLiteral("5"));
        SeenBox question;
        AnswerNextBox(question, answer);
        // The argument says whether questions are allowed, and the result whether the session may
        // end. "Não gravar" lets it end, while "Cancelar" holds it back.
        QCOMPARE(form->SessionMayEnd(true), mayEnd);
        QVERIFY(question.seen);
        QCOMPARE(question.text,
                 QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de terminar a sessão?"));
        if (mayEnd) {
            // Answered once: the closing that follows asks no more.
            QVERIFY(closeBy(QStringLiteral("close box")));
        }
    }

    // "Não gravar" for a session end that another program then cancels: the
    // program goes on, and a new change is asked about again on closing.
    void aCancelledSessionEndAsksAgainAfterAChange()
    {
        type(1, 1, QStringLiteral("5"));
        SeenBox first;
        AnswerNextBox(first, QStringLiteral("Não gravar"));
        QVERIFY(form->SessionMayEnd(true));
        QVERIFY(first.seen);
        // This new change ends the effect of the earlier "Não gravar". Without it, the closing
        // would ask nothing, as theSessionEndingAsks() shows.
        type(1, 2, QStringLiteral("6"));
        SeenBox again;
        AnswerNextBox(again, QStringLiteral("Cancelar"));
        QVERIFY(!closeBy(QStringLiteral("close box")));
        QVERIFY(again.seen);
        QCOMPARE(again.text, QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de fechar?"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("6"));
    }

    // A session that may not ask keeps the table for the next start, and the
    // program's end that follows (the window destroyed without a close)
    // leaves that copy; a change afterwards, in a session end that was
    // cancelled, is handled as any other.
    void aSessionEndingWithoutQuestionsKeepsTheTable()
    {
        type(1, 1, QStringLiteral("5"));
        // With no questions allowed the session may end although there are changes. They are not
        // lost, since the table goes into a recovery file.
        QVERIFY(form->SessionMayEnd(false));
        QVERIFY(!QApplication::activeModalWidget());
        const QString folderPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 + QStringLiteral("/recuperacao");
        // Exactly one copy is expected, so the folder must hold none when the test starts.
        QCOMPARE(QDir(folderPath).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);
        // Destroys the window as the program's end would. cleanup() calls close() again
        // afterwards, so it has to bear being called twice.
        fixture.close();
        const QStringList left = QDir(folderPath).entryList({QStringLiteral("*.json")}, QDir::Files);
        QCOMPARE(left.size(), 1);
        QFile copy(folderPath + u'/' + left.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The cells lie in one flat list, column after column, so a cell is at column *
        // DefaultRows + row. The 5 in column 1, row 1 is therefore at DefaultRows + 1.
        QCOMPARE(numivo::DecodeRecoveryFile(copy.readAll()).cells.value(1 * numivo::DefaultRows + 1),
                 QStringLiteral("5"));
        copy.close();
        // Takes the copy away, so that a later run does not find it and count one file too many.
        QVERIFY(QDir(folderPath).removeRecursively());
    }
};

// One executable serves as both programs: it runs RunChild() when the variable is set, and the
// tests otherwise.
NUMIVO_TEST_MAIN_WITH_CHILD(TestUnsaved, ChildVariable, RunChild)
#include "tst_unsaved.moc"

// Unsaved changes in a real main window: every way of closing, "Novo" and
// "Abrir" ask first, and each answer does what it says; saving asks before
// replacing another file.
#include "../SaveQuestion.h"
#include "../../table/Immutable.h"
#include "table/DataFile.h"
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
#include <memory>
#include <sys/resource.h>

using numivo::ui::ChooseDataFileName;
using numivo::ui::DataFileNameChooser;

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files larger than `bytes` cannot be written while it lives.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    rlimit m_before{};
};

} // namespace

class TestUnsaved : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;
    const DataFileNameChooser defaultChooser = ChooseDataFileName;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList chosen; // names the file dialog gives, one per showing; then none
    int chooserCalls = 0;

    QString path(const QString &name) const { return folder->filePath(name); }
    void type(int column, int row, const QString &text)
    {
        form->History->typeCell(column, row, text);
        form->History->endTyping();
    }

    // Closes the window the way `how` says; true when it closed.
    bool closeBy(const QString &how)
    {
        TForm1 &w = *form;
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
            stillOpen.setSingleShot(true);
            connect(&stillOpen, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
            stillOpen.start(1000);
            const bool ended = QCoreApplication::exec() == 0;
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
        QTest::qWait(50);
        return !w.isVisible();
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ChooseDataFileName = [this](QWidget *, QFileDialog::AcceptMode, const QString &) {
            ++chooserCalls;
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        };
    }
    void cleanupTestCase() { ChooseDataFileName = defaultChooser; }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        chosen.clear();
        chooserCalls = 0;
        QVERIFY(fixture.open());
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        const QStringList ways{"square", "label", "ctrl-o", "close box", "fechar", "ctrl-f"};
        for (const QString &how : ways) {
            auto row = [&how](const char *name) -> QTestData & { return QTest::newRow(qPrintable(how + QStringLiteral(", ") + QString::fromUtf8(name))); };
            row("no changes") << how << false << QString() << true;
            row("Cancelar") << how << true << QStringLiteral("Cancelar") << false;
            row("Escape") << how << true << QStringLiteral("Escape") << false;
            row("Não gravar") << how << true << QStringLiteral("Não gravar") << true;
            row("Gravar") << how << true << QStringLiteral("Gravar") << true;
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
        if (answer == QLatin1String("Gravar"))
            chosen << file;
        SeenBox question;
        if (changed)
            AnswerNextBox(question, answer == QLatin1String("Gravar cancelled") ? QStringLiteral("Gravar") : answer);
        QCOMPARE(closeBy(how), closes);
        QCOMPARE(question.seen, changed);
        if (changed) {
            QCOMPARE(question.title, QStringLiteral("Calculadora"));
            QCOMPARE(question.text, QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de fechar?"));
            QCOMPARE(question.buttons, 3);
        }
        QCOMPARE(form->table.cell(2, 7), changed ? QStringLiteral("12,5") : QString());
        QCOMPARE(QFile::exists(file), answer == QLatin1String("Gravar"));
        if (answer == QLatin1String("Gravar")) {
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
        form->Gravar1->trigger();
        const QByteArray before = Contents(file);
        QVERIFY(!before.isEmpty());
        for (int r = 1; r <= 200; ++r)
            type(3, r, QString::number(r * 1000));
        const QVector<QString> cells = form->table.cells();

        chosen << file; // the table's own file: no question about replacing it
        SeenBox question, error;
        AnswerNextBox(question, QStringLiteral("Gravar"), [&error] { CloseNextBox(error); });
        bool closed = true;
        {
            const FileSizeLimit limit(before.size() + 100);
            closed = closeBy(how);
        }
        QVERIFY(question.seen);
        QVERIFY(error.seen);
        QCOMPARE(error.icon, QMessageBox::Critical);
        QVERIFY(!closed);
        QVERIFY(form->isVisible());
        QCOMPARE(form->table.cells(), cells);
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
        if (!flag.set(file))
            QSKIP("the immutable flag needs root and a filesystem that keeps it");
        type(1, 2, QStringLiteral("2"));
        chosen << file;
        SeenBox error;
        CloseNextBox(error);
        form->Gravar1->trigger();
        QVERIFY(error.seen);
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, QStringLiteral("Não foi possível gravar o ficheiro 'g.imp': o ficheiro está protegido "
                                            "contra alterações e não pode ser escrito."));
        QVERIFY(!error.text.contains(QStringLiteral("arquivo")));
        QVERIFY(form->History->hasUnsavedChanges());
    }

    void theStandardModeAsksToo()
    {
        type(1, 3, QStringLiteral("4"));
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
        QVERIFY(closeBy(QStringLiteral("square")));
    }

    void typingTakenBackIsNoChange()
    {
        type(1, 3, QStringLiteral("4"));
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
        form->Novo1->trigger();
        QCOMPARE(form->table.cell(1, 1), QString());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("99"));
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
        numivo::DataTable other;
        other.writeHeadings();
        other.setCell(1, 1, QStringLiteral("99"));
        const QString otherFile = path(QStringLiteral("outra.imp"));
        numivo::SaveDataFile(other, otherFile);
        const QString saveFile = path(QStringLiteral("minha.imp"));

        type(2, 2, QStringLiteral("7"));
        const QVector<QString> typed = form->table.cells();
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
        if (answer == QLatin1String("Cancelar")) {
            QCOMPARE(form->table.cells(), typed);
            QCOMPARE(chooserCalls, 0);
            return;
        }
        QCOMPARE(form->table.cell(2, 2), QString());
        QCOMPARE(form->table.cell(1, 1), command == QLatin1String("Abrir") ? QStringLiteral("99") : QString());
        QCOMPARE(QFile::exists(saveFile), answer == QLatin1String("Gravar"));
        if (answer == QLatin1String("Gravar")) {
            numivo::DataTable saved;
            numivo::OpenDataFile(saved, saveFile);
            QCOMPARE(saved.cells(), typed);
        }
        QVERIFY(!form->History->hasUnsavedChanges());
    }

    void withoutChangesNothingIsAsked()
    {
        SeenBox question;
        form->Novo1->trigger();
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
    }

    void replacingAnotherFileIsAsked_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Sim") << QStringLiteral("&Sim");
        QTest::newRow("Não") << QStringLiteral("&Não");
    }
    void replacingAnotherFileIsAsked()
    {
        QFETCH(QString, answer);
        const QString file = path(QStringLiteral("antiga.imp"));
        {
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
        QCOMPARE(chooserCalls, replaced ? 1 : 2);
        QCOMPARE(Contents(file) == QByteArray("4\r\n201\r\n"), !replaced);
        QCOMPARE(form->History->hasUnsavedChanges(), !replaced);
        QCOMPARE(form->windowTitle(), replaced ? QStringLiteral("Numivo v1.0 - antiga.imp") : QStringLiteral("Numivo v1.0"));
    }

    void savingAgainToItsOwnFileAsksNothing()
    {
        const QString file = path(QStringLiteral("propria.imp"));
        type(1, 1, QStringLiteral("5"));
        chosen << file;
        form->Gravar1->trigger();
        type(1, 2, QStringLiteral("6"));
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
        type(1, 2, QStringLiteral("6"));
        SeenBox again;
        AnswerNextBox(again, QStringLiteral("Cancelar"));
        QVERIFY(!closeBy(QStringLiteral("close box")));
        QVERIFY(again.seen);
        QCOMPARE(again.text, QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de fechar?"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("6"));
    }

    void aSessionEndingWithoutQuestionsKeepsTheTable()
    {
        type(1, 1, QStringLiteral("5"));
        QVERIFY(form->SessionMayEnd(false));
        QVERIFY(!QApplication::activeModalWidget());
        const QString folderPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 + QStringLiteral("/recuperacao");
        QCOMPARE(QDir(folderPath).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);
    }
};

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"

// The graphic mode with the real Orca screen reader, keys only: a typed cell
// and the move to the next, the mean from the keyboard, a refusal, the
// summary's first line, a chart drawn and a save.
#include "OrcaWindow.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Grid.h"
#include "ui/dialogs/duaslistas.h"
#include <QCheckBox>
#include <QTemporaryDir>

class OrcaTableTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    OrcaSpeech speech;

    // Types `open`, then, in the modal dialog it opens, runs `act` (which
    // types there); waits for the dialog to close.
    void inDialog(const QStringList &open, const std::function<void()> &act)
    {
        bool done = false;
        WhenModal([&](QWidget *dialog) {
            QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
            QVERIFY_SPOKEN(speech, "Seleccione");
            act();
            done = true;
        });
        PressKeys(open);
        QTRY_VERIFY_WITH_TIMEOUT(done && !QApplication::activeModalWidget(), 60000);
    }

private slots:
    void initTestCase()
    {
        OpenUnderOrca(f);
        if (QTest::currentTestFailed())
            return;
        speech.settle();
    }
    void cleanupTestCase() { f.close(); }

    // Tab into the table says the cell, with its column and row; after a
    // typed value, Enter says the next cell.
    void typedCellAndTheNext()
    {
        TForm1 &w = *f.window;
        w.Grfica1->trigger();
        QTRY_VERIFY(w.CheckBox1->hasFocus());
        speech.settle();
        speech.mark();
        PressKeys({"Tab", "Tab", "Tab"});
        QTRY_VERIFY(w.Grid->hasFocus());
        QVERIFY_SPOKEN(speech, "Coluna 1, linha 1, vazia");
        speech.settle();
        speech.mark();
        PressKeys({"9", "Return"});
        QTRY_COMPARE(w.table.cell(1, 1), QStringLiteral("9"));
        QVERIFY_SPOKEN(speech, "Coluna 1, linha 2, vazia");
        speech.settle();
    }

    // "Estatística > Média" by its key F3: a column ticked with Space, Enter.
    void meanThroughTheKeyboard()
    {
        f.window->table.setCell(1, 2, QStringLiteral("6"));
        speech.mark();
        inDialog({"F3"}, [] { PressKeys({"space", "Return"}); });
        if (QTest::currentTestFailed())
            return;
        QVERIFY_SPOKEN(speech, "Média: 7,5");
        speech.settle();
    }

    // Accepting "Seleccione" with nothing ticked says why it stays open; a
    // refused column is read as it stands in the panel.
    void nothingTickedAndARefusal()
    {
        speech.mark();
        inDialog({"F3"}, [this] {
            PressKeys({"space", "Return"}); // Coluna 1, ticked for the mean, now clear
            QVERIFY_SPOKEN(speech, "Nenhuma coluna marcada");
            PressKeys({"Tab", "space", "Return"}); // Coluna 2, empty
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY_SPOKEN(speech, "A coluna seleccionada tem que ter, pelo menos, uma entrada.");
        speech.settle();
    }

    // "Análise > Resumo estatístico" by its keys: the summary's first line is
    // read, not the separator above it.
    void summaryFirstLine()
    {
        // Coluna 1 alone ticked, as the mean had it.
        if (!TwoLists)
            TwoLists = new TTwoLists(f.window.get());
        TwoLists->CheckBox1->setChecked(true);
        TwoLists->CheckBox2->setChecked(false);
        speech.mark();
        inDialog({"alt+a", "r"}, [] { PressKeys({"Return"}); });
        if (QTest::currentTestFailed())
            return;
        QVERIFY_SPOKEN(speech, "Resumo estatístico");
        QVERIFY(!speech.sinceText().contains(QStringLiteral("---")));
        speech.settle();
    }

    // "Gráficos > Gráfico de barras": the chart is drawn and its panel text read.
    void chartDrawn()
    {
        TForm1 &w = *f.window;
        w.CheckBox1->setChecked(true);
        speech.mark();
        PressKeys({"alt+g", "b"});
        QTRY_VERIFY(!w.Image1->isEmpty());
        QVERIFY_SPOKEN(speech, "Gráfico de barras");
        speech.settle();
    }

    // Ctrl+G saves, and says so.
    void saveSaysItSaved()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("notas.imp"));
        numivo::ui::ChooseDataFileName = [path](QWidget *, QFileDialog::AcceptMode, const QString &) { return path; };
        speech.mark();
        PressKeys({"ctrl+g"});
        QTRY_VERIFY(QFileInfo::exists(path));
        QVERIFY_SPOKEN(speech, "Tabela gravada em notas.imp.");
        speech.settle();
    }
};

QTEST_MAIN(OrcaTableTest)
#include "tst_orca_table.moc"

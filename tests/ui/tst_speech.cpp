// What the window gives a screen reader to say when a command ends: the
// display's new value, errors and refusals as alerts, the first lines of what
// a command wrote to the panel. Checked on the announcer and on the
// accessibility events it sends.
#include "KeyTyping.h"
#include "WindowFixture.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"
#include "ui/platform/Announcer.h"
#include "ui/widgets/Visor.h"
#include <QAccessible>
#include <QRegularExpression>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include "ui/widgets/Grid.h"
#include "ui/widgets/ChartImage.h"

using Urgency = numivo::Announcer::Urgency;

class SpeechTest : public QObject {
    Q_OBJECT

    WindowFixture f;
    QStringList said;
    QList<Urgency> urgencies;

    void type(const char *keys) { TypeKeys(f.window.get(), keys, 0); }
    // What was said since the last call, waiting for the messages still due.
    QStringList heard()
    {
        for (int i = 0; i < 100 && f.window->Announcer1->hasPending(); ++i)
            QTest::qWait(20);
        QCoreApplication::processEvents();
        return std::exchange(said, {});
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // The dialogs outlive the windows, as the program's do.
        TwoLists = new TTwoLists;
        Escolher = new TEscolher;
        Desvio = new TDesvio;
    }
    void init()
    {
        QVERIFY(f.open());
        said.clear();
        urgencies.clear();
        connect(f.window->Announcer1, &numivo::Announcer::spoken, this, [this](const QString &text, Urgency urgency) {
            said << text;
            urgencies << urgency;
        });
    }
    void cleanup() { f.close(); }

    void nothingAtStart()
    {
        QCOMPARE(heard(), QStringList());
        QVERIFY(f.window->Visor->hasFocus());
        QCOMPARE(f.window->Visor->text(), QStringLiteral("0"));
    }

    void keysSayTheDisplay_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QString>("visor");
        QTest::newRow("digits are echoed by the reader") << QByteArray("125") << QStringList() << "125";
        QTest::newRow("an operator waits") << QByteArray("12.5+") << QStringList{"12,5 mais"} << "12,5";
        QTest::newRow("result") << QByteArray("12.5+7\r") << QStringList{"12,5 mais", "19,5"} << "19,5";
        QTest::newRow("equals again") << QByteArray("5+3==") << QStringList{"5 mais", "8", "11"} << "11";
        QTest::newRow("other operator") << QByteArray("5+3*") << QStringList{"5 mais", "5 vezes"} << "5";
        QTest::newRow("clear") << QByteArray("5+c") << QStringList{"5 mais", "0"} << "0";
        QTest::newRow("clear entry") << QByteArray("5+3e") << QStringList{"5 mais", "0"} << "0";
        QTest::newRow("long result rounded") << QByteArray("1/3\r") << QStringList{"1 a dividir por", "cerca de 0,333333"}
                                             << "0,333333333333333";
    }
    void keysSayTheDisplay()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QStringList, spoken);
        QFETCH(QString, visor);
        type(keys.constData());
        QCOMPARE(heard(), spoken);
        QCOMPARE(f.window->Visor->text(), visor);
    }

    void divisionByZeroIsAnAlert()
    {
        type("1/");
        heard();
        urgencies.clear();
        type("0\r");
        QCOMPARE(heard(), QStringList{"ERRO, Divisão por zero."});
        QCOMPARE(urgencies, QList<Urgency>{Urgency::Alert});
        QCOMPARE(f.window->Visor->text(), QStringLiteral("ERRO, Divisão por zero"));
    }

    // The screen reader is told through a notification in a status line:
    // its name is the message (the announcer then shows it; Orca's own tests
    // hear it).
    void notificationHoldsTheMessage()
    {
        type("2+2\r");
        QCOMPARE(heard(), (QStringList{"2 mais", "4"}));
        QAccessibleInterface *note = QAccessible::queryAccessibleInterface(f.window->Announcer1->notification());
        QVERIFY(note);
        QCOMPARE(note->role(), QAccessible::Notification);
        QCOMPARE(note->text(QAccessible::Name), QStringLiteral("4"));
        QCOMPARE(note->parent()->role(), QAccessible::StatusBar);
        QVERIFY(!note->state().focusable);
        // One pixel inside the display's frame, drawing nothing.
        QCOMPARE(f.window->Announcer1->notification()->size(), QSize(1, 1));
    }

    // The Standard mode shows the calculator alone: the graphic area is hidden,
    // and a screen reader finds none of it showing; the Visor has the focus,
    // at start and after coming back.
    void standardModeHidesTheGraphicArea()
    {
        TForm1 &w = *f.window;
        for (QWidget *control : {static_cast<QWidget *>(w.Grid), static_cast<QWidget *>(w.RichEdit1),
                                 static_cast<QWidget *>(w.CheckBox1), static_cast<QWidget *>(w.Image1)}) {
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
            QVERIFY(QAccessible::queryAccessibleInterface(control)->state().invisible);
        }
        QVERIFY(w.Visor->hasFocus());
        f.click(QStringLiteral("SpeedButton19"));
        QVERIFY(w.Grid->isVisible());
        QTRY_VERIFY(w.CheckBox1->hasFocus());
        QCOMPARE(w.Visor->focusPolicy(), Qt::NoFocus);
        f.click(QStringLiteral("SpeedButton19"));
        QVERIFY(!w.Grid->isVisible());
        QTRY_VERIFY(w.Visor->hasFocus());
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("SpeedButton37"))->isVisible());
    }

    // Each button's command is an item of "Estatística" or "Gráficos", shown
    // in the graphic mode only.
    void menusHoldTheButtonsCommands()
    {
        TForm1 &w = *f.window;
        QVERIFY(!w.Estatstica1->menuAction()->isVisible());
        QVERIFY(!w.Grficos1->menuAction()->isVisible());
        f.click(QStringLiteral("SpeedButton19"));
        QVERIFY(w.Estatstica1->menuAction()->isVisible());
        QCOMPARE(w.Estatstica1->title(), QStringLiteral("E&statística"));
        QCOMPARE(w.Grficos1->title(), QStringLiteral("&Gráficos"));
        QStringList items;
        for (QMenu *menu : {w.Estatstica1, w.Grficos1})
            for (QAction *action : menu->actions())
                items << (action->isSeparator() ? QStringLiteral("-") : action->text() + u' ' + action->shortcut().toString());
        QCOMPARE(items, (QStringList{"&Totais das colunas ", "&Média F3", "M&ediana F4", "&Desvio padrão F5", "-",
                                     "&Ordenar colunas ", "&Apagar coluna ", "-", "&Ler o visor F6",
                                     "Gráfico de &barras ", "&Histograma ", "Gráfico de &linhas ",
                                     "&Nuvem de pontos ", "-", "&Apagar gráfico ", "Limpar &informações ", "-",
                                     "E&xplorar o gráfico ", "&Ouvir o gráfico ", "Ver como &tabela "}));
        // F3 asks for the column as the mean's button does.
        QString caption;
        WhenModal([&caption](QWidget *modal) {
            caption = modal->windowTitle();
            if (auto *cancel = modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn2")))
                cancel->click();
        });
        QTest::keyClick(&w, Qt::Key_F3);
        QTRY_COMPARE(caption, QStringLiteral("Seleccione"));
        // "Limpar informações" empties the panel.
        w.infoPanel().appendLine(QStringLiteral("linha"));
        w.Limparinformaes1->trigger();
        QCOMPARE(w.RichEdit1->toPlainText(), QString());
    }

    void readTheDisplayAgain()
    {
        type("7+");
        heard();
        f.click(QStringLiteral("SpeedButton19"));
        QTest::keyClick(f.window.get(), Qt::Key_F6);
        QCOMPARE(heard(), QStringList{"7"});
    }

    // A command's panel lines: the first ones are read, the rest counted; the
    // separator line is not read.
    void summaryIsRead()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        w.table.setCell(1, 1, QStringLiteral("9"));
        w.table.setCell(1, 2, QStringLiteral("6"));
        heard();
        WhenModal([](QWidget *modal) {
            modal->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
        });
        w.Resumoestatstico1->trigger();
        const QStringList spoken = heard();
        QCOMPARE(spoken.size(), 1);
        QVERIFY2(spoken[0].startsWith(QStringLiteral("Resumo estatístico.")), qPrintable(spoken[0]));
        QVERIFY2(spoken[0].contains(QRegularExpression(QStringLiteral("Mais \\d+ linhas em Informações\\.$"))),
                 qPrintable(spoken[0]));
        QVERIFY(!spoken[0].contains(QStringLiteral("---")));
    }

    // A refusal is read whole, as an alert.
    void refusalIsAnAlert()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        heard();
        urgencies.clear();
        WhenModal([](QWidget *modal) {
            modal->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(false);
            modal->findChild<QCheckBox *>(QStringLiteral("CheckBox2"))->setChecked(true);
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
        });
        w.Mdia1->trigger();
        QCOMPARE(heard(), QStringList{"A coluna seleccionada tem que ter, pelo menos, uma entrada."});
        QCOMPARE(urgencies, QList<Urgency>{Urgency::Alert});
    }

    // A titled column is named by its title: the check boxes here and in the
    // dialogs, the cell a learner reaches in the table.
    void titledColumns()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        w.table.setCell(1, 0, QStringLiteral("Notas"));
        w.table.setCell(1, 3, QStringLiteral("9"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.CheckBox1)->text(QAccessible::Name),
                 QStringLiteral("Coluna 1: Notas"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.CheckBox2)->text(QAccessible::Name), QStringLiteral("Coluna 2"));
        QCOMPARE(w.CheckBox1->text(), QStringLiteral("Coluna 1")); // the screen shows what it showed
        QString inDialog;
        WhenModal([&inDialog](QWidget *modal) {
            inDialog = QAccessible::queryAccessibleInterface(modal->findChild<QCheckBox *>(QStringLiteral("CheckBox1")))
                           ->text(QAccessible::Name);
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn2"))->click();
        });
        w.Mdia1->trigger();
        QCOMPARE(inDialog, QStringLiteral("Coluna 1: Notas"));
        WhenModal([&inDialog](QWidget *modal) {
            inDialog = QAccessible::queryAccessibleInterface(modal->findChild<QWidget *>(QStringLiteral("RadioButton1")))
                           ->text(QAccessible::Name);
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn2"))->click();
        });
        w.Ordenarcolunas1->trigger();
        QCOMPARE(inDialog, QStringLiteral("Coluna 1: Notas"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        heard();
        w.Grid->setFocus();
        QTRY_VERIFY(w.Grid->hasFocus());
        heard();
        w.Grid->setCurrentCell(1, 3);
        QCOMPARE(heard(), QStringList{"Notas, linha 3, 9"});
        w.Grid->setCurrentCell(2, 4);
        QCOMPARE(heard(), QStringList{"Coluna 2, linha 4, vazia"});
    }

    // The arrow keys stop on a greyed item of a pop-up menu, so a screen
    // reader finds it; it still does nothing.
    void greyedItemsAreFound()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        w.Grid->setFocus();
        QTRY_VERIFY(w.Grid->hasFocus());
        QTest::keyClick(w.Grid, Qt::Key_Menu);
        QTRY_VERIFY(w.PopupMenu2->isVisible());
        QVERIFY(w.PopupMenu2->activeAction() != w.Copiarvaloresparaoclipboard1);
        QTest::keyClick(w.PopupMenu2, Qt::Key_Up);
        QCOMPARE(w.PopupMenu2->activeAction(), w.Copiarvaloresparaoclipboard1);
        QVERIFY(!w.Copiarvaloresparaoclipboard1->isEnabled());
        QTest::keyClick(w.PopupMenu2, Qt::Key_Return);
        QTest::keyClick(w.PopupMenu2, Qt::Key_Escape);
        QTRY_VERIFY(!w.PopupMenu2->isVisible());
    }

    // "Seleccione" accepted with nothing ticked stays open, and says why.
    void nothingTickedIsSaid()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        heard();
        bool stayedOpen = false;
        QStringList inDialog;
        WhenModal([&](QWidget *modal) {
            for (auto *box : modal->findChildren<QCheckBox *>())
                box->setChecked(false);
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
            stayedOpen = modal->isVisible();
            inDialog = heard();
            modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn2"))->click();
        });
        w.Mediana1->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(inDialog, QStringList{"Nenhuma coluna marcada: marque uma coluna, ou duas para uma tabela de frequências."});
    }

    // Changes a learner cannot see are said: a sorted table, a cleared column.
    void tableChangesAreSaid()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        w.table.setCell(1, 1, QStringLiteral("3"));
        w.table.setCell(1, 2, QStringLiteral("1"));
        heard();
        auto choose = [](const char *radio) {
            WhenModal([radio](QWidget *modal) {
                modal->findChild<QAbstractButton *>(QLatin1String(radio))->click();
                modal->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
            });
        };
        choose("RadioButton1");
        w.Ordenarcolunas1->trigger();
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("1"));
        const QString sorted = heard().join(u' ');
        QVERIFY2(sorted.contains(QStringLiteral("Tabela ordenada pela coluna 1.")), qPrintable(sorted));
        choose("RadioButton1");
        w.Apagarcoluna1->trigger();
        QCOMPARE(w.table.cell(1, 1), QString());
        const QString cleared = heard().join(u' ');
        QVERIFY2(cleared.contains(QStringLiteral("Coluna 1 apagada.")), qPrintable(cleared));
    }

    // The Visor is a read-only text that is not editable (so a screen reader
    // does not say each new value again), its line the whole value.
    void visorAsAText()
    {
        type("19.5");
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(f.window->Visor);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Visor"));
        QVERIFY(face->state().readOnly);
        QVERIFY(!face->state().editable);
        QVERIFY(face->state().focused);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 4);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("19,5"));
        QCOMPARE(text->textAtOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral("1"));
    }
};

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"

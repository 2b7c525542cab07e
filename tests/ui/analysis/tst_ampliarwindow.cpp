// "Ampliar informações": the panel in a larger window, opened with F7 or
// from the menu, following the panel, resizable and copyable.
#include "../WindowFixture.h"
#include "ui/dialogs/ampliar.h"
#include "ui/dialogs/duaslistas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

class TestAmpliarWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;

    // The view's line at its top (from 0).
    static int topLine(QPlainTextEdit *edit) { return edit->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    // "Seleccione" answered with column 1 alone, once it shows.
    static void AnswerColumn1()
    {
        WhenModal([](QWidget *) {
            for (QCheckBox *box : {TwoLists->CheckBox1, TwoLists->CheckBox2, TwoLists->CheckBox3})
                if (box->isChecked() != (box == TwoLists->CheckBox1))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
    }
    void summary()
    {
        AnswerColumn1();
        form->Resumoestatstico1->trigger();
    }

private slots:
    void initTestCase() { TwoLists = new TTwoLists; }
    void init()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { fixture.close(); }

    void openedWithF7()
    {
        QCOMPARE(form->Ampliarinformaes1->text(), QStringLiteral("Ampliar &informações"));
        QVERIFY(!form->Ampliar); // made on first use
        form->infoPanel().appendLine(QStringLiteral("Olá"));
        QTest::keyClick(form.get(), Qt::Key_F7);
        QVERIFY(form->Ampliar);
        QVERIFY(QTest::qWaitForWindowExposed(form->Ampliar));
        QVERIFY(!form->Ampliar->isModal());
        QCOMPARE(form->Ampliar->windowTitle(), QStringLiteral("Informações"));
        QCOMPARE(form->Ampliar->RichEdit1->toPlainText(), QStringLiteral("Olá"));
        QCOMPARE(form->Ampliar->RichEdit1->accessibleName(), QStringLiteral("Informações"));
        QVERIFY(form->Ampliar->RichEdit1->isReadOnly());
        // Larger than the panel, and resizable.
        QVERIFY(form->Ampliar->RichEdit1->font().pixelSize() > form->RichEdit1->font().pixelSize());
        QVERIFY(form->Ampliar->minimumSize() != form->Ampliar->maximumSize());
        form->Ampliar->resize(900, 600);
        QTRY_COMPARE(form->Ampliar->size(), QSize(900, 600));
        // Escape closes it; the menu item shows it again.
        QTest::keyClick(form->Ampliar, Qt::Key_Escape);
        QVERIFY(!form->Ampliar->isVisible());
        form->Ampliarinformaes1->trigger();
        QVERIFY(form->Ampliar->isVisible());
    }

    // It follows the panel: the new result's first line at its top too.
    void followsThePanel()
    {
        for (int i = 0; i < 60; ++i)
            form->infoPanel().appendLine(QStringLiteral("linha antiga %1").arg(i));
        form->Ampliarinformaes1->trigger();
        TAmpliar *view = form->Ampliar;
        QVERIFY(QTest::qWaitForWindowExposed(view));
        fixture.fill(1, {"5", "2", "9", "4", "7", "4", "5", "4"});
        summary();
        QTRY_COMPARE(view->RichEdit1->toPlainText(), form->RichEdit1->toPlainText());
        QTRY_COMPARE(topLine(view->RichEdit1), 60);
        QCOMPARE(view->RichEdit1->document()->findBlockByNumber(61).text(), QStringLiteral("Resumo estatístico"));
        // Scrolling the panel scrolls the view.
        form->RichEdit1->verticalScrollBar()->setValue(10);
        QTRY_COMPARE(topLine(view->RichEdit1), 10);
        // "Limpar informações" empties both.
        form->SpeedButton30Click();
        QTRY_VERIFY(view->RichEdit1->toPlainText().isEmpty());
    }

    void letterAndCopy()
    {
        fixture.fill(1, {"Azul", "Verde", "Azul"});
        AnswerColumn1();
        form->Tabeladefrequncias1->trigger();
        form->Ampliarinformaes1->trigger();
        TAmpliar *view = form->Ampliar;
        const int height = view->letterHeight();
        view->Button1->click();
        QVERIFY(view->letterHeight() > height);
        view->Button2->click();
        view->Button2->click();
        QVERIFY(view->letterHeight() < height);
        // Tables stay in line: the tab stops grow with the letter.
        QVERIFY(view->RichEdit1->tabStopDistance() >= form->RichEdit1->tabStopDistance());
        // The whole text, tabs and all, as the panel's own copy gives it.
        QGuiApplication::clipboard()->clear();
        view->Button3->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), form->RichEdit1->toPlainText());
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Azul\t2\t66,7\t2\t66,7")));
        // A selection copies with Ctrl+C.
        view->RichEdit1->selectAll();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view->RichEdit1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), form->RichEdit1->toPlainText());
    }

    // The Standard mode has no panel: F7 does nothing there.
    void notInTheStandardMode()
    {
        form->Standard1Click();
        QTest::keyClick(form.get(), Qt::Key_F7);
        QVERIFY(!form->Ampliar);
        QVERIFY(!form->Ampliarinformaes1->isEnabled());
        form->Grfica1Click();
        QVERIFY(form->Ampliarinformaes1->isEnabled());
    }
};

QTEST_MAIN(TestAmpliarWindow)
#include "tst_ampliarwindow.moc"

// The "Análise" menu in the real window: shown in the graphic mode only.
#include "../WindowFixture.h"
#include "ui/dialogs/duaslistas.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestAnalysisWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;

    void fill(int column, const QStringList &values)
    {
        for (int r = 0; r < values.size(); ++r)
            form->table.setCell(column, r + 1, values[r]);
    }
    QString panel() const { return form->RichEdit1->toPlainText(); }
    void ticks(bool c1, bool c2, bool c3)
    {
        form->CheckBox1->setChecked(c1);
        form->CheckBox2->setChecked(c2);
        form->CheckBox3->setChecked(c3);
    }
    QList<QAction *> visibleMenus() const
    {
        QList<QAction *> shown;
        for (QAction *action : form->menuBar()->actions())
            if (action->isVisible())
                shown << action;
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The settings go to a folder of the tests', never the user's.
        QStandardPaths::setTestModeEnabled(true);
        TwoLists = new TTwoLists;
    }
    void init()
    {
        QSettings(QStringLiteral("Numivo"), QStringLiteral("Numivo")).clear();
        QVERIFY(fixture.open());
    }
    void cleanup() { fixture.close(); }

    void hiddenInTheStandardMode()
    {
        QVERIFY(form->Anlise1);
        QCOMPARE(form->Anlise1->objectName(), QStringLiteral("Anlise1"));
        QCOMPARE(form->Anlise1->title(), QStringLiteral("&Análise"));
        QVERIFY(!form->Anlise1->menuAction()->isVisible());
        QVERIFY(!visibleMenus().contains(form->Anlise1->menuAction()));
        const QSize standard = form->size();
        form->Grfica1Click();
        QVERIFY(form->Anlise1->menuAction()->isVisible());
        // Right after "Calculadora".
        const QList<QAction *> menus = form->menuBar()->actions();
        QCOMPARE(menus.indexOf(form->Anlise1->menuAction()), menus.indexOf(form->Calculadora1->menuAction()) + 1);
        form->Standard1Click();
        QVERIFY(!form->Anlise1->menuAction()->isVisible());
        QCOMPARE(form->size(), standard);
    }

};

QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysiswindow.moc"

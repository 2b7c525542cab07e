// What a screen reader finds in the windows: every control that takes the
// focus carries the name a sighted user reads on or beside it.
#include "WindowFixture.h"
#include "core/Errors.h"
#include "ui/Grid.h"
#include "ui/about.h"
#include "ui/escolha.h"
#include "ui/headers.h"
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString SpokenName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// "objectName=spoken name" of every control of the window that Tab reaches.
QStringList FocusStops(QWidget *window)
{
    QStringList stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        stops << widget->objectName() + u'=' + SpokenName(widget);
    }
    stops.sort();
    return stops;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    WindowFixture f;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void dialogFocusStops_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("column choice") << "Escolher"
                                       << QStringList{"BitBtn1=Aceitar", "BitBtn2=Cancelar", "RadioButton1=Coluna 1",
                                                      "RadioButton2=Coluna 2", "RadioButton3=Coluna 3"};
        QTest::newRow("titles") << "Heads"
                                << QStringList{"BitBtn1=OK", "BitBtn2=Cancelar", "Edit1=Coluna 1:", "Edit2=Coluna 2:",
                                               "Edit3=Coluna 3:"};
        QTest::newRow("about") << "AboutX" << QStringList{"BitBtn1=OK"};
    }
    void dialogFocusStops()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, stops);
        std::unique_ptr<QDialog> window;
        if (dialog == QLatin1String("Escolher"))
            window = std::make_unique<TEscolher>();
        else if (dialog == QLatin1String("Heads"))
            window = std::make_unique<THeads>();
        else
            window = std::make_unique<TAboutX>();
        QCOMPARE(FocusStops(window.get()), stops);
    }

    // Each title box is read by its own label, also while it holds the focus.
    void titleBoxesReadTheirLabels()
    {
        THeads dialog;
        dialog.setTitles({QStringLiteral("Idade"), QStringLiteral("Altura"), QString()});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const std::array<QLineEdit *, 3> edits{dialog.Edit1, dialog.Edit2, dialog.Edit3};
        const std::array<QObject *, 3> labels{dialog.Label1, dialog.Label2, dialog.Label3};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(edits[i]);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::EditableText);
            QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Coluna %1:").arg(i + 1));
            // The label is known as the box's own (the frame labels all three).
            QList<QObject *> byLabels;
            for (const auto &relation : face->relations(QAccessible::Label))
                byLabels << relation.first->object();
            QVERIFY(byLabels.contains(labels[i]));
            for (QObject *other : labels)
                QCOMPARE(byLabels.contains(other), other == labels[i]);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.Edit1)->text(QAccessible::Value), QStringLiteral("Idade"));
    }

    void errorReportFocusStops()
    {
        QStringList stops;
        WhenModal([&stops](QWidget *modal) {
            stops = FocusStops(modal);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        f.window->RunGuarded([] { throw numivo::ConvertError(QStringLiteral("ERRO")); });
        QCOMPARE(stops.size(), 1);
        QVERIFY2(stops.first().endsWith(QLatin1String("=OK")), qPrintable(stops.join(u'|')));
    }

    void mainWindowFocusStops()
    {
        f.click(QStringLiteral("SpeedButton19"));
        QCOMPARE(FocusStops(f.window.get()),
                 (QStringList{"CheckBox1=Coluna 1", "CheckBox2=Coluna 2", "CheckBox3=Coluna 3", "Grid=Tabela de dados",
                              "Image1=Gráfico", "RichEdit1=Informações"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

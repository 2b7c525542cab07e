// One proportional sans-serif face for everything the program's own controls
// leave to the application: the menus, Qt's file and print dialogs and the
// message boxes, the carried one, whatever the system's "sans-serif" is (a
// monospace face on a minimal machine) and whichever Liberation it has.
#include "../WindowFixture.h"
#include "charts/CarriedFaces.h"
#include <QRawFont>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrintDialog>
#include <QTreeView>

namespace {

const QString Face = QStringLiteral("Numivo Sans");

QString FaceOf(const QWidget *widget) { return QFontInfo(widget->font()).family(); }

} // namespace

class AppFontTest : public QObject {
    Q_OBJECT
    WindowFixture f;

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void applicationFontIsTheCarriedSans()
    {
        QCOMPARE(QFontInfo(QApplication::font()).family(), Face);
        // The carried face itself, not a system face of that name.
        QCOMPARE(QRawFont::fromFont(QApplication::font()).fontTable("glyf"),
                 QRawFont(numivo::CarriedFaceData(numivo::CarriedFace::Sans).toByteArray(), 12).fontTable("glyf"));
        // At the size the platform gives, so the menu bar keeps its height.
        QCOMPARE(QApplication::font().pointSizeF(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
        QCOMPARE(FaceOf(f.window->menuBar()), Face);
        QCOMPARE(FaceOf(f.window->Ficheiro1), Face);
        QCOMPARE(FaceOf(f.window->Calculadora1), Face);
        QCOMPARE(FaceOf(f.window->PopupMenu2), Face);
    }

    void messageBoxes()
    {
        f.window->Grfica1->trigger();
        QString face;
        QString textFace;
        WhenModal([&](QWidget *modal) {
            face = FaceOf(modal);
            if (auto *text = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                textFace = FaceOf(text);
            modal->close();
        });
        f.window->SpeedButton37Click(); // "Dados Insuficientes..."
        QCOMPARE(face, Face);
        QCOMPARE(textFace, Face);
    }

    void fileDialog()
    {
        f.window->Grfica1->trigger();
        QString face;
        QString listFace;
        WhenModal([&](QWidget *modal) {
            face = FaceOf(modal);
            if (auto *list = modal->findChild<QTreeView *>())
                listFace = FaceOf(list);
            static_cast<QDialog *>(modal)->reject();
        });
        f.window->Abrir1->trigger();
        QCOMPARE(face, Face);
        QCOMPARE(listFace, Face);
    }

    void printDialog()
    {
        f.window->Grfica1->trigger();
        QString face;
        WhenModal([&](QWidget *modal) {
            QVERIFY(qobject_cast<QPrintDialog *>(modal));
            face = FaceOf(modal);
            static_cast<QDialog *>(modal)->reject();
        });
        f.window->Imprimir1->trigger();
        QCOMPARE(face, Face);
    }
};

QTEST_MAIN(AppFontTest)
#include "tst_appfont.moc"

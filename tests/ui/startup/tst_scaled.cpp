// At a display scale of 200 % the chart picture is enlarged pixel for pixel
// and the pictures drawn by the program are drawn at the screen's resolution.
#include "ui/window/Calculad.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Logo.h"
#include <QApplication>
#include <QTest>

class ScaledTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void chartPictureInBlocks()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Grfica1->trigger();
        // Single pixels of every kind next to each other: any smoothing mixes them.
        QImage chart(335, 153, QImage::Format_RGB32);
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                chart.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : (x % 3 ? qRgb(255, 255, 0) : qRgb(255, 255, 255)));
        window.SetChartPicture(chart);
        const QImage shown = window.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), chart.size() * 2);
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x)
                for (int dy : {0, 1})
                    for (int dx : {0, 1})
                        if (shown.pixel(2 * x + dx, 2 * y + dy) != chart.pixel(x, y))
                            QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
    }

    void logosAtTheScreenResolution()
    {
        TForm1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Grfica1->trigger();
        QTRY_VERIFY(!window.GIFImage2->pixmap().isNull());
        QCOMPARE(window.GIFImage2->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(window.GIFImage2->pixmap().size(), QSize(152, 90));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScaledTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scaled.moc"

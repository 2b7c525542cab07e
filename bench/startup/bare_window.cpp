// The yardstick of the start-up benchmark: the least a Qt Widgets program with
// a menu bar and a label does before its window maps.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Janela"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&Ficheiro"));
    file->addAction(QStringLiteral("&Fechar"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Calculadora"))->addAction(QStringLiteral("&Standard"));
    window.setCentralWidget(new QLabel(QStringLiteral("0,"), &window));
    window.resize(223, 248);
    window.show();
    return app.exec();
}

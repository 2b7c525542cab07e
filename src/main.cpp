// Numivo: a calculator with elementary statistics and charts.
#include "ui/Calculad.h"
#include "ui/QtTexts.h"
#include "ui/Startup.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(ApplicationTitle);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.numivo"));
    numivo::InstallQtTexts();

    // Qt has taken its own options out of the arguments by now.
    const numivo::CommandLine line = numivo::ParseCommandLine(app.arguments().mid(1));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "numivo: %s\n", qUtf8Printable(line.error));
        return 2;
    }

    // Every window lives until the program ends; the dialogs stay hidden until used.
    numivo::CreateProgramWindows();
    if (!line.file.isEmpty())
        Form1->OpenAtStart(line.file);

    Form1->show();
    const int result = app.exec();
    delete Form1; // and the dialogs with it
    return result;
}

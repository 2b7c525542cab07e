// Numivo: a calculator with elementary statistics and charts.
#include "ui/window/Calculad.h"
#include "ui/platform/AppFont.h"
#include "ui/platform/QtTexts.h"
#include "ui/start/Startup.h"
#include <QApplication>
#include <cstdio>

namespace {

int Refuse(const QString &error)
{
    std::fprintf(stderr, "numivo: %s\n", qUtf8Printable(error));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    {
        // Answered or refused before Qt connects to a display, which it could not do everywhere.
        QStringList raw;
        for (int i = 1; i < argc; ++i)
            raw << QString::fromLocal8Bit(argv[i]);
        const numivo::CommandLine words = numivo::ReadCommandLine(raw);
        if (!words.error.isEmpty())
            return Refuse(words.error);
        if (!words.answer.isEmpty()) {
            std::fputs(qUtf8Printable(words.answer), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(ApplicationTitle);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.numivo"));
    numivo::InstallQtTexts();
    numivo::InstallApplicationFont();

    // Qt has taken its own options out of the arguments by now.
    const numivo::CommandLine line = numivo::ParseCommandLine(app.arguments().mid(1));
    if (!line.error.isEmpty())
        return Refuse(line.error);

    // Every window lives until the program ends; the dialogs stay hidden until used.
    numivo::CreateProgramWindows();
    if (!line.file.isEmpty())
        Form1->OpenAtStart(line.file);

    Form1->show();
    const int result = app.exec();
    delete Form1; // and the dialogs with it
    return result;
}

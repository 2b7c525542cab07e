// Numivo: a calculator with elementary statistics and charts.
#include "ui/Calculad.h"
#include "ui/SomaCol.h"
#include "ui/about.h"
#include "ui/desvpadr.h"
#include "ui/duaslistas.h"
#include "ui/escolha.h"
#include "ui/headers.h"
#include "ui/QtTexts.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name, not the display name: Qt would append a display name to every caption.
    QApplication::setApplicationName(ApplicationTitle);
    numivo::InstallQtTexts();

    // Every window lives until the program ends; the dialogs stay hidden until used.
    Form1 = new TForm1;
    Escolher = new TEscolher(Form1);
    Desvio = new TDesvio(Form1);
    TwoLists = new TTwoLists(Form1);
    Heads = new THeads(Form1);
    SomaDasColunas = new TSomaDasColunas(Form1);
    AboutX = new TAboutX(Form1);

    Form1->show();
    const int result = app.exec();
    delete Form1; // and the dialogs with it
    return result;
}

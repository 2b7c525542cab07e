/*
 * Turns the command line into a file to open or a refusal message, and creates the main window and
 * its dialogs.
 */
#include "ui/Startup.h"
#include "ui/Calculad.h"
#include "ui/SomaCol.h"
#include "ui/about.h"
#include "ui/desvpadr.h"
#include "ui/duaslistas.h"
#include "ui/escolha.h"
#include "ui/headers.h"

namespace numivo {

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const QString usage = QStringLiteral("\nUso: numivo [FICHEIRO.imp]");
    CommandLine line;
    // Each refusal returns before `file` is set, so `file` and `error` are never both filled.
    if (arguments.size() > 1) {
        line.error = QStringLiteral("A Numivo abre um ficheiro de dados de cada vez.") + usage;
        return line;
    }
    if (arguments.isEmpty())
        return line;
    const QString &argument = arguments.first();
    // Names that look like options are taken for them, even if such a file exists.
    if (argument.startsWith(u'-') || !argument.endsWith(QLatin1String(".imp"), Qt::CaseInsensitive)) {
        line.error = QStringLiteral("\"%1\" não é um ficheiro de dados (.imp).").arg(argument) + usage;
        return line;
    }
    // Kept as given, "DADOS.IMP" included; whether the file exists is not checked here.
    line.file = argument;
    return line;
}

void CreateProgramWindows()
{
    // Form1 comes first: each line below reads it as the dialog's parent.
    Form1 = new TForm1;
    Escolher = new TEscolher(Form1);
    Desvio = new TDesvio(Form1);
    TwoLists = new TTwoLists(Form1);
    Heads = new THeads(Form1);
    SomaDasColunas = new TSomaDasColunas(Form1);
    AboutX = new TAboutX(Form1);
}

} // namespace numivo

#include "ui/start/Startup.h"
#include "ui/window/Calculad.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"

namespace numivo {

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const QString usage = QStringLiteral("\nUso: numivo [FICHEIRO.imp]");
    CommandLine line;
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
    line.file = argument;
    return line;
}

CommandLine CheckFileArguments(const QStringList &rawArguments)
{
    // Qt's options that take the next word as their value (Qt also reads them with two dashes).
    static const QStringList takesValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("geometry"), QStringLiteral("title"),
        QStringLiteral("icon"), QStringLiteral("session"), QStringLiteral("display"),
        QStringLiteral("name"), QStringLiteral("style"), QStringLiteral("stylesheet"),
        QStringLiteral("visual"),
    };
    QStringList words;
    for (qsizetype i = 0; i < rawArguments.size(); ++i) {
        const QString &argument = rawArguments.at(i);
        if (!argument.startsWith(u'-') || argument.size() == 1) {
            words << argument;
            continue;
        }
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (takesValue.contains(option))
            ++i;
    }
    return ParseCommandLine(words);
}

void CreateProgramWindows()
{
    Form1 = new TForm1;
    Escolher = new TEscolher(Form1);
    Desvio = new TDesvio(Form1);
    TwoLists = new TTwoLists(Form1);
    Heads = new THeads(Form1);
    SomaDasColunas = new TSomaDasColunas(Form1);
    AboutX = new TAboutX(Form1);
}

} // namespace numivo

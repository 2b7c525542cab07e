/*
 * Turns the program's arguments into a CommandLine holding a file, an error or an answer, and
 * builds the windows. ReadCommandLine is the full path: CheckFileArguments sorts options from
 * plain words, ParseCommandLine judges the words, and the file that remains is looked up on disk.
 * An error or answer ends that path early, with the file left empty. Building the windows is a
 * separate step that uses none of this.
 */
#include "ui/start/Startup.h"
#include "ui/window/Calculad.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/classes.h"
#include "ui/dialogs/folhas.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"
#include <QFileInfo>

namespace numivo {

namespace {

const QString Usage = QStringLiteral("Uso: numivo [FICHEIRO.imp]");

// The file and answer stay empty, so a refusal carries nothing but its message and the usage line.
CommandLine Refused(const QString &message)
{
    CommandLine line;
    line.error = message + u'\n' + Usage;
    return line;
}

} // namespace

QString HelpText()
{
    return Usage + QStringLiteral("\n"
                                  "Calculadora com estatística elementar e gráficos. Com um ficheiro de\n"
                                  "dados (.imp), abre-o no modo gráfico, como \"Ficheiro > Abrir\".\n"
                                  "\n"
                                  "  -h, --help      mostra esta ajuda e termina\n"
                                  "  -v, --version   mostra a versão e termina\n");
}

QString VersionText()
{
    // NUMIVO_VERSION is joined to the text at compile time, so it must be defined as a quoted
    // string.
    return QStringLiteral("Numivo " NUMIVO_VERSION "\n"
                          "Copyright (C) 2001-2026 Associação Numivo\n"
                          "Licença GPLv3+: GNU GPL versão 3 ou posterior <https://gnu.org/licenses/gpl.html>.\n"
                          "É software livre: pode alterá-lo e distribuí-lo. Não há QUALQUER GARANTIA,\n"
                          "na medida em que a lei o permita.\n");
}

// No words is a valid start with all three fields empty. Two words are refused before either is
// looked at, and the disk is not consulted here. "DADOS.IMP" passes, as case is ignored; "-x.imp"
// does not.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    if (arguments.size() > 1)
        return Refused(QStringLiteral("A Numivo abre um ficheiro de dados de cada vez."));
    CommandLine line;
    if (arguments.isEmpty())
        return line;
    const QString &argument = arguments.first();
    // Names that look like options are taken for them, even if such a file exists.
    if (argument.startsWith(u'-') || !argument.endsWith(QLatin1String(".imp"), Qt::CaseInsensitive))
        return Refused(QStringLiteral("\"%1\" não é um ficheiro de dados (.imp).").arg(argument));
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
    // And those that take none.
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
        QStringLiteral("sync"), QStringLiteral("nograb"), QStringLiteral("dograb"),
        QStringLiteral("qmljsdebugger"),
    };
    // Help and version are noted and answered after the loop, so an unknown option later in the
    // line is still refused.
    QStringList words;
    bool help = false;
    bool version = false;
    for (qsizetype i = 0; i < rawArguments.size(); ++i) {
        const QString &argument = rawArguments.at(i);
        // A lone "-" or an empty argument counts as a word; ParseCommandLine then refuses it as no
        // data file.
        if (!argument.startsWith(u'-') || argument.size() == 1) {
            words << argument;
            continue;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
            continue;
        }
        if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
            continue;
        }
        // One or two dashes are dropped and the name ends at any "=". With no "=", equals is -1
        // and left(-1) gives the whole option.
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = option.indexOf(u'=');
        const QString name = option.left(equals);
        if (takesValue.contains(name)) {
            // "-style fusion dados.imp" skips "fusion" and keeps one word; "--style=fusion"
            // carries its own value, so nothing is skipped. Without the skip the value would be
            // taken for a second file.
            if (equals < 0)
                ++i;
        } else if (!flags.contains(name)) {
            return Refused(QStringLiteral("\"%1\" não é uma opção da Numivo.").arg(argument));
        }
    }
    // Help wins when both are asked for, and the words gathered so far are not checked.
    if (help || version) {
        CommandLine line;
        line.answer = help ? HelpText() : VersionText();
        return line;
    }
    return ParseCommandLine(words);
}

CommandLine ReadCommandLine(const QStringList &rawArguments)
{
    CommandLine line = CheckFileArguments(rawArguments);
    // A dangling link names no file either.
    if (!line.file.isEmpty() && !QFileInfo::exists(line.file)) {
        // The message quotes the name, so it is built before the file is cleared; the caller never
        // gets both a file and an error.
        line.error = QStringLiteral("O ficheiro \"%1\" não existe.").arg(line.file);
        line.file.clear();
    }
    return line;
}

void CreateProgramWindows()
{
    // Form1 comes first because each dialog takes it as parent.
    Form1 = new TForm1;
    Escolher = new TEscolher(Form1);
    Desvio = new TDesvio(Form1);
    TwoLists = new TTwoLists(Form1);
    Heads = new THeads(Form1);
    SomaDasColunas = new TSomaDasColunas(Form1);
    AboutX = new TAboutX(Form1);
    Classes = new TClasses(Form1);
    Folhas = new TFolhas(Form1);
}

} // namespace numivo

#pragma once
// The program's start: its command line and its eight windows.
#include <QString>
#include <QStringList>

namespace numivo {

// `numivo [FILE.imp]`: at most one data file to open once the window is up;
// `numivo --help` and `numivo --version` answer on standard output instead.
struct CommandLine {
    QString file;   // empty: none
    QString error;  // not empty: the arguments are refused, with this message
    QString answer; // not empty: printed on standard output, and the program ends
};
// The arguments after the program's name, once Qt has taken its own.
CommandLine ParseCommandLine(const QStringList &arguments);

// The same check on the raw arguments, before Qt connects to a display, so
// everything is answered or refused even where no window could open: -h and
// --help, -v and --version, Qt's own options (with their values) left to Qt,
// any other option refused, and the remaining words checked as
// ParseCommandLine does.
CommandLine CheckFileArguments(const QStringList &rawArguments);

// CheckFileArguments, then the named file must exist: a missing one is refused
// before any window, one that exists is left to the window to judge, as
// "Abrir" does.
CommandLine ReadCommandLine(const QStringList &rawArguments);

QString HelpText();
QString VersionText();

// Creates Form1 and the seven dialogs in their order; Form1 owns the dialogs.
void CreateProgramWindows();

} // namespace numivo

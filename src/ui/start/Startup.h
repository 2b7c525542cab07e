#pragma once
// The program's start: its command line and its seven windows.
#include <QString>
#include <QStringList>

namespace numivo {

// `numivo [FILE.imp]`: at most one data file to open once the window is up.
struct CommandLine {
    QString file;  // empty: none
    QString error; // not empty: the arguments are refused, with this message
};
// The arguments after the program's name, once Qt has taken its own.
CommandLine ParseCommandLine(const QStringList &arguments);

// The same check on the raw arguments, before Qt connects to a display, so a
// wrong name is reported even where no window could open. Options are left to
// Qt and to ParseCommandLine; only the words that are not options, nor the
// values of Qt's own options, are checked here.
CommandLine CheckFileArguments(const QStringList &rawArguments);

// Creates Form1 and the six dialogs in their order; Form1 owns the dialogs.
void CreateProgramWindows();

} // namespace numivo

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

// Creates Form1 and the six dialogs in their order; Form1 owns the dialogs.
void CreateProgramWindows();

} // namespace numivo

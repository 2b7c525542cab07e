#pragma once
// File dialogs that name and picture files by their names alone.
class QFileDialog;
class QString;
class QWidget;

namespace numivo {

// Every file list and file name completer inside `dialog` tells a file's type
// from its name, never by reading the file: some files never answer a reader
// (the kernel log under /proc for the superuser), and the dialog would hang.
// A second call for the same dialog changes nothing.
void NameFilesByTheirNames(QWidget *dialog);

// Shows `dialog` modally and deletes it; the file chosen, or an empty name
// when the dialog was cancelled.
QString ChosenFileName(QFileDialog *dialog);

} // namespace numivo

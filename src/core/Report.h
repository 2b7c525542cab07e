#pragma once
// The two ways a subsystem tells the user about a problem with their data:
// a beep and lines appended to the information panel.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace numivo {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class InfoPanel {
public:
    virtual ~InfoPanel() = default;
    // One line at a time; an empty text appends an empty line.
    virtual void appendLine(const QString &line) = 0;
    // A line some of whose characters are set in the "Symbol" font, where
    // Latin letters read as Greek ones and "»" as the approximately-equal
    // sign; each run is a start index and a length. A panel without that
    // font shows the line as it is.
    virtual void appendSymbolLine(const QString &line, const QList<QPair<int, int>> &symbolRuns)
    {
        Q_UNUSED(symbolRuns);
        appendLine(line);
    }
    // A line in a fixed-pitch font, where every character is as wide as the
    // others, so lines built with blanks line up (a stem-and-leaf diagram).
    // A panel without such a font shows the line as it is.
    virtual void appendFixedLine(const QString &line) { appendLine(line); }
};

// A panel that keeps its lines instead of showing them, for the caller to
// show, or not, once it knows.
class HeldLines : public InfoPanel {
public:
    void appendLine(const QString &line) override { lines << line; }
    QStringList lines;
};

} // namespace numivo

#pragma once
// The two ways a subsystem tells the user about a problem with their data:
// a beep and lines appended to the information panel.
#include <QString>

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
};

} // namespace numivo

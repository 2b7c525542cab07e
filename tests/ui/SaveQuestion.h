#pragma once
// Answers to the program's own questions: unsaved changes, replacing a file,
// recovering a table.
#include "WindowFixture.h"
#include <QAbstractButton>
#include <functional>

// Clicks the button captioned `answer` on the next message box, recording the
// box; then runs `next` (to answer what the answer brings up).
inline void AnswerNextBox(SeenBox &seen, const QString &answer, std::function<void()> next = {})
{
    WhenModal([&seen, answer, next](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        seen.record(box);
        if (next)
            next();
        if (answer == QLatin1String("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
        box->done(-1); // never left open to hang the test
        QFAIL(qPrintable(QStringLiteral("no button \"%1\" on \"%2\"").arg(answer, box->text())));
    });
}

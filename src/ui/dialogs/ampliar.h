#pragma once
// "Ampliar informações": the information panel in a larger window, for
// reading and for a projector. Not modal and resizable; it follows the panel
// as lines are written to it and as it scrolls; its text is selected and
// copied as the panel's is, and its letter grows and shrinks.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TAmpliar : public QDialog {
    Q_OBJECT
public:
    // The panel it shows, which outlives it.
    explicit TAmpliar(QPlainTextEdit *panel, QWidget *parent = nullptr);

    QPlainTextEdit *RichEdit1 = nullptr; // the panel's text, larger
    QPushButton *Button1 = nullptr;      // "Letra &maior"
    QPushButton *Button2 = nullptr;      // "Letra m&enor"
    QPushButton *Button3 = nullptr;      // "&Copiar tudo"
    QPushButton *Button4 = nullptr;      // "Fechar"

    // The letter's height in pixels.
    int letterHeight() const { return m_height; }
    void Button1Click();
    void Button2Click();
    void Button3Click();

    // The panel's text and its first line in view, at once.
    void follow();

private:
    void setLetterHeight(int height);
    void followLater();
    // The panel's fixed-pitch lines (a stem-and-leaf diagram) fixed-pitch
    // here too, at this letter's height, so they stay in line.
    void copyFixedLines();

    QPlainTextEdit *m_panel;
    int m_height = 0;
    bool m_pending = false;
};

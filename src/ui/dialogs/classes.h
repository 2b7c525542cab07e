#pragma once
// Classes dialog "Classes" of the grouped data: the histogram's classes (the
// default), or classes from a first lower limit and a width typed by the
// learner. exec() gives ClassChoice::Histogram or ClassChoice::Chosen for
// "OK", ClassChoice::Cancelled for "Cancelar", Escape and closing; first()
// and width() give the texts typed, for the handler to pass on. Classes the
// check refuses keep the dialog open, the box at fault chosen.
#include "stats/GroupedData.h"
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TClasses : public QDialog {
    Q_OBJECT
public:
    explicit TClasses(QWidget *parent = nullptr);

    // The histogram's classes of the data about to be grouped, before each
    // showing. The same data again keep the learner's last answer; other
    // data start from the histogram's classes, offered in the boxes too.
    void offer(const numivo::HistogramClassRule &rule);
    QString first() const;
    QString width() const;
    // Asked on "OK" for the learner's classes: the refusal's lines and the
    // box at fault, no lines when the classes can be made.
    using Check = std::function<QStringList(const QString &first, const QString &width, numivo::ClassField &field)>;
    void setCheck(Check check) { m_check = std::move(check); }

    QRadioButton *RadioButton1 = nullptr; // the histogram's classes
    QLabel *Label1 = nullptr;             // which they are
    QRadioButton *RadioButton2 = nullptr; // the learner's
    QLabel *Label2 = nullptr;
    QLineEdit *Edit1 = nullptr;           // first lower limit
    QLabel *Label3 = nullptr;
    QLineEdit *Edit2 = nullptr;           // width
    QPushButton *BitBtn1 = nullptr;       // "OK"
    QPushButton *BitBtn2 = nullptr;       // "Cancelar"

    void BitBtn1Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    numivo::HistogramClassRule m_rule;
    Check m_check;
    bool m_offered = false;
};

extern TClasses *Classes;

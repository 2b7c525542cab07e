#pragma once
// Column titles dialog "Títulos para colunas".
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class THeads : public QDialog {
    Q_OBJECT
public:
    explicit THeads(QWidget *parent = nullptr);

    // Given before showing, put into the boxes when the dialog shows; read after
    // OK (exec() == Accepted), empty texts included.
    void setTitles(const std::array<QString, 3> &titles);
    std::array<QString, 3> titles() const;

    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "OK"
    QPushButton *BitBtn2 = nullptr; // "Cancelar"

    void FormActivate();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    class TitleValidator;
    std::array<QString, 3> m_titles;
    std::array<TitleValidator *, 3> m_validators{};
    bool m_fitted = false;
};

extern THeads *Heads;

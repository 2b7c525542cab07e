#pragma once
// Sheet choice of an imported spreadsheet with several sheets, "Importar
// folha de cálculo": the file's sheets in its order, the first one chosen.
// exec() gives the sheet's number from 1, or 0 for "Cancelar", Escape and
// closing. offer() fills it before each showing.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TFolhas : public QDialog {
    Q_OBJECT
public:
    explicit TFolhas(QWidget *parent = nullptr);

    void offer(const QString &fileName, const QStringList &sheets);

    QLabel *Label1 = nullptr;        // which file, and what to do
    QListWidget *ListBox1 = nullptr; // the sheets
    QPushButton *BitBtn1 = nullptr;  // "OK"
    QPushButton *BitBtn2 = nullptr;  // "Cancelar"

    void BitBtn1Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_firstSheetDue = false;
};

extern TFolhas *Folhas;

#pragma once
// The About box "Sobre a Numivo".
#include <QDialog>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace numivo {
class ClickLabel;
class Bevel;

// Hands an address to the system's browser or mail program; false when none took it.
using AddressOpener = std::function<bool(const QUrl &)>;
extern AddressOpener OpenAddress;
} // namespace numivo

class TAboutX : public QDialog {
    Q_OBJECT
public:
    explicit TAboutX(QWidget *parent = nullptr);

    static const QUrl &WebAddress();
    static const QUrl &MailAddress();

    numivo::ClickLabel *GIFImage1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    numivo::ClickLabel *GIFImage2 = nullptr;
    numivo::ClickLabel *GIFImage3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    numivo::ClickLabel *WebLink = nullptr;
    numivo::ClickLabel *MailLink = nullptr;
    numivo::Bevel *Bevel1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_fitted = false;
};

extern TAboutX *AboutX;

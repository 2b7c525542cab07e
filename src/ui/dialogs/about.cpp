/*
 * Builds the About box at fixed coordinates and hands its two links to OpenAddress when they are
 * clicked. The helpers make labels, pictures and links as children of the dialog, so Qt deletes
 * them with it. Fitting the links to their text waits for the first showEvent, because it needs
 * font measurements. A link that nothing opens raises a warning over the box, and the OK button
 * closes the dialog as accepted.
 */
#include "ui/dialogs/about.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"
#include "ui/widgets/Logo.h"
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

TAboutX *AboutX = nullptr;

namespace numivo {
// The links call this variable at each click and keep no copy, so a function assigned later also
// serves links already built. It must hold a callable, and its false result is what brings up the
// warning in makeLink.
AddressOpener OpenAddress = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");

// The parent owns the returned label. The place is x, y, width and height inside the parent.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    // QLabel centres text vertically by default; top alignment keeps the text at the given y
    // however tall the rectangle is.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

numivo::ClickLabel *makePicture(QWidget *parent, const char *name, const QRect &place, numivo::LogoKind kind)
{
    // Drawn on the box's first showing.
    auto *picture = new numivo::LogoLabel(kind, parent);
    picture->setObjectName(QLatin1String(name));
    picture->setGeometry(place);
    return picture;
}

// Makes a blue underlined label that opens the url when clicked. The text shown and the url are
// separate, so the mail link can show a bare address while opening one with its scheme.
numivo::ClickLabel *makeLink(QWidget *parent, const char *name, const QRect &place, const QString &text, const QUrl &url)
{
    auto *link = new numivo::ClickLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setGeometry(place);
    QFont font = numivo::UiFont(SansSerif, 11);
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(url.toString());
    link->setAccessibleName(text);
    // The link is also the connection's context, so the handler goes when the link does. The url
    // is captured by value, so the caller's object need not outlive this call.
    QObject::connect(link, &numivo::ClickLabel::clicked, link, [link, url] {
        if (numivo::OpenAddress(url))
            return;
        // Nothing opened it: say so, with the address to copy by hand.
        QMessageBox box(QMessageBox::Warning, link->window()->windowTitle(),
                        QStringLiteral("Não foi possível abrir %1.").arg(link->text()), QMessageBox::Ok, link->window());
        // Message box text cannot be selected everywhere by default; these flags let the address
        // be marked with mouse or keyboard and copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Runs until the message is answered, so the box can live on the stack.
        box.exec();
    });
    return link;
}

} // namespace

// The url is built at the first call and lives until the program ends, so the returned reference
// stays valid for callers that keep it.
const QUrl &TAboutX::WebAddress()
{
    static const QUrl url(QStringLiteral("https://numivo.example.org"));
    return url;
}

const QUrl &TAboutX::MailAddress()
{
    static const QUrl url(QStringLiteral("mailto:numivo@example.org"));
    return url;
}

TAboutX::TAboutX(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutX"));
    numivo::SetUpDialog(this, {QStringLiteral("Sobre a Numivo"), QSize(585, 290), QPoint(272, 176), true, true});
    setFont(numivo::UiFont(SansSerif, 11));

    GIFImage1 = makePicture(this, "GIFImage1", {30, 18, 82, 52}, numivo::LogoKind::Wide);
    Label1 = makeLabel(this, "Label1", {117, 36, 116, 29}, QStringLiteral("Numivo"));
    numivo::SetUiFontOnFirstPaint(Label1, SansSerif, 24, true);
    Label2 = makeLabel(this, "Label2", {237, 48, 125, 13}, QStringLiteral("Versão 1.0 - Maio de 2001"));
    Label3 = makeLabel(this, "Label3", {126, 69, 223, 13}, QStringLiteral("Programação: Inês Correia"));
    GIFImage2 = makePicture(this, "GIFImage2", {370, 14, 203, 117}, numivo::LogoKind::Wide);
    GIFImage3 = makePicture(this, "GIFImage3", {398, 142, 155, 37}, numivo::LogoKind::Banner);
    Label4 = makeLabel(this, "Label4", {12, 185, 233, 13}, QStringLiteral("Numivo - Uma calculadora sempre ao pé de ti! "));
    Label5 = makeLabel(this, "Label5", {12, 200, 301, 13},
                       QStringLiteral("Importa-a para o teu PC e transporta-a contigo para todo o lado!"));
    Label6 = makeLabel(this, "Label6", {12, 218, 301, 13},
                       QStringLiteral("Um projeto da Escola Secundária do Vale e da Associação Numivo"));
    WebLink = makeLink(this, "WebLink", {466, 201, 112, 13}, QStringLiteral("https://numivo.example.org"), WebAddress());
    MailLink = makeLink(this, "MailLink", {466, 219, 60, 13}, QStringLiteral("numivo@example.org"), MailAddress());
    Bevel1 = new numivo::Bevel(numivo::Bevel::Shape::BottomLine, numivo::Bevel::Style::Lowered, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(12, 227, 575, 14);

    // The button is centred: 255 + 75 / 2 is 292.5, half of the 585 given as the dialog's width.
    BitBtn1 = numivo::GlyphButton(this, "BitBtn1", numivo::Glyph::Ok, QStringLiteral("OK"), {255, 254, 75, 25});
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    // The dialog is not visible yet; Qt remembers the choice and gives the button the focus once
    // the window is active.
    BitBtn1->setFocus();
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutX::BitBtn1Click);

    // Labels and pictures take no focus already; the OK button is the only stop.
    for (auto *label : {Label1, Label2, Label3, Label4, Label5, Label6})
        label->setFocusPolicy(Qt::NoFocus);
}

// Fits the links before the base class handles the event, and only at the first showing; later
// showings keep the positions found then.
void TAboutX::showEvent(QShowEvent *event)
{
    // Measured when first seen, as measuring costs start-up time.
    if (!m_fitted) {
        m_fitted = true;
        for (numivo::ClickLabel *link : {WebLink, MailLink}) {
            // Sized to its text like any label, but kept inside the window.
            link->adjustSize();
            // The largest x that leaves 8 pixels free on the right. With a width of 585, a link
            // 130 wide gives 447, so one standing at 466 moves left to 447 and ends at 577; one 90
            // wide gives 487 and stays at 466.
            const int room = width() - 8 - link->width();
            if (link->x() > room)
                link->move(room, link->y());
        }
    }
    QDialog::showEvent(event);
}

void TAboutX::BitBtn1Click() { accept(); }

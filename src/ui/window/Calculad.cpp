/*
 * Builds the calculator's main window, switches it between the small Standard size and the wide
 * graphic area, and passes buttons, menu commands and typed characters on to the calculator
 * engine. The constructor creates the controls and runs FormCreate before it lets RunGuarded
 * trigger FirstActivation, which prepares the table and the mode once, ahead of the first input.
 * Handlers run inside RunGuarded, which reports what they throw; the keypad ones end in
 * RefreshDisplay, which copies the engine's state to the labels. EnterMode sets GridHasFocus along
 * with the mode, and that flag decides whether a typed character goes to the engine or to the
 * focused control.
 */
#include "ui/window/Calculad.h"
#include "core/Errors.h"
#include "table/RecoveryFile.h"
#include "table/TableHistory.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Controls.h"
#include "ui/platform/FileIcons.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/MenuKey.h"
#include "ui/widgets/Visor.h"
#include "ui/dialogs/about.h"
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

TForm1 *Form1 = nullptr;

namespace {

using numivo::SpeedButton;

const QString SystemFont = QStringLiteral("System");
const QString SansSerif = QStringLiteral("MS Sans Serif");
// Shared by the Image1 control and ChartBitmap, so the picture fills its place without scaling;
// the two must stay the same size.
constexpr QSize ChartSize{335, 153};
// Keys that the graphic mode disables, found by their names.
const char *const OperatorKeys[] = {"SpeedButton13", "SpeedButton14", "SpeedButton15",
                                    "SpeedButton16", "SpeedButton20", "SpeedButton21"};

// Sets the colour for the active and inactive groups and leaves the disabled one alone, so a
// disabled control keeps its greyed text.
void SetTextColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

QLabel *DisplayLabel(QWidget *parent, const char *name, const QRect &place, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    // Plain text, so that Qt does not guess at markup in what the engine puts on the display.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without this the label would not paint its Window colour, and the black set below would not
    // show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    SetTextColour(label, QPalette::WindowText, colour);
    return label;
}

// Shows the text and lets a screen reader say exactly that.
void ShowText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), m_calculator(m_beeperProxy, m_infoPanel)
{
    // The calculator was handed two proxies in the initialiser list, before anything stood behind
    // them. The beeper gets its target here; the information panel has to wait for CreateControls
    // to make RichEdit1, so its target is set further down. No engine call that beeps or writes to
    // the panel may come before both are set.
    m_beeperProxy.target = &m_systemBeeper;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Numivo v1.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(numivo::LogoIcon());
    setPalette(numivo::WindowPalette(palette()));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFont(numivo::UiFont(SystemFont, 13));
    setCentralWidget(client);

    CreateMenus();
    CreateControls();
    m_infoPanelImpl = std::make_unique<numivo::TextBoxPanel>(RichEdit1);
    m_infoPanel.target = m_infoPanelImpl.get();

    CreateTableControls();
    if (Grid) {
        Grid->setParent(client);
        Grid->setGeometry(219, 9, 349, 154);
        Grid->show();
        // CreateControls chained CheckBox3 straight to RichEdit1. These two calls put the grid
        // between them, so Tab goes from the last tick box to the table and then to the
        // information box.
        setTabOrder(CheckBox3, Grid);
        setTabOrder(Grid, RichEdit1);
    }
    CreateHistoryControls();
    CreateChartControls();
    connect(SpeedButton26, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton26Click(); }); });
    CreateStatsControls();
    CreateExchangeControls();
    CreateAccessControls();
    CreateExplorationControls();
    // Where the first switch to the graphic mode puts the focus, until SetGraphicAreaFocusable
    // records the control that really had it.
    m_graphicFocus = CheckBox1;

    move(74, 153);
    // On the application and not on the window, so that eventFilter sees a key before the control
    // that has the focus does.
    qApp->installEventFilter(this);
    // m_created is still false here, which keeps RunGuarded from calling FirstActivation. Set any
    // earlier, it would make FormActivate run before FormCreate has sized the window and made the
    // chart picture.
    RunGuarded([this] { FormCreate(); });
    m_created = true;
}

TForm1::~TForm1()
{
    // First of all, so that events sent while the controls are being deleted no longer come
    // through eventFilter, which uses those controls.
    qApp->removeEventFilter(this);
    // A normal end: nothing is left to recover, unless a session ending
    // without questions kept the table for the next start.
    if (!m_keepRecovery)
        RemoveRecovery();
    // The controls go before the table and the calculator they show.
    delete takeCentralWidget();
}

void TForm1::CreateMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Menu commands all go through AddMenuCommand, so they run guarded; an empty key sequence, as
    // for Standard1, gives no shortcut.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                       void (TForm1::*handler)()) { return AddMenuCommand(menu, name, caption, handler, shortcut); };

    Ficheiro1 = bar->addMenu(QStringLiteral("&Ficheiro"));
    Ficheiro1->setObjectName(QStringLiteral("Ficheiro1"));
    Novo1 = item(Ficheiro1, "Novo1", QStringLiteral("&Novo"), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::Novo1Click);
    Abrir1 = item(Ficheiro1, "Abrir1", QStringLiteral("&Abrir"), QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::Abrir1Click);
    Gravar1 = item(Ficheiro1, "Gravar1", QStringLiteral("&Gravar"), QKeySequence(Qt::CTRL | Qt::Key_G), &TForm1::Gravar1Click);
    Imprimir1 = item(Ficheiro1, "Imprimir1", QStringLiteral("&Imprimir"), QKeySequence(Qt::CTRL | Qt::Key_I),
                     &TForm1::Imprimir1Click);
    Ficheiro1->addSeparator()->setObjectName(QStringLiteral("N1"));
    FecharOFF1 = item(Ficheiro1, "FecharOFF1", QStringLiteral("&Fechar (OFF)"), QKeySequence(Qt::CTRL | Qt::Key_F),
                      &TForm1::FecharOFF1Click);

    Calculadora1 = bar->addMenu(QStringLiteral("&Calculadora"));
    Calculadora1->setObjectName(QStringLiteral("Calculadora1"));
    Standard1 = item(Calculadora1, "Standard1", QStringLiteral("&Standard"), {}, &TForm1::Standard1Click);
    Grfica1 = item(Calculadora1, "Grfica1", QStringLiteral("&Gráfica"), {}, &TForm1::Grfica1Click);
    Calculadora1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Nomearcolunas1 = item(Calculadora1, "Nomearcolunas1", QStringLiteral("&Nomear colunas"), {}, &TForm1::Nomearcolunas1Click);
    CreateAnalysisMenu();

    for (QMenu *menu : {Ficheiro1, Calculadora1})
        numivo::MakeMenuReachable(menu);
    Standard1->setCheckable(true);
    Standard1->setChecked(true);
    Grfica1->setCheckable(true);
    // These work on the table, so they start disabled and EnterMode turns them on and off with the
    // graphic area. FecharOFF1 is not in the list and works in both modes.
    for (QAction *action : {Novo1, Abrir1, Gravar1, Imprimir1, Nomearcolunas1})
        action->setEnabled(false);
}

void TForm1::CreateControls()
{
    QWidget *client = centralWidget();
    auto bevel = [client](const char *name, const QRect &place, numivo::Bevel::Style style) {
        auto *b = new numivo::Bevel(numivo::Bevel::Shape::Box, style, client);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        return b;
    };
    Bevel1 = bevel("Bevel1", {6, 8, 203, 50}, numivo::Bevel::Style::Raised);
    Bevel2 = bevel("Bevel2", {6, 62, 203, 139}, numivo::Bevel::Style::Lowered);
    Bevel3 = bevel("Bevel3", {564, 291, 82, 64}, numivo::Bevel::Style::Lowered);

    Label1 = DisplayLabel(client, "Label1", {30, 16, 170, 16}, QColor(0, 255, 0));
    Label2 = DisplayLabel(client, "Label2", {14, 34, 186, 16}, QColor(0, 255, 0));
    Label3 = DisplayLabel(client, "Label3", {14, 16, 17, 16}, QColor(0, 255, 255));

    // The keypad: caption, place, what a screen reader says, handler.
    struct KeyDef {
        // A pointer to the member, so that the loop below can both create the button and store it
        // in the field the rest of the class uses.
        SpeedButton *TForm1::*member;
        const char *name;
        const char *caption;
        QRect place;
        const char *spoken;
        void (TForm1::*click)();
    };
    const KeyDef keys[] = {
        {&TForm1::SpeedButton1, "SpeedButton1", "7", {14, 68, 25, 25}, "7", &TForm1::SpeedButton1Click},
        {&TForm1::SpeedButton2, "SpeedButton2", "8", {44, 68, 25, 25}, "8", &TForm1::SpeedButton2Click},
        {&TForm1::SpeedButton3, "SpeedButton3", "9", {74, 68, 25, 25}, "9", &TForm1::SpeedButton3Click},
        {&TForm1::SpeedButton4, "SpeedButton4", "4", {14, 102, 25, 25}, "4", &TForm1::SpeedButton4Click},
        {&TForm1::SpeedButton5, "SpeedButton5", "5", {44, 102, 25, 25}, "5", &TForm1::SpeedButton5Click},
        {&TForm1::SpeedButton6, "SpeedButton6", "6", {74, 102, 25, 25}, "6", &TForm1::SpeedButton6Click},
        {&TForm1::SpeedButton7, "SpeedButton7", "1", {14, 136, 25, 25}, "1", &TForm1::SpeedButton7Click},
        {&TForm1::SpeedButton8, "SpeedButton8", "2", {44, 136, 25, 25}, "2", &TForm1::SpeedButton8Click},
        {&TForm1::SpeedButton9, "SpeedButton9", "3", {74, 136, 25, 25}, "3", &TForm1::SpeedButton9Click},
        {&TForm1::SpeedButton10, "SpeedButton10", "0", {14, 170, 25, 25}, "0", &TForm1::SpeedButton10Click},
        {&TForm1::SpeedButton11, "SpeedButton11", "00", {44, 170, 25, 25}, "zero zero", &TForm1::SpeedButton11Click},
        {&TForm1::SpeedButton12, "SpeedButton12", ".", {74, 170, 25, 25}, "vírgula decimal", &TForm1::SpeedButton12Click},
        {&TForm1::SpeedButton13, "SpeedButton13", "x", {116, 68, 25, 25}, "multiplicar", &TForm1::SpeedButton13Click},
        {&TForm1::SpeedButton14, "SpeedButton14", "÷", {146, 68, 25, 25}, "dividir", &TForm1::SpeedButton14Click},
        {&TForm1::SpeedButton16, "SpeedButton16", "-", {116, 102, 25, 25}, "subtrair", &TForm1::SpeedButton16Click},
        {&TForm1::SpeedButton15, "SpeedButton15", "+", {146, 102, 25, 25}, "somar", &TForm1::SpeedButton15Click},
        {&TForm1::SpeedButton17, "SpeedButton17", "C", {176, 102, 25, 25}, "limpar tudo", &TForm1::SpeedButton17Click},
        {&TForm1::SpeedButton18, "SpeedButton18", "C&E", {176, 136, 25, 25}, "limpar a entrada", &TForm1::SpeedButton18Click},
        {&TForm1::SpeedButton20, "SpeedButton20", "=", {116, 136, 25, 25}, "igual", &TForm1::SpeedButton20Click},
        {&TForm1::SpeedButton28, "SpeedButton28", "- +", {146, 136, 25, 25}, "trocar o sinal", &TForm1::SpeedButton28Click},
        {&TForm1::SpeedButton21, "SpeedButton21", "%+", {177, 170, 24, 25}, "somar percentagem", &TForm1::SpeedButton21Click},
        {&TForm1::SpeedButton19, "SpeedButton19", "", {117, 166, 55, 29}, "Estatísticas e gráficos", &TForm1::SpeedButton19Click},
    };
    for (const KeyDef &def : keys) {
        auto *button = new SpeedButton(client);
        // The name has to match the field's: EnterMode looks up the operator keys by these names.
        button->setObjectName(QLatin1String(def.name));
        button->setText(QString::fromUtf8(def.caption));
        button->setGeometry(def.place);
        button->setAccessibleName(QString::fromUtf8(def.spoken));
        // Copied out of the row, because the lambda runs long after the local array that def
        // refers to is gone.
        const auto click = def.click;
        connect(button, &QToolButton::clicked, this, [this, click] { RunGuarded([this, click] { (this->*click)(); }); });
        this->*def.member = button;
    }
    SetTextColour(SpeedButton17, QPalette::ButtonText, QColor(255, 0, 0));
    SpeedButton19->setToolTip(QStringLiteral("Estatísticas e gráficos"));
    SpeedButton19->setIcon(numivo::GlyphIcon(numivo::Glyph::Modes, QSize(44, 21)));
    SpeedButton19->setIconSize(QSize(44, 21));
    SpeedButton19->setToolButtonStyle(Qt::ToolButtonIconOnly);

    Shape1 = new numivo::RoundSquare(QColor(255, 0, 0), Qt::white, client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(174, 66, 31, 29);
    connect(Shape1, &numivo::RoundSquare::mouseReleased, this, [this] { RunGuarded([this] { Shape1MouseUp(); }); });
    Label4 = new numivo::ClickLabel(QStringLiteral("OFF"), client);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(178, 74, 24, 15);
    Label4->setFont(numivo::UiFont(SystemFont, 12));
    Label4->setAutoFillBackground(true);
    {
        QPalette palette = Label4->palette();
        palette.setColor(QPalette::Window, Qt::white);
        Label4->setPalette(palette);
    }
    SetTextColour(Label4, QPalette::WindowText, QColor(255, 0, 0));
    Label4->setAccessibleName(QStringLiteral("OFF"));
    // The label covers the middle of Shape1 and takes the mouse there, so both need a handler for
    // a click anywhere on the square to close the window.
    connect(Label4, &numivo::ClickLabel::mouseReleased, this, [this] { RunGuarded([this] { Label4MouseUp(); }); });

    // ---- the graphic area: statistics and chart buttons, placed for the commands that use them ----
    struct ToolDef {
        // As in KeyDef, but a row has no handler; SpeedButton26, for one, is connected in the
        // constructor.
        SpeedButton *TForm1::*member;
        const char *name;
        QRect place;
        const char *hint;
        const char *caption;
        int glyph; // -1: caption only
    };
    const ToolDef tools[] = {
        {&TForm1::SpeedButton39, "SpeedButton39", {222, 167, 29, 29}, "Totais das colunas", "S", -1},
        {&TForm1::SpeedButton24, "SpeedButton24", {251, 167, 29, 29}, "Média", "", int(numivo::Glyph::Mean)},
        {&TForm1::SpeedButton22, "SpeedButton22", {281, 167, 29, 29}, "Mediana", "Me", -1},
        {&TForm1::SpeedButton27, "SpeedButton27", {311, 167, 29, 29}, "Desvio padrão", "s", -1},
        {&TForm1::SpeedButton26, "SpeedButton26", {462, 165, 32, 31}, "Apagar coluna", "", int(numivo::Glyph::ClearColumn)},
        {&TForm1::SpeedButton36, "SpeedButton36", {495, 165, 31, 31}, "Ordenar", "", int(numivo::Glyph::Sort)},
        {&TForm1::SpeedButton35, "SpeedButton35", {528, 165, 31, 31}, "Apagar gráfico", "", int(numivo::Glyph::ClearChart)},
        {&TForm1::SpeedButton30, "SpeedButton30", {6, 340, 103, 13}, "", "Limpar informações", -1},
        {&TForm1::SpeedButton33, "SpeedButton33", {568, 295, 39, 25}, "Nuvem de pontos", "", int(numivo::Glyph::Scatter)},
        {&TForm1::SpeedButton32, "SpeedButton32", {609, 295, 35, 25}, "Gráfico de linhas", "", int(numivo::Glyph::Line)},
        {&TForm1::SpeedButton31, "SpeedButton31", {568, 324, 39, 25}, "Gráfico de barras", "", int(numivo::Glyph::Bars)},
        {&TForm1::SpeedButton34, "SpeedButton34", {609, 324, 35, 25}, "Histograma", "", int(numivo::Glyph::Histogram)},
        {&TForm1::SpeedButton37, "SpeedButton37", {75, 332, 58, 29}, "Média com duas listas", "l1, l2", int(numivo::Glyph::Mean)},
        {&TForm1::SpeedButton38, "SpeedButton38", {135, 332, 58, 29}, "Mediana com duas listas", "Me l1, l2", -1},
    };
    for (const ToolDef &def : tools) {
        auto *button = new SpeedButton(client);
        button->setObjectName(QLatin1String(def.name));
        button->setGeometry(def.place);
        button->setText(QString::fromUtf8(def.caption));
        const QString hint = QString::fromUtf8(def.hint);
        button->setToolTip(hint);
        // A button without a hint is announced by its caption: SpeedButton30 has an empty hint and
        // so is called "Limpar informações".
        button->setAccessibleName(hint.isEmpty() ? button->text() : hint);
        if (def.glyph >= 0) {
            // The icon leaves 8 pixels of the button free in each direction. With no caption it
            // takes all of the rest: SpeedButton24 is 29 by 29, so its icon is 21 by 21. Beside a
            // caption it is a square of the remaining height: SpeedButton37 is 58 by 29, which
            // leaves 50 by 21, so the icon is 21 by 21 and the text has the rest of the width.
            const QSize size = def.place.size() - QSize(8, 8);
            const QSize glyphSize = button->text().isEmpty() ? size : QSize(size.height(), size.height());
            button->setIcon(numivo::GlyphIcon(numivo::Glyph(def.glyph), glyphSize));
            button->setIconSize(glyphSize);
            button->setToolButtonStyle(button->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        }
        this->*def.member = button;
    }
    // "Symbol" draws a Latin S as a capital sigma.
    SpeedButton39->setText(numivo::SymbolText(QStringLiteral("S")));
    // Fonts only the graphic area shows are made when it first paints them.
    numivo::SetUiFontOnFirstPaint(SpeedButton39, QStringLiteral("Symbol"), 19, true);
    numivo::SetUiFontOnFirstPaint(SpeedButton27, SystemFont, 19, true);
    SpeedButton30->setFont(numivo::UiFont(SansSerif, 11));
    SpeedButton37->setFont(numivo::UiFont(SansSerif, numivo::DialogFontHeight));
    numivo::SetUiFontOnFirstPaint(SpeedButton38, SansSerif, numivo::DialogFontHeight, true);
    // Hidden from the start, because they share their place with others: from y 332 down they
    // would cover the bottom edge of RichEdit1, which ends at 337, and part of SpeedButton30 below
    // it.
    SpeedButton37->setVisible(false);
    SpeedButton38->setVisible(false);

    Label5 = new QLabel(QStringLiteral("Informações"), client);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(6, 207, 205, 16);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setFont(numivo::UiFont(SansSerif, 11));

    RichEdit1 = new QPlainTextEdit(client);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(6, 222, 205, 115);
    RichEdit1->setReadOnly(true);
    // After setReadOnly, which resets these flags to its own default; keyboard selection gives the
    // read-only text a caret that the arrow keys can move.
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A text box lays itself out again for a new font, so it waits for the
    // graphic area to show it, or for its first line.
    numivo::SetUiFontOnFirstPaint(RichEdit1, SansSerif, 11);
    RichEdit1->setFocusPolicy(Qt::StrongFocus);
    RichEdit1->setAccessibleName(QStringLiteral("Informações"));
    // The box would otherwise inherit the palette the constructor gave the window; this puts back
    // the application's own colours for a text box.
    RichEdit1->setPalette(QApplication::palette(RichEdit1));
    for (QScrollBar *bar : {RichEdit1->horizontalScrollBar(), RichEdit1->verticalScrollBar()})
        bar->setFocusPolicy(Qt::NoFocus);

    Image1 = new numivo::ChartImage(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(224, 200), ChartSize));

    GroupBox1 = new numivo::GroupFrame(QStringLiteral("Gráficos"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(565, 200, 81, 80);
    auto checkBox = [this](const char *name, const QString &caption, int y) {
        auto *box = new QCheckBox(caption, GroupBox1);
        box->setObjectName(QLatin1String(name));
        // The place is relative to GroupBox1, the parent, not to the client area as for the
        // controls above.
        box->setGeometry(6, y, 72, 17);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    };
    CheckBox1 = checkBox("CheckBox1", QStringLiteral("Coluna 1"), 16);
    CheckBox2 = checkBox("CheckBox2", QStringLiteral("Coluna 2"), 36);
    CheckBox3 = checkBox("CheckBox3", QStringLiteral("Coluna 3"), 56);
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, RichEdit1);

    // Both logos are drawn when the graphic mode first shows them.
    GIFImage1 = new numivo::AnimatedPicture(numivo::LogoKind::Tall, client);
    GIFImage1->setObjectName(QStringLiteral("GIFImage1"));
    GIFImage1->setGeometry(573, 9, 76, 139);

    GIFImage2 = new numivo::LogoLabel(numivo::LogoKind::Wide, client);
    GIFImage2->setObjectName(QStringLiteral("GIFImage2"));
    GIFImage2->setGeometry(573, 150, 76, 45);
    GIFImage2->setScaledContents(true);
    GIFImage2->setCursor(Qt::PointingHandCursor);
    GIFImage2->setToolTip(QStringLiteral("Sobre a Numivo"));
    GIFImage2->setAccessibleName(QStringLiteral("Sobre a Numivo"));
    connect(GIFImage2, &numivo::ClickLabel::clicked, this, [this] { RunGuarded([this] { GIFImage2Click(); }); });

    // The "OFF" control lies over the keypad bevel.
    Shape1->raise();
    // After Shape1, since the last one raised lies on top; the other way round the square would
    // hide the word "OFF".
    Label4->raise();
}

// ---------------------------------------------------------------- error report

QAction *TForm1::AddMenuCommand(QMenu *menu, const char *name, const QString &caption, void (TForm1::*handler)(),
                               const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // Triggered covers the mouse, the keyboard and the shortcut alike, so each of these ways into
    // the command gets the same error report.
    connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); });
    return action;
}

// Runs a handler with the start state in place, brackets it with BeginCommand and EndCommand, and
// shows a message box for whatever it throws, so that no exception gets out into Qt's event loop.
// Calls may nest: FirstActivation uses it too, from inside an outer call.
void TForm1::RunGuarded(const std::function<void()> &handler)
{
    // No handler runs before the start state, even where something (a screen
    // reader) drives the window before the window system reports it active.
    if (m_created)
        FirstActivation();
    // What the outermost handler wrote and showed is spoken when it ends.
    BeginCommand();
    // A destructor, so that EndCommand matches BeginCommand on the early return as well as after
    // an error. In the error case it runs once the message box has been closed, because the object
    // lives to the end of the method.
    struct Ending {
        TForm1 *window;
        ~Ending() { window->EndCommand(); }
    } ending{this};
    // Filled by the catch blocks and used after them, so the exception is already gone when the
    // box starts its own event loop. A handler that ends normally returns before that point.
    QString message;
    try {
        handler();
        return;
    } catch (const numivo::Error &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = QStringLiteral("Erro inesperado");
    }
    // The full stop is added here, so messages are written without one: "Erro inesperado" is shown
    // as "Erro inesperado.".
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, message + QLatin1Char('.'), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

// ---------------------------------------------------------------- reporting

void TForm1::setBeeper(numivo::Beeper *beeper)
{
    // Null goes back to the system beeper, so the proxy is not left without a target. The
    // calculator keeps the same proxy and needs no notice of the change.
    m_beeperProxy.target = beeper ? beeper : &m_systemBeeper;
}

void TForm1::ScrollInfoToEnd()
{
    m_infoPanelImpl->scrollToEnd();
}

int TForm1::PanelLineCount() const { return m_infoPanelImpl->lineCount(); }

void TForm1::ShowResultStart(int firstLine) { m_infoPanelImpl->showFromLine(firstLine); }

// To be called after each engine call that may change the display, since the labels do not follow
// the state by themselves. DisplayShown comes last, when all three labels already have their new
// text.
void TForm1::RefreshDisplay()
{
    const numivo::CalcState &state = m_calculator.state();
    ShowText(Label1, state.UpperLine);
    ShowText(Label2, state.LowerLine);
    ShowText(Label3, state.Indicator);
    DisplayShown();
}

void TForm1::EmptyChartPicture()
{
    StopChartSound();
    Image1->clearPicture();
}

void TForm1::SetChartPicture(const QImage &picture)
{
    Image1->setPicture(picture);
}

QImage TForm1::ChartPicture() const
{
    return Image1->picture();
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate()
{
    // Standard mode from the first show on, so the window never flashes wide.
    ApplyClientSize(StandardClientSize);
    // Also parks the focus policies of the controls outside the Standard area. That filled list is
    // how EnterMode later knows that the graphic area was hidden.
    SetGraphicAreaFocusable(false);
    HideGraphicArea(true);
    ChartBitmap = QImage(ChartSize, QImage::Format_RGB32);
    // A new QImage of a given size holds whatever was in memory, so it is filled before it is
    // shown.
    ChartBitmap.fill(Qt::white);
    SetChartPicture(ChartBitmap);
    RefreshDisplay();
    GIFImage1->start();
}

void TForm1::FormActivate()
{
    // A mode already chosen stays, whole: size, ticks, keys and menu items agree.
    const bool graphic = GraphicMode != 0;
    // Off while the table and the engine are reset; EnterMode at the end sets them again to suit
    // the mode.
    for (QAction *action : {Novo1, Abrir1, Gravar1, Imprimir1})
        action->setEnabled(false);
    if (Copiarvaloresparaoclipboard1)
        Copiarvaloresparaoclipboard1->setEnabled(false);
    Nomearcolunas1->setEnabled(false);
    EmptyChartPicture();
    // EnterMode below sets it back to 1 if the window is in graphic mode.
    GridHasFocus = 0;
    table.writeHeadings();
    // The decimal comma is built into every conversion of the engine.
    m_calculator.Reset();
    EnterMode(graphic);
    RefreshDisplay();
}

void TForm1::FirstActivation()
{
    if (m_activated)
        return;
    // Set before any handler runs, because RunGuarded calls this method again; set afterwards, the
    // two would call each other without end.
    m_activated = true;
    // The start state is no answer to anything: nothing is said.
    m_access.quiet = true;
    RunGuarded([this] { FormActivate(); });
    // Ends before the start file is opened, so what that has to say is not silenced.
    m_access.quiet = false;
    // The table as the start leaves it has nothing to save.
    History->markClean();
    // After markClean, so that mark belongs to the start table and not to the opened file. The
    // name is emptied as it is handed over, so it is opened once. Being guarded on its own, a file
    // that cannot be opened gives an error report and the recovery offer below still follows.
    if (!m_startFile.isEmpty())
        RunGuarded([this] { OpenNamedDataFile(std::exchange(m_startFile, {})); });
    // Once the window is on screen, with the table it starts with.
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { OfferRecovery(); }); });
}

bool TForm1::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    // One of several ways to the start state; RunGuarded and eventFilter lead there too, and
    // whichever comes first does the work.
    if (event->type() == QEvent::WindowActivate)
        FirstActivation();
    return result;
}

// ---------------------------------------------------------------- modes

void TForm1::ApplyClientSize(QSize client)
{
    centralWidget()->setFixedSize(client);
    // The central widget starts below the menu bar, so the window is taller by the bar's height.
    // It is asked for at this width because a narrow window can wrap the menus onto a second row.
    // With a client height of 200 and a bar of 22, the window is fixed at 222.
    int menuHeight = menuBar()->heightForWidth(client.width());
    if (menuHeight <= 0)
        menuHeight = menuBar()->sizeHint().height();
    setFixedSize(client.width(), client.height() + menuHeight);
}

// False parks the focus policy of each control not wholly inside the Standard area and sets it to
// NoFocus; true gives the policies back. In the first case it also notes which control had the
// focus, so that EnterMode can return there.
void TForm1::SetGraphicAreaFocusable(bool focusable)
{
    if (focusable) {
        for (const auto &[widget, policy] : std::as_const(m_parkedFocus))
            if (widget)
                widget->setFocusPolicy(policy);
        m_parkedFocus.clear();
        return;
    }
    // Controls outside the Standard area keep neither the focus nor keys.
    const QRect visible(QPoint(0, 0), StandardClientSize);
    QWidget *client = centralWidget();
    QWidget *focused = focusWidget();
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        // Skips controls that never take the focus and those already parked. A second call with
        // false therefore cannot save NoFocus over the policy that has to come back.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        const QRect place(widget->mapTo(client, QPoint(0, 0)), widget->size());
        if (visible.contains(place))
            continue;
        // The focus may be on a child, such as the editor of a grid cell. The control that owns it
        // is the one remembered, since the editor will not outlive the loss of focus.
        if (focused && (focused == widget || widget->isAncestorOf(focused))) {
            // A cell editor closes with the focus; the grid comes back with it open again.
            m_graphicFocus = widget;
            m_reopenCellEditor = widget == Grid && focused != widget;
            focused->clearFocus();
            // The list names a parent before its children, so the editor may still come up; with
            // this null it cannot take the grid's place in m_graphicFocus.
            focused = nullptr;
        }
        m_parkedFocus.push_back({widget, widget->focusPolicy()});
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

void TForm1::EnterMode(bool graphic)
{
    // Before the size: the menu bar's height is measured with its menus.
    ShowAnalysisMenu(graphic);
    ShowAccessMenus(graphic);
    Standard1->setChecked(!graphic);
    Grfica1->setChecked(graphic);
    if (graphic) {
        // Read before SetGraphicAreaFocusable(true) empties the list. Choosing the graphic mode
        // when it is already on thus finds nothing parked and leaves the focus where the user has
        // it.
        const bool wasHidden = !m_parkedFocus.isEmpty();
        ApplyClientSize(GraphicClientSize);
        HideGraphicArea(false);
        SetGraphicAreaFocusable(true);
        Visor->setFocusPolicy(Qt::NoFocus);
        if (wasHidden) {
            // The remembered control may have been deleted in the meantime, and its pointer is
            // then null.
            QWidget *target = m_graphicFocus ? m_graphicFocus.data() : CheckBox1;
            target->setFocus(Qt::OtherFocusReason);
            if (m_reopenCellEditor && target == Grid) {
                Grid->edit(Grid->currentIndex());
                // The typing goes on after the text, as before the switch.
                if (auto *editor = qobject_cast<QLineEdit *>(focusWidget()))
                    editor->end(false);
            }
            m_reopenCellEditor = false;
        }
    } else {
        // Before the hiding: Qt moves the focus away from a control that is hidden, and the one to
        // return to would no longer be known.
        SetGraphicAreaFocusable(false);
        HideGraphicArea(true);
        ApplyClientSize(StandardClientSize);
        // The one control the Standard mode shows that takes the focus.
        Visor->setFocusPolicy(Qt::TabFocus);
        Visor->setFocus(Qt::OtherFocusReason);
    }
    // Multiply, divide, add, subtract, equals and "%+" are off in graphic mode; the digits and the
    // clearing keys stay on.
    for (const char *name : OperatorKeys)
        if (auto *key = findChild<QToolButton *>(QLatin1String(name)))
            key->setEnabled(!graphic);
    GraphicMode = graphic ? 1 : 0;
    // Follows the mode, not the real focus: in graphic mode typed characters belong to the focused
    // control even when that is a tick box, and FormKeyPress leaves them alone.
    GridHasFocus = graphic ? 1 : 0;
    for (QAction *action : {Novo1, Abrir1, Gravar1, Imprimir1, Nomearcolunas1})
        action->setEnabled(graphic);
    ShowExchangeItems(graphic);
    UpdateUndoItems();
}

// Switches to the other mode: from 0, Standard, to graphic, and back.
void TForm1::SpeedButton19Click() { EnterMode(GraphicMode == 0); }
void TForm1::Standard1Click() { EnterMode(false); }
void TForm1::Grfica1Click() { EnterMode(true); }

// ---------------------------------------------------------------- closing and the About box

void TForm1::Shape1MouseUp() { close(); }
void TForm1::Label4MouseUp() { close(); }
void TForm1::FecharOFF1Click()
{
    if (!AskToSaveChanges(QStringLiteral("fechar")))
        return;
    // Before quit, which makes Qt close the open windows first; the user has already answered the
    // question about saving.
    LeaveWithoutAsking();
    QCoreApplication::quit();
}

void TForm1::GIFImage2Click()
{
    if (AboutX)
        AboutX->exec();
}

// ---------------------------------------------------------------- keypad

void TForm1::Key(int code)
{
    // Digits are their own codes, so SpeedButton1Click passes 7. Codes up to Key::Comma are
    // reported as typing before the engine handles them, as FormKeyPress does for typed digits.
    if (code >= 0 && code <= numivo::Key::Comma)
        NoteTyping();
    m_calculator.ProcessKey(code);
    RefreshDisplay();
}

void TForm1::Equals()
{
    m_calculator.Equals();
    RefreshDisplay();
}

// The button numbers follow the rows of the keypad from the top, not the digits: SpeedButton1 is 7
// and SpeedButton7 is 1.
void TForm1::SpeedButton1Click() { Key(7); }
void TForm1::SpeedButton2Click() { Key(8); }
void TForm1::SpeedButton3Click() { Key(9); }
void TForm1::SpeedButton4Click() { Key(4); }
void TForm1::SpeedButton5Click() { Key(5); }
void TForm1::SpeedButton6Click() { Key(6); }
void TForm1::SpeedButton7Click() { Key(1); }
void TForm1::SpeedButton8Click() { Key(2); }
void TForm1::SpeedButton9Click() { Key(3); }
void TForm1::SpeedButton10Click() { Key(0); }
void TForm1::SpeedButton11Click() { Key(numivo::Key::DoubleZero); }
void TForm1::SpeedButton12Click() { Key(numivo::Key::Comma); }
void TForm1::SpeedButton13Click() { Key(numivo::Key::Multiply); }
void TForm1::SpeedButton14Click() { Key(numivo::Key::Divide); }
void TForm1::SpeedButton16Click() { Key(numivo::Key::Subtract); }
void TForm1::SpeedButton17Click() { Key(numivo::Key::ClearAll); }
void TForm1::SpeedButton18Click() { Key(numivo::Key::ClearEntry); }
void TForm1::SpeedButton20Click() { Equals(); }

void TForm1::SpeedButton15Click()
{
    m_calculator.PlusKey();
    RefreshDisplay();
}

void TForm1::SpeedButton21Click()
{
    m_calculator.PercentAdd();
    RefreshDisplay();
}

void TForm1::SpeedButton28Click()
{
    m_calculator.SignChange();
    RefreshDisplay();
}

// ---------------------------------------------------------------- keyboard

bool TForm1::FormKeyPress(QChar key)
{
    if (GridHasFocus)
        return false;
    if (key.isDigit() || key == u'.')
        NoteTyping();
    // The display is redrawn only if KeyPress returns true, but the character counts as used
    // either way.
    if (m_calculator.KeyPress(key))
        RefreshDisplay();
    return true;
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // Tests for Ctrl among the modifiers, so Ctrl+Shift+O closes the window as well.
    if (key == Qt::Key_O && shift.testFlag(Qt::ControlModifier)) {
        close();
        return true;
    }
    return false;
}

bool TForm1::IsOwnKeyEvent(QObject *watched) const
{
    // The filter also sees events on their way to the QWindow, which is not a widget; the cast
    // turns those down, so a key is handled once, at its control. Controls of dialogs fail the
    // test of the window.
    auto *widget = qobject_cast<QWidget *>(watched);
    // The menu bar's own keyboard navigation is left alone.
    return widget && widget->window() == this && !qobject_cast<QMenuBar *>(widget);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Qt's own file dialogs too (the print dialog's "..."), before a folder is typed.
    if (event->type() == QEvent::Show)
        if (auto *files = qobject_cast<QFileDialog *>(watched))
            numivo::NameFilesByTheirNames(files);
    // A file named at start, or a table left by a program that did not end
    // normally, is seen once the window is on screen (framed, so the widening
    // keeps its place), even where the window system never makes it active:
    // the user need not click into it first.
    if (event->type() == QEvent::Expose && !m_activated && watched == static_cast<QObject *>(windowHandle())
        && (!m_startFile.isEmpty() || m_recovery->hasOtherFiles()))
        QMetaObject::invokeMethod(this, [this] { FirstActivation(); }, Qt::QueuedConnection);
    // Input reaches a window only once it is active: where the window system reports
    // the activation late, the start state still comes before the first key or click.
    if (!m_activated && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
                         || event->type() == QEvent::ShortcutOverride)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // A press in another window, such as a dialog, does not bring on the start state.
        if (widget && widget->window() == this)
            FirstActivation();
    }
    if (event->type() == QEvent::ShortcutOverride && IsOwnKeyEvent(watched)) {
        // The menu shortcuts win over a control's own use of the same keys (Ctrl+A).
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        for (QAction *action : {Novo1, Abrir1, Gravar1, Imprimir1, FecharOFF1, Anular1, Refazer1}) {
            // A disabled command does not claim its keys: Ctrl+A opens a file in graphic mode, but
            // in Standard mode Abrir1 is off and the focused control may use it.
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                // An accepted override would send the key to the control as ordinary typing.
                // Ignoring it and returning true keeps the control from seeing the question, and
                // Qt goes on to the menu shortcut.
                event->ignore();
                return true;
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !IsOwnKeyEvent(watched))
        return false;
    // The chart picture's own letters and Escape are not the calculator's.
    if (watched == Image1 && numivo::ChartImage::IsOwnKey(*static_cast<QKeyEvent *>(event)))
        return false;

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    bool handled = false;
    // The lambda is run before RunGuarded returns, so it may refer to the local variables. If the
    // calculator throws, handled is already true and the key is still swallowed after the error
    // report.
    RunGuarded([&] {
        // Ahead of the modifier test below, which would drop Ctrl+O.
        if (FormKeyDown(keyEvent->key(), keyEvent->modifiers())) {
            handled = true;
            return;
        }
        // Characters only: navigation and control combinations stay the controls' own.
        if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return;
        const int key = keyEvent->key();
        // Tab moves the focus and Space presses the focused button, so both are left to Qt.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space)
            return;
        QString text = keyEvent->text();
        // Both Enter keys reach the calculator as the same character, whatever text the event
        // carries.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        // Arrow and function keys carry no text, so the loop does not run and they go on to the
        // control.
        for (const QChar ch : std::as_const(text)) {
            // In graphic mode handled stays false here, and the focused control gets the
            // character.
            if (GridHasFocus)
                break;
            handled = true; // swallowed even when the calculator refuses it with an error
            FormKeyPress(ch);
        }
    });
    // True stops the event, so the focused control does not act on a key the calculator has taken.
    return handled;
}

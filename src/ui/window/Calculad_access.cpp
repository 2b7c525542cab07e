// Keyboard reach and speech for the main window: the Visor, the graphic-mode
// menus "Estatística" and "Gráficos" with every button's command, and what a
// screen reader says when a command ends: the display's new value, an error,
// a refusal, the first lines a command wrote to the panel. Errors go to
// RunGuarded.
#include "core/SpokenText.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ColumnNames.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/MenuKey.h"
#include "ui/widgets/Visor.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace numivo;

namespace {

// Lines of a command's panel text read out; the rest waits in the panel.
constexpr int ReadLines = 3;
// A refusal is read whole, up to this many lines.
constexpr int RefusalLines = 6;

QString OperatorWord(const QString &indicator)
{
    if (indicator == QLatin1String("x"))
        return QStringLiteral("vezes");
    if (indicator == QStringLiteral("÷"))
        return QStringLiteral("a dividir por");
    if (indicator == QLatin1String("+"))
        return QStringLiteral("mais");
    if (indicator == QLatin1String("-"))
        return QStringLiteral("menos");
    return {};
}

// The display's text without the trailing comma whole numbers show.
QString Bare(const QString &shown)
{
    QString text = shown.trimmed();
    if (text.endsWith(u','))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

bool IsError(const QString &upper) { return upper.startsWith(QLatin1String("ERRO")); }

} // namespace

void TForm1::CreateAccessControls()
{
    QWidget *client = centralWidget();
    Q_UNUSED(client);
    // Both inside the display's frame, which draws them nothing.
    Announcer1 = new Announcer(this, Bevel1);
    // Over the display lines. The Standard mode's one focus stop; the graphic
    // mode keeps its own order, and says the display with "Ler o visor".
    Visor = new numivo::Visor(Bevel1);
    Visor->setGeometry(Bevel1->rect());
    Visor->setValue(m_access.value);
    Visor->raise();

    // Where the learner is in the table: the column's title, the row, the value.
    connect(Grid, &TDataGrid::cellReached, this, [this](int column, int row) {
        const QString value = table.cell(column, row);
        Say(Grid->cellName(column, row) + QStringLiteral(", ")
                + (value.trimmed().isEmpty() ? QStringLiteral("vazia") : SpokenLine(value)),
            false, nullptr, QStringLiteral("célula"));
    });

    // Columns named by their titles, in the check boxes here and in the dialogs.
    auto titlesChanged = [this] {
        SetColumnTitles({table.cell(1, 0), table.cell(2, 0), table.cell(3, 0)});
        const std::array<QCheckBox *, 3> boxes{CheckBox1, CheckBox2, CheckBox3};
        for (int c = 1; c <= 3; ++c)
            boxes[c - 1]->setAccessibleName(SpokenColumnName(c));
    };
    connect(&table, &DataTable::cellChanged, this, [titlesChanged](int, int row) {
        if (row == 0)
            titlesChanged();
    });
    connect(&table, &DataTable::reset, this, titlesChanged);
    titlesChanged();

    m_beeperProxy.owner = this;
    m_infoPanel.owner = this;

    // A menu command with its shortcut, if any.
    auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                       void (TForm1::*handler)()) { return AddMenuCommand(menu, name, caption, handler, shortcut); };
    Estatstica1 = menuBar()->addMenu(QStringLiteral("E&statística"));
    Estatstica1->setObjectName(QStringLiteral("Estatstica1"));
    Totaisdascolunas1 = item(Estatstica1, "Totaisdascolunas1", QStringLiteral("&Totais das colunas"), {},
                             &TForm1::SpeedButton39Click);
    Mdia1 = item(Estatstica1, "Mdia1", QStringLiteral("&Média"), QKeySequence(Qt::Key_F3), &TForm1::SpeedButton24Click);
    Mediana1 = item(Estatstica1, "Mediana1", QStringLiteral("M&ediana"), QKeySequence(Qt::Key_F4),
                    &TForm1::SpeedButton22Click);
    Desviopadro1 = item(Estatstica1, "Desviopadro1", QStringLiteral("&Desvio padrão"), QKeySequence(Qt::Key_F5),
                        &TForm1::SpeedButton27Click);
    Estatstica1->addSeparator()->setObjectName(QStringLiteral("N20"));
    Ordenarcolunas1 = item(Estatstica1, "Ordenarcolunas1", QStringLiteral("&Ordenar colunas"), {},
                           &TForm1::SpeedButton36Click);
    Apagarcoluna1 = item(Estatstica1, "Apagarcoluna1", QStringLiteral("&Apagar coluna"), {}, &TForm1::SpeedButton26Click);
    Estatstica1->addSeparator()->setObjectName(QStringLiteral("N21"));
    Leravisor1 = item(Estatstica1, "Leravisor1", QStringLiteral("&Ler o visor"), QKeySequence(Qt::Key_F6),
                      &TForm1::Leravisor1Click);

    Grficos1 = menuBar()->addMenu(QStringLiteral("&Gráficos"));
    Grficos1->setObjectName(QStringLiteral("Grficos1"));
    Grficodebarras1 = item(Grficos1, "Grficodebarras1", QStringLiteral("Gráfico de &barras"), {},
                           &TForm1::SpeedButton31Click);
    Histograma1 = item(Grficos1, "Histograma1", QStringLiteral("&Histograma"), {}, &TForm1::SpeedButton34Click);
    Grficodelinhas1 = item(Grficos1, "Grficodelinhas1", QStringLiteral("Gráfico de &linhas"), {},
                           &TForm1::SpeedButton32Click);
    Nuvemdepontos1 = item(Grficos1, "Nuvemdepontos1", QStringLiteral("&Nuvem de pontos"), {}, &TForm1::SpeedButton33Click);
    Grficos1->addSeparator()->setObjectName(QStringLiteral("N22"));
    Apagargrfico1 = item(Grficos1, "Apagargrfico1", QStringLiteral("&Apagar gráfico"), {}, &TForm1::SpeedButton35Click);
    Limparinformaes1 = item(Grficos1, "Limparinformaes1", QStringLiteral("Limpar &informações"), {},
                            &TForm1::SpeedButton30Click);
    for (QMenu *menu : {Estatstica1, Grficos1}) {
        MakeMenuReachable(menu);
        menu->menuAction()->setVisible(false);
    }
}

void TForm1::ShowAccessMenus(bool graphic)
{
    for (QMenu *menu : {Estatstica1, Grficos1})
        if (menu)
            menu->menuAction()->setVisible(graphic);
}

void TForm1::Say(const QString &text, bool alert, QWidget *where, const QString &topic)
{
    if (Announcer1)
        Announcer1->announce(text, alert ? Announcer::Urgency::Alert : Announcer::Urgency::Polite, where, topic);
}

void TForm1::Leravisor1Click() { Say(SpokenDisplay(m_access.value)); }

QString TForm1::DisplayValue() const { return m_access.value; }

void TForm1::NoteResultShown()
{
    m_access.resultShown = true;
}

// ---------------------------------------------------------------- commands

void TForm1::BeginCommand()
{
    if (m_access.depth++ > 0 || m_access.open)
        return;
    m_access.open = true;
    m_infoPanelImpl->beginBatch();
    m_access.lines.clear();
    m_access.beeps = 0;
    m_access.typing = false;
    m_access.resultShown = false;
    m_access.statShown = false;
    m_access.statName.clear();
    m_access.upper = Label1->text();
    m_access.lower = Label2->text();
    m_access.indicator = Label3->text();
}

void TForm1::EndCommand()
{
    if (--m_access.depth > 0 || !m_access.open)
        return;
    m_access.open = false;
    m_infoPanelImpl->endBatch();
    if (m_access.quiet || !m_activated)
        return;
    QStringList alerts, polite;

    // The display: a result or an operator waiting shows on the upper line,
    // a statistic or a cleared entry on the lower one; typed digits are
    // echoed by the screen reader itself.
    const QString upper = Label1->text(), lower = Label2->text(), indicator = Label3->text();
    static const QString DisplayTopic = QStringLiteral("visor");
    if (m_access.statShown) {
        const QString name = m_access.statName;
        Say((name.isEmpty() ? QString() : name + QStringLiteral(": ")) + SpokenDisplay(lower), false, nullptr,
            DisplayTopic);
    } else if (upper != m_access.upper || indicator != m_access.indicator) {
        if (IsError(upper)) {
            Say(SpokenDisplay(upper) + QStringLiteral(", ") + SpokenDisplay(lower) + u'.', true, nullptr, DisplayTopic);
        } else {
            QString said = SpokenDisplay(upper.isEmpty() ? lower : upper);
            if (indicator != m_access.indicator && !indicator.isEmpty() && !upper.isEmpty())
                said += u' ' + OperatorWord(indicator);
            Say(said, false, nullptr, DisplayTopic);
        }
    } else if (lower != m_access.lower && !m_access.typing) {
        Say(SpokenDisplay(lower), false, nullptr, DisplayTopic);
    }
    if (lower != m_access.lower || upper != m_access.upper)
        m_access.resultShown = true;

    // The panel: a refusal (a beep, and nothing shown) is read whole as an
    // alert; a result's first lines are read, the rest waits in the panel.
    // Each line a sentence, but a line of prose wrapped onto the next one
    // goes on into it; a line said just before is not said again.
    QStringList lines;
    for (const QString &line : std::as_const(m_access.lines)) {
        const QString spoken = SpokenLine(line);
        if (!spoken.isEmpty() && (lines.isEmpty() || lines.last() != spoken))
            lines << spoken;
    }
    auto sentence = [&lines](qsizetype i, bool last) {
        QString text = lines[i];
        const QChar end = text.back();
        const bool goesOn = !last && i + 1 < lines.size() && lines[i + 1].front().isLower();
        if (!goesOn && !end.isPunct())
            text += u'.';
        return text;
    };
    if (!lines.isEmpty()) {
        const bool refusal = m_access.beeps > 0 && !m_access.resultShown;
        const int read = refusal ? RefusalLines : ReadLines;
        QStringList said;
        for (qsizetype i = 0; i < std::min<qsizetype>(read, lines.size()); ++i)
            said << sentence(i, i + 1 == read);
        const qsizetype more = lines.size() - read;
        if (more == 1)
            said << QStringLiteral("Mais 1 linha em Informações.");
        else if (more > 1)
            said << QStringLiteral("Mais %1 linhas em Informações.").arg(more);
        (refusal ? alerts : polite) << said.join(QLatin1Char(' '));
    }
    for (const QString &text : std::as_const(alerts))
        Say(text, true);
    for (const QString &text : std::as_const(polite))
        Say(text);
}

void TForm1::NoteBeep()
{
    if (m_access.open)
        ++m_access.beeps;
}

void TForm1::NotePanelLine(const QString &line)
{
    if (!m_access.open) {
        // Written outside any handler (a timer): a command of its own.
        BeginCommand();
        QTimer::singleShot(0, this, [this] { EndCommand(); });
    }
    m_access.lines << line;
}

void TForm1::PanelProxy::appendSymbolLine(const QString &line, const QList<QPair<int, int>> &runs)
{
    target->appendSymbolLine(line, runs);
    if (!owner)
        return;
    // Spoken as the panel shows it: the letters of the runs are Greek there.
    QString shown = line;
    for (const auto &[start, length] : runs)
        if (start >= 0 && length > 0 && start + length <= line.size())
            shown.replace(start, length, SymbolText(line.mid(start, length)));
    owner->NotePanelLine(shown);
}

void TForm1::NoteStatShown(const QString &name)
{
    m_access.statShown = true;
    m_access.statName = name;
    m_access.resultShown = true;
}

void TForm1::NoteTyping()
{
    if (m_access.open)
        m_access.typing = true;
}

void TForm1::DisplayShown()
{
    // The value is the line that changed: the upper one for a result or a
    // waiting operator, the lower one for an entry or a statistic.
    const QString upper = Label1->text(), lower = Label2->text(), indicator = Label3->text();
    if (IsError(upper))
        m_access.value = Bare(upper) + QStringLiteral(", ") + Bare(lower);
    else if (m_access.open && (upper != m_access.upper || indicator != m_access.indicator) && !upper.isEmpty())
        m_access.value = Bare(upper);
    else
        m_access.value = Bare(lower);
    if (Visor)
        Visor->setValue(m_access.value);
}

// ---------------------------------------------------------------- the Standard mode

void TForm1::HideGraphicArea(bool hidden)
{
    static const char *const HiddenByMode = "numivoHiddenByMode";
    QWidget *client = centralWidget();
    const QRect visible(QPoint(0, 0), StandardClientSize);
    for (QObject *child : client->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (hidden) {
            if (widget->isHidden() || visible.intersects(widget->geometry()))
                continue;
            widget->setProperty(HiddenByMode, true);
            widget->hide();
        } else if (widget->property(HiddenByMode).toBool()) {
            widget->setProperty(HiddenByMode, QVariant());
            widget->show();
        }
    }
}

// Exploring the chart on screen without seeing it: its elements from the
// keyboard (the picture's own keys), the whole chart or each element as
// sound, and its numbers as a table. Errors go to RunGuarded.
#include "charts/ChartTones.h"
#include "ui/dialogs/vertabela.h"
#include "ui/platform/SoundOutput.h"
#include "ui/widgets/ChartImage.h"
#include "ui/window/Calculad.h"

#include <QMenu>

using namespace numivo;

namespace {

// Lets the chart in Image1 be heard, walked through or read as a table, working from the account
// that the picture keeps of it. The popup menu, the menu bar and the picture's own signals lead to
// the same few handlers, run through RunGuarded. Sounds go to one SoundOutput, made when first
// needed. The m_listening flag is true only while the whole chart is being played, and it decides
// whether a missing sound output is reported in the panel or passed over.
const QStringList NoSoundDeviceLines{QStringLiteral("Não há saída de som: o gráfico não"),
                                     QStringLiteral("pode ser ouvido.")};
const QStringList NoSoundModuleLines{QStringLiteral("O som não está instalado: o gráfico"),
                                     QStringLiteral("não pode ser ouvido.")};
const QStringList NothingToHearLines{QStringLiteral("Este gráfico não tem valores para ouvir.")};

} // namespace

void TForm1::CreateExplorationControls()
{
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N10"));
    Ouviroogrfico1 = PopupMenu1->addAction(QStringLiteral("&Ouvir o gráfico"));
    Ouviroogrfico1->setObjectName(QStringLiteral("Ouviroogrfico1"));
    Vercomotabela1 = PopupMenu1->addAction(QStringLiteral("Ver como &tabela"));
    Vercomotabela1->setObjectName(QStringLiteral("Vercomotabela1"));
    // Wraps a handler as a slot. The inner lambda copies the method pointer, so it stays valid
    // after this function has returned.
    auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(Ouviroogrfico1, &QAction::triggered, this, guarded(&TForm1::Ouviroogrfico1Click));
    connect(Vercomotabela1, &QAction::triggered, this, guarded(&TForm1::Vercomotabela1Click));
    // The same from the menu bar, for a learner who has not found the
    // picture; exploring starts on it.
    Grficos1->addSeparator()->setObjectName(QStringLiteral("N23"));
    Explorarogrfico1 = AddMenuCommand(Grficos1, "Explorarogrfico1", QStringLiteral("E&xplorar o gráfico"),
                                      &TForm1::Explorarogrfico1Click);
    Ouvirogrfico2 = AddMenuCommand(Grficos1, "Ouvirogrfico2", QStringLiteral("&Ouvir o gráfico"),
                                   &TForm1::Ouviroogrfico1Click);
    Vercomotabela2 = AddMenuCommand(Grficos1, "Vercomotabela2", QStringLiteral("Ver como &tabela"),
                                    &TForm1::Vercomotabela1Click);
    // Nothing to explore, hear or read while the picture holds no chart.
    auto follow = [this] {
        // Elements and rows are tested apart: a chart with rows but no elements can be read as a
        // table, yet not heard or explored. The items are brought up to date only as a menu opens,
        // so the handlers test the picture again for themselves.
        const bool explorable = !Image1->isEmpty() && !Image1->account().elements.isEmpty();
        const bool tabulated = !Image1->isEmpty() && !Image1->account().rows.isEmpty();
        for (QAction *item : {Ouviroogrfico1, Ouvirogrfico2, Explorarogrfico1})
            item->setEnabled(explorable);
        for (QAction *item : {Vercomotabela1, Vercomotabela2})
            item->setEnabled(tabulated);
    };
    connect(PopupMenu1, &QMenu::aboutToShow, this, follow);
    connect(Grficos1, &QMenu::aboutToShow, this, follow);
    connect(Image1, &ChartImage::listenPressed, this, guarded(&TForm1::Ouviroogrfico1Click));
    connect(Image1, &ChartImage::stopPressed, this, guarded(&TForm1::StopChartSound));
    // Moving past the last element gives a beep in place of a sound.
    connect(Image1, &ChartImage::endReached, this, [this] { RunGuarded([this] { beeper().beep(); }); });
    connect(Image1, &ChartImage::elementChosen, this,
            [this](int index) { RunGuarded([this, index] { ChartElementChosen(index); }); });
}

SoundOutput *TForm1::SoundOut()
{
    // Every caller that plays gets the same output, so its signals are connected just once.
    if (m_sound)
        return m_sound;
    m_sound = new SoundOutput(this);
    connect(m_sound, &SoundOutput::unavailable, this, [this](bool noDevice) {
        RunGuarded([this, noDevice] {
            // Only the whole chart says so: exploring goes on in words.
            if (!m_listening)
                return;
            // Cleared before the lines are written, so a second signal for the same attempt finds
            // it false and adds nothing to the panel.
            m_listening = false;
            beeper().beep();
            for (const QString &line : noDevice ? NoSoundDeviceLines : NoSoundModuleLines)
                infoPanel().appendLine(line);
            ScrollInfoToEnd();
        });
    });
    // Without this, a failure while a single element is played later could be taken for one of the
    // whole chart.
    connect(m_sound, &SoundOutput::finished, this, [this] { m_listening = false; });
    return m_sound;
}

void TForm1::Ouviroogrfico1Click()
{
    if (Image1->isEmpty())
        return;
    const SoundBuffer sound = ChartSound(Image1->account());
    // A chart can be on screen and still give no sound; the panel then says so, and no output is
    // created for it.
    if (sound.isEmpty()) {
        beeper().beep();
        for (const QString &line : NothingToHearLines)
            infoPanel().appendLine(line);
        ScrollInfoToEnd();
        return;
    }
    // Set before play, since the output may report that it is unavailable during that very call,
    // and the report is dropped while this is false.
    m_listening = true;
    SoundOut()->play(sound.bytes(), sound.sampleRate);
}

void TForm1::ChartElementChosen(int index)
{
    const SoundBuffer sound = ElementSound(Image1->account(), index);
    // From here on the sound belongs to one element, so a missing output stays silent even if the
    // whole chart was playing until now.
    m_listening = false;
    // An element without a sound still ends the one before it, which would otherwise go on under
    // the wrong element.
    if (sound.isEmpty()) {
        StopChartSound();
        return;
    }
    SoundOut()->play(sound.bytes(), sound.sampleRate);
}

void TForm1::StopChartSound()
{
    m_listening = false;
    // Tests the pointer instead of calling SoundOut, which would create an output merely to stop
    // it.
    if (m_sound)
        m_sound->stop();
}

void TForm1::Explorarogrfico1Click()
{
    if (Image1->isEmpty() || Image1->account().elements.isEmpty())
        return;
    // The screen reader says the picture and its description on the focus.
    Image1->setFocus(Qt::ShortcutFocusReason);
}

void TForm1::Vercomotabela1Click()
{
    if (Image1->isEmpty() || Image1->account().rows.isEmpty())
        return;
    if (!VerTabela)
        VerTabela = new TVerTabela(this);
    // The dialog is kept between uses while the chart may change, so it is given the current
    // account each time before it opens.
    VerTabela->setAccount(Image1->account());
    VerTabela->exec();
}

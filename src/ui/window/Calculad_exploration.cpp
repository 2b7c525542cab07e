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
    // Nothing to hear or to read while the picture holds no chart.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const bool explorable = !Image1->isEmpty() && !Image1->account().elements.isEmpty();
        Ouviroogrfico1->setEnabled(explorable);
        Vercomotabela1->setEnabled(!Image1->isEmpty() && !Image1->account().rows.isEmpty());
    });
    auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(Ouviroogrfico1, &QAction::triggered, this, guarded(&TForm1::Ouviroogrfico1Click));
    connect(Vercomotabela1, &QAction::triggered, this, guarded(&TForm1::Vercomotabela1Click));
    connect(Image1, &ChartImage::listenPressed, this, guarded(&TForm1::Ouviroogrfico1Click));
    connect(Image1, &ChartImage::stopPressed, this, guarded(&TForm1::StopChartSound));
    connect(Image1, &ChartImage::endReached, this, [this] { RunGuarded([this] { beeper().beep(); }); });
    connect(Image1, &ChartImage::elementChosen, this,
            [this](int index) { RunGuarded([this, index] { ChartElementChosen(index); }); });
}

SoundOutput *TForm1::SoundOut()
{
    if (m_sound)
        return m_sound;
    m_sound = new SoundOutput(this);
    connect(m_sound, &SoundOutput::unavailable, this, [this](bool noDevice) {
        RunGuarded([this, noDevice] {
            // Only the whole chart says so: exploring goes on in words.
            if (!m_listening)
                return;
            m_listening = false;
            beeper().beep();
            for (const QString &line : noDevice ? NoSoundDeviceLines : NoSoundModuleLines)
                infoPanel().appendLine(line);
            ScrollInfoToEnd();
        });
    });
    connect(m_sound, &SoundOutput::finished, this, [this] { m_listening = false; });
    return m_sound;
}

void TForm1::Ouviroogrfico1Click()
{
    if (Image1->isEmpty())
        return;
    const SoundBuffer sound = ChartSound(Image1->account());
    if (sound.isEmpty()) {
        beeper().beep();
        for (const QString &line : NothingToHearLines)
            infoPanel().appendLine(line);
        ScrollInfoToEnd();
        return;
    }
    m_listening = true;
    SoundOut()->play(sound.bytes(), sound.sampleRate);
}

void TForm1::ChartElementChosen(int index)
{
    const SoundBuffer sound = ElementSound(Image1->account(), index);
    m_listening = false;
    if (sound.isEmpty()) {
        StopChartSound();
        return;
    }
    SoundOut()->play(sound.bytes(), sound.sampleRate);
}

void TForm1::StopChartSound()
{
    m_listening = false;
    if (m_sound)
        m_sound->stop();
}

void TForm1::Vercomotabela1Click()
{
    if (Image1->isEmpty() || Image1->account().rows.isEmpty())
        return;
    if (!VerTabela)
        VerTabela = new TVerTabela(this);
    VerTabela->setAccount(Image1->account());
    VerTabela->exec();
}

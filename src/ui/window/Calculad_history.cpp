// Unsaved changes, undo and redo, and the recovery file: the question before
// a command would lose the table, the "Editar" menu over the table's history,
// and the copy of an unsaved table that a crash leaves for the next start.
#include "table/DataFile.h"
#include "table/RecoveryFile.h"
#include "table/TableHistory.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/MenuKey.h"
#include "ui/window/Calculad.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

using namespace numivo;

static_assert(TForm1::RecoveryDelay == RecoveryPauseMs);

void TForm1::CreateHistoryControls()
{
    History = std::make_unique<TableHistory>(table);
    // Only a path is worked out here; the disk is first touched by a change.
    m_recovery = std::make_unique<RecoveryFile>();

    Editar1 = new QMenu(QStringLiteral("E&ditar"), this);
    Editar1->setObjectName(QStringLiteral("Editar1"));
    menuBar()->insertMenu(Calculadora1->menuAction(), Editar1);
    Anular1 = Editar1->addAction(QStringLiteral("&Anular"));
    Anular1->setObjectName(QStringLiteral("Anular1"));
    Anular1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Refazer1 = Editar1->addAction(QStringLiteral("&Refazer"));
    Refazer1->setObjectName(QStringLiteral("Refazer1"));
    Refazer1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MakeMenuReachable(Editar1);
    // The Standard mode's menu bar stays as it was.
    Editar1->menuAction()->setVisible(false);
    connect(Anular1, &QAction::triggered, this, [this] { RunGuarded([this] { Anular1Click(); }); });
    connect(Refazer1, &QAction::triggered, this, [this] { RunGuarded([this] { Refazer1Click(); }); });

    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    RecoveryTimer->setSingleShot(true);
    connect(RecoveryTimer, &QTimer::timeout, this, [this] { WriteRecovery(); });

    Grid->setCellWriter([this](int column, int row, const QString &text) { History->typeCell(column, row, text); });
    connect(Grid, &TDataGrid::editingEnded, this, [this] { History->endTyping(); });
    connect(History.get(), &TableHistory::changed, this, [this] {
        m_leaving = false;
        m_keepRecovery = false;
        // Only a timer is restarted here: the keystroke itself writes nothing.
        if (!RecoveryTimer->isActive())
            m_unwritten.start();
        RecoveryTimer->start(RecoveryWait(m_unwritten.elapsed()));
    });
    connect(History.get(), &TableHistory::stepsChanged, this, [this] { UpdateUndoItems(); });
    connect(History.get(), &TableHistory::fileNameChanged, this, [this] { ShowFileCaption(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::CommitDataRequest);
    UpdateUndoItems();
}

// Depends on GraphicMode as well as on the history's steps, so it has to run after a switch of
// mode too, not just on stepsChanged. Outside the graphic mode both actions are disabled, which
// also silences their shortcuts.
void TForm1::UpdateUndoItems()
{
    const bool graphic = GraphicMode != 0;
    Editar1->menuAction()->setVisible(graphic);
    Anular1->setEnabled(graphic && History->canUndo());
    // With an undo text of "ordenação" the item reads "Anular ordenação"; without a step it falls
    // back to the bare caption.
    Anular1->setText(History->canUndo() ? QStringLiteral("&Anular %1").arg(History->undoText())
                                        : QStringLiteral("&Anular"));
    Refazer1->setEnabled(graphic && History->canRedo());
    Refazer1->setText(History->canRedo() ? QStringLiteral("&Refazer %1").arg(History->redoText())
                                         : QStringLiteral("&Refazer"));
}

void TForm1::Anular1Click()
{
    // The typing in an open cell is the last change: it is the one undone.
    Grid->finishEditing();
    History->undo();
}

void TForm1::Refazer1Click()
{
    // An editor left open could write its text over the redone table when it closes later.
    Grid->finishEditing();
    History->redo();
}

void TForm1::ShowFileCaption()
{
    const QString file = History->fileName();
    setWindowTitle(file.isEmpty() ? MainCaption : CaptionForFile(file));
}

bool TForm1::AskToSaveChanges(const QString &doing)
{
    if (m_leaving || !History->hasUnsavedChanges())
        return true;
    QMessageBox box(QMessageBox::Warning, ApplicationTitle,
                    QStringLiteral("A tabela tem alterações que não foram gravadas. Gravar antes de %1?").arg(doing),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("SaveChangesQuestion"));
    QPushButton *save = box.addButton(QStringLiteral("Gravar"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Não gravar"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() == save)
        return SaveTableToItsFile();
    return false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Starts as false so that an error caught by RunGuarded during the question or the save keeps
    // the window open with its table.
    bool mayClose = false;
    RunGuarded([&] { mayClose = AskToSaveChanges(QStringLiteral("fechar")); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Closed on purpose: nothing is left to recover.
    RemoveRecovery();
    QMainWindow::closeEvent(event);
}

bool TForm1::SessionMayEnd(bool mayAsk)
{
    if (!History->hasUnsavedChanges())
        return true;
    if (!mayAsk) {
        // Kept for the next start instead, past the program's end.
        WriteRecovery();
        m_keepRecovery = true;
        return true;
    }
    if (!AskToSaveChanges(QStringLiteral("terminar a sessão")))
        return false;
    LeaveWithoutAsking();
    return true;
}

// Holds until the next change to the table, which resets m_leaving in the handler set up by
// CreateHistoryControls.
void TForm1::LeaveWithoutAsking()
{
    m_leaving = true;
    RemoveRecovery();
}

void TForm1::CommitDataRequest(QSessionManager &manager)
{
    // The permission is asked for once and remembered, since a granted one must be released after
    // the question. The session is cancelled only after that release, and only a user who was
    // asked can cause it.
    const bool mayAsk = manager.allowsInteraction();
    const bool mayEnd = SessionMayEnd(mayAsk);
    if (mayAsk)
        manager.release();
    if (!mayEnd)
        manager.cancel();
}

void TForm1::WriteRecovery()
{
    RecoveryTimer->stop();
    if (History->differsFromSaved())
        // A failure keeps the earlier copy and says nothing.
        m_recovery->write(History->snapshot(), QDateTime::currentDateTimeUtc(), KnownStamp(History->fileName()));
    else if (!History->hasUnsavedChanges())
        m_recovery->remove();
    // Otherwise a recovered table was undone: its copy stays until it is saved or given up.
}

void TForm1::RemoveRecovery()
{
    // Stopped before the removal: after "Não gravar" the changes still count as unsaved, and a
    // pending timeout would write the copy again.
    RecoveryTimer->stop();
    m_recovery->remove();
}

void TForm1::OfferRecovery()
{
    QStringList setAside;
    std::vector<LeftTable> left;
    while (std::optional<LeftTable> table = m_recovery->takeLeftTable(&setAside))
        left.push_back(std::move(*table));
    if (!setAside.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, ApplicationTitle,
                        QStringLiteral("Uma tabela por recuperar não pôde ser lida. O ficheiro foi posto de parte:\n%1")
                            .arg(setAside.join(u'\n')),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("RecoverySetAside"));
        box.exec();
    }
    // Newest first, each on its own.
    for (size_t i = 0; i < left.size(); ++i)
        OfferLeftTable(left[i], int(left.size() - 1 - i));
}

void TForm1::OfferLeftTable(const LeftTable &left, int more)
{
    // A table recovered a moment ago is the one that would be replaced.
    const bool replacing = History->hasUnsavedChanges();
    QMessageBox box(QMessageBox::Question, ApplicationTitle,
                    replacing ? QStringLiteral("Recuperar outra tabela que não foi gravada?")
                              : QStringLiteral("Recuperar a tabela que não foi gravada?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("RecoveryQuestion"));
    const QDateTime written = left.written.toLocalTime();
    QString about = QStringLiteral("A Numivo não terminou normalmente. A tabela foi copiada em %1 às %2.")
                        .arg(written.toString(QStringLiteral("dd/MM/yyyy")), written.toString(QStringLiteral("HH:mm:ss")));
    if (!left.table.fileName.isEmpty())
        about += QStringLiteral("\nVinha do ficheiro %1.").arg(QFileInfo(left.table.fileName).fileName());
    if (replacing)
        about += QStringLiteral("\nRecuperá-la substitui a tabela que está na janela, que antes pode gravar.");
    if (more == 1)
        about += QStringLiteral("\nHá mais uma tabela por recuperar, que é oferecida a seguir.");
    else if (more > 1)
        about += QStringLiteral("\nHá mais %1 tabelas por recuperar, que são oferecidas a seguir, "
                                "da mais recente para a mais antiga.")
                     .arg(more);
    box.setInformativeText(about);
    QPushButton *recover = box.addButton(QStringLiteral("Recuperar"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() != recover) {
        m_recovery->dropLeftTable(left.path);
        return;
    }
    if (replacing) {
        if (!AskToSaveChanges(QStringLiteral("recuperar outra tabela"))) {
            // Neither recovered nor discarded: a later start offers it again.
            m_recovery->releaseLeftTable(left.path);
            return;
        }
        // Saved or given up: the copy of the table it replaces goes.
        RemoveRecovery();
    }
    Grfica1Click();
    // What the file held for the program that left it: a save asks if it changed since.
    KeepStamp(left.table.fileName, left.fileStamp);
    History->restore(QStringLiteral("recuperação"), left.table);
    ShowFileCaption();
    // Deleted once this program's own copy holds the table.
    m_recovery->keepLeftTable(left.path);
    WriteRecovery();
}

/*
 * Checks the undo history of the data table: which edits become steps, what undo and redo bring
 * back, and when the table counts as unsaved. A TableHistory is built on a DataTable and changes
 * go through it: typing by typeCell() and endTyping(), whole-table edits by record(), replace() or
 * restore() with a function that changes the table. Results are compared as snapshots, which hold
 * the cells together with the file name. The last test drives thousands of random operations
 * against a simple list of states kept beside the history.
 */
#include "table/DataFile.h"
#include "table/TableCommands.h"
#include "table/TableHistory.h"

#include "Samples.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

using namespace numivo;

namespace {

// Each string is the full text of the cell after a keystroke, not the character added. Ending the
// typing closes the editing, so one call leaves at most one step and a second call on the same
// cell starts another.
void Type(TableHistory &history, int column, int row, const QStringList &keystrokes)
{
    for (const QString &text : keystrokes)
        history.typeCell(column, row, text);
    history.endTyping();
}

} // namespace

// Each private slot builds its own table and history, so no test depends on another. The table is
// declared before the history, which works on it by reference and must be gone first.
class TestTableHistory : public QObject {
    Q_OBJECT
private slots:
    void typingInOneCellIsOneStep()
    {
        DataTable table;
        table.writeHeadings();
        TableHistory history(table);
        Type(history, 1, 1, {"1", "12", "12,5"});
        Type(history, 1, 2, {"7"});
        // Four keystroke texts in two cells make two steps, because the three in the first cell
        // belong to one editing.
        QCOMPARE(history.stack().count(), 2);
        QCOMPARE(history.undoText(), QStringLiteral("escrita na célula"));
        history.undo();
        QCOMPARE(table.cell(1, 2), QString());
        QCOMPARE(table.cell(1, 1), QStringLiteral("12,5"));
        history.undo();
        // One undo goes from "12,5" to the empty cell, without stopping at "12" or "1".
        QCOMPARE(table.cell(1, 1), QString());
        QVERIFY(!history.canUndo());
        history.redo();
        history.redo();
        QCOMPARE(table.cell(1, 1), QStringLiteral("12,5"));
        QCOMPARE(table.cell(1, 2), QStringLiteral("7"));
    }

    void typingNotYetEndedIsUndoneFirst()
    {
        DataTable table;
        TableHistory history(table);
        // Recording and undoing a step leaves something to redo, so the checks below can show that
        // typing takes it away.
        history.record(QStringLiteral("títulos das colunas"), [&] { SetTitles(table, {"A", "B", "C"}); });
        history.undo();
        QVERIFY(history.canRedo());
        history.typeCell(1, 1, QStringLiteral("4"));
        // The editor is still open: its typing is what undo takes back.
        QVERIFY(history.canUndo());
        // Typing not yet ended already counts as the newest change. A redo from before it would
        // apply to a table that no longer exists, so it must be gone before the typing is closed.
        QVERIFY(!history.canRedo());
        QCOMPARE(history.undoText(), QStringLiteral("escrita na célula"));
        history.undo();
        QCOMPARE(table.cell(1, 1), QString());
        // Undoing first closes the typing into a step and then takes it back. The count is 1 and
        // not 2 because that step replaced the undone titles step, and it is now the one that can
        // be redone.
        QCOMPARE(history.stack().count(), 1);
        QCOMPARE(history.redoText(), QStringLiteral("escrita na célula"));
        // Typing in another cell ends the first editing.
        history.typeCell(1, 2, QStringLiteral("5"));
        // Moving to another cell closes the step of cell (1, 2) without a call to endTyping(). The
        // new typing also dropped the undone step of cell (1, 1), which leaves two steps in the
        // end.
        history.typeCell(1, 3, QStringLiteral("6"));
        history.endTyping();
        QCOMPARE(history.stack().count(), 2);
    }

    void typingTheSameCellAgainIsAnotherStep()
    {
        DataTable table;
        TableHistory history(table);
        Type(history, 2, 5, {"1"});
        // The cell is the same as before, but the first editing was ended, so the two must not
        // merge into one step.
        Type(history, 2, 5, {"12"});
        QCOMPARE(history.stack().count(), 2);
        history.undo();
        QCOMPARE(table.cell(2, 5), QStringLiteral("1"));
    }

    void typingTakenBackLeavesNoStep()
    {
        // Escape puts the text back: the editing changed nothing.
        DataTable table;
        // The cell is filled before the history exists, so "9" is the original text that the
        // typing has to return to.
        table.setCell(3, 3, QStringLiteral("9"));
        TableHistory history(table);
        Type(history, 3, 3, {"98", "987", "9"});
        QCOMPARE(history.stack().count(), 0);
        QVERIFY(!history.hasUnsavedChanges());
    }

    void wholeTableStepsUndoAndRedo_data()
    {
        // The kind picks the operation in the switch of the test, since the functions take
        // different arguments. The text is what undoText() and redoText() must repeat.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("apagar coluna") << QStringLiteral("apagar coluna") << 0;
        QTest::newRow("repor") << QStringLiteral("repor os últimos valores") << 1;
        QTest::newRow("títulos") << QStringLiteral("títulos das colunas") << 2;
        QTest::newRow("nova tabela") << QStringLiteral("nova tabela") << 3;
    }
    void wholeTableStepsUndoAndRedo()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        DataTable table, backup;
        samples::FillNormalTable(table);
        TableHistory history(table);
        // Restoring needs a filled backup and a table that differs from it. These changes are made
        // straight on the table and leave no step; the snapshot taken afterwards includes them, so
        // undoing must return to this state and not to the normal table.
        if (kind == 1) {
            ClearColumn(table, backup, 3);
            table.setCell(1, 1, QStringLiteral("later"));
        }
        const TableSnapshot before = history.snapshot();
        bool kept = false;
        switch (kind) {
        case 0: kept = history.record(text, [&] { ClearColumn(table, backup, 2); }); break;
        case 1: kept = history.record(text, [&] { RestoreBackup(table, backup); }); break;
        case 2: kept = history.record(text, [&] { SetTitles(table, {"A", "", "C"}); }); break;
        // Making a new table also changes which file is open, so it goes through replace() with an
        // empty name, while the other kinds keep the name and use record().
        case 3: kept = history.replace(text, QString(), [&] { NewTable(table); }); break;
        }
        QVERIFY(kept);
        const TableSnapshot after = history.snapshot();
        // Without this check, an operation that did nothing would pass the undo and redo
        // comparisons below.
        QVERIFY(after != before);
        QCOMPARE(history.undoText(), text);
        history.undo();
        QCOMPARE(history.snapshot(), before);
        QCOMPARE(history.redoText(), text);
        history.redo();
        QCOMPARE(history.snapshot(), after);
    }

    void aChangeThatChangesNothingIsNoStep()
    {
        DataTable table;
        table.writeHeadings();
        TableHistory history(table);
        // The titles given are the ones writeHeadings() has just written. The function runs, but
        // the table is the same afterwards, so record() answers false and nothing can be undone.
        QVERIFY(!history.record(QStringLiteral("títulos das colunas"),
                                [&] { SetTitles(table, {"Coluna 1", "Coluna 2", "Coluna 3"}); }));
        QCOMPARE(history.stack().count(), 0);
    }

    void aFailedChangeLeavesTheTableAndNoStep()
    {
        DataTable table;
        samples::FillNormalTable(table);
        TableHistory history(table);
        const TableSnapshot before = history.snapshot();
        // The function changes a cell before it throws. The exception must reach the caller, and
        // the half-done change must be taken back so that the table agrees with the history.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, history.record(QStringLiteral("x"), [&] {
            table.setCell(1, 1, QStringLiteral("half done"));
            throw std::runtime_error("failed");
        }));
        QCOMPARE(history.snapshot(), before);
        QCOMPARE(history.stack().count(), 0);
    }

    void undoneOpenBringsBackTableAndFile()
    {
        QTemporaryDir folder;
        DataTable other;
        samples::FillNormalTable(other);
        other.setCell(1, 0, QStringLiteral("Notas"));
        const QString path = folder.filePath(QStringLiteral("notas.imp"));
        SaveDataFile(other, path);

        DataTable table;
        table.writeHeadings();
        TableHistory history(table);
        // The spy counts the signals, so that a name changed by undo is shown to be announced just
        // as one changed by opening.
        QSignalSpy files(&history, &TableHistory::fileNameChanged);
        // This edit is saved nowhere, so undoing the open has to bring back both the "5" and the
        // fact that it is unsaved.
        Type(history, 1, 1, {"5"});
        const TableSnapshot typed = history.snapshot();
        QVERIFY(history.hasUnsavedChanges());
        // The name given to replace() becomes part of the step, which is how undo and redo can
        // switch the file together with the cells.
        QVERIFY(history.replace(QStringLiteral("abertura do ficheiro"), path, [&] { OpenDataFile(table, path); }));
        QCOMPARE(history.fileName(), path);
        QCOMPARE(files.count(), 1);
        QCOMPARE(table.cells(), other.cells());
        QVERIFY(!history.hasUnsavedChanges()); // as opened

        history.undo();
        QCOMPARE(history.snapshot(), typed);
        QCOMPARE(history.fileName(), QString());
        // The name went back to empty, which is the second change after the one made by opening.
        QCOMPARE(files.count(), 2);
        QVERIFY(history.hasUnsavedChanges());
        history.redo();
        QCOMPARE(history.fileName(), path);
        QVERIFY(!history.hasUnsavedChanges());
    }

    void aFailedOpenChangesNothing()
    {
        QTemporaryDir folder;
        DataTable table;
        samples::FillNormalTable(table);
        TableHistory history(table);
        // Marking it saved gives the history a file name. The snapshot below includes it, so the
        // test also shows that the failed open does not leave the missing file's name behind.
        history.markSaved(QStringLiteral("/x/antes.imp"));
        const TableSnapshot before = history.snapshot();
        const QString missing = folder.filePath(QStringLiteral("nada.imp"));
        QVERIFY_THROWS_EXCEPTION(FileError, history.replace(QStringLiteral("abertura do ficheiro"), missing,
                                                            [&] { OpenDataFile(table, missing); }));
        QCOMPARE(history.snapshot(), before);
        QCOMPARE(history.stack().count(), 0);
    }

    void aRestoredStateCountsAsUnsaved()
    {
        DataTable table, other;
        table.writeHeadings();
        TableHistory history(table);
        samples::FillNormalTable(other);
        // The snapshot comes from another table, as a recovered copy would, and brings its own
        // file name. The path is just a text here, and no file of that name is written.
        const TableSnapshot recovered = TakeSnapshot(other, QStringLiteral("/x/notas.imp"));
        QVERIFY(history.restore(QStringLiteral("recuperação"), recovered));
        QCOMPARE(history.snapshot(), recovered);
        QVERIFY(history.hasUnsavedChanges());
        // The two questions differ: differsFromSaved() looks at the table as it now stands, while
        // hasUnsavedChanges() also counts a restored state that was not saved yet. After the undo
        // below the first says no and the second still says yes.
        QVERIFY(history.differsFromSaved());
        // Undone, the recovered table is only in the history: still unsaved.
        history.undo();
        QCOMPARE(history.fileName(), QString());
        QVERIFY(!history.differsFromSaved());
        QVERIFY(history.hasUnsavedChanges());
        history.redo();
        // Saving settles the restored state itself. From here on, moving away from it by undo
        // loses nothing, so neither direction counts as unsaved.
        history.markSaved(QStringLiteral("/x/notas.imp"));
        QVERIFY(!history.hasUnsavedChanges());
        // Saved, it is kept in its file: undone, nothing is left to save.
        history.undo();
        QVERIFY(!history.hasUnsavedChanges());
        history.redo();
        QVERIFY(!history.hasUnsavedChanges());
    }

    // Given up for another table ("Novo", "Abrir"), it counts no more.
    void aRestoredStateGivenUpIsNoChange_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("Novo") << false;
        QTest::newRow("Abrir") << true;
    }
    void aRestoredStateGivenUpIsNoChange()
    {
        QFETCH(bool, opened);
        DataTable table, other;
        table.writeHeadings();
        TableHistory history(table);
        samples::FillNormalTable(other);
        QVERIFY(history.restore(QStringLiteral("recuperação"), TakeSnapshot(other)));
        // Both ways go through replace(), with or without a file name. Opening is played by
        // setting one cell, since what matters is the call and not where the contents come from.
        if (opened)
            history.replace(QStringLiteral("abertura do ficheiro"), QStringLiteral("/x/b.imp"),
                            [&] { table.setCell(1, 1, QStringLiteral("8")); });
        else
            history.replace(QStringLiteral("nova tabela"), QString(), [&] { NewTable(table); });
        // Unlike the undo in aRestoredStateCountsAsUnsaved(), a replacement is the user's choice
        // of another table, so the restored one must no longer hold back a clean state.
        QVERIFY(!history.hasUnsavedChanges());
    }

    void unsavedFollowsTheContents()
    {
        DataTable table;
        table.writeHeadings();
        TableHistory history(table);
        QVERIFY(!history.hasUnsavedChanges());
        Type(history, 1, 1, {"5"});
        QVERIFY(history.hasUnsavedChanges());
        // Being unsaved is worked out from the contents: the step can still be redone, but the
        // table is again as it began, so there is nothing to save.
        history.undo();
        QVERIFY(!history.hasUnsavedChanges());
        history.redo();
        history.markSaved(QStringLiteral("/x/a.imp"));
        QVERIFY(!history.hasUnsavedChanges());
        QCOMPARE(history.fileName(), QStringLiteral("/x/a.imp"));
        // Undone past the save: the table differs from the file.
        history.undo();
        QVERIFY(history.hasUnsavedChanges());
        QCOMPARE(history.fileName(), QStringLiteral("/x/a.imp"));
        history.redo();
        // "Novo" empties the table and that counts as saved; undone, the
        // table is again exactly what its file holds.
        QVERIFY(history.replace(QStringLiteral("nova tabela"), QString(), [&] { NewTable(table); }));
        QVERIFY(!history.hasUnsavedChanges());
        QCOMPARE(history.fileName(), QString());
        history.undo();
        QCOMPARE(history.fileName(), QStringLiteral("/x/a.imp"));
        QVERIFY(!history.hasUnsavedChanges());
        // The second undo takes back the typing of "5", while the file was saved with it. The name
        // stays, but the contents differ from the file's.
        history.undo();
        QVERIFY(history.hasUnsavedChanges());
    }

    // What counts is each file's content as last opened or saved, not the
    // steps that led to the table.
    void eachFileIsComparedWithWhatItHolds()
    {
        // Two files are needed here so that the same table can be saved under one name and unsaved
        // under the other.
        QTemporaryDir folder;
        DataTable file;
        samples::FillNormalTable(file);
        const QString g = folder.filePath(QStringLiteral("g.imp"));
        const QString h = folder.filePath(QStringLiteral("h.imp"));
        SaveDataFile(file, g);

        DataTable table;
        table.writeHeadings();
        TableHistory history(table);
        history.replace(QStringLiteral("abertura do ficheiro"), g, [&] { OpenDataFile(table, g); });
        // This edit makes the difference between the two files: g holds the table without the "8"
        // and h holds it with the "8".
        Type(history, 3, 9, {"8"});
        history.markSaved(h); // saved under another name: g still holds the table as opened
        QVERIFY(!history.hasUnsavedChanges());
        history.undo();       // the typing: h holds it
        QVERIFY(history.hasUnsavedChanges());
        history.redo();
        QVERIFY(!history.hasUnsavedChanges());
        history.replace(QStringLiteral("nova tabela"), QString(), [&] { NewTable(table); });
        // The two typings are two steps even though together they change nothing. That is why
        // three undos are needed below: two for the typing and one for the new table.
        Type(history, 1, 1, {"1"});
        Type(history, 1, 1, {""}); // typed back: as "Novo" left it
        QVERIFY(!history.hasUnsavedChanges());
        history.undo();
        history.undo();
        history.undo(); // back to h's table
        QCOMPARE(history.fileName(), h);
        QVERIFY(!history.hasUnsavedChanges());
        history.undo(); // the typing undone: g's table, but h's name
        QVERIFY(history.hasUnsavedChanges());
        history.undo(); // the opening undone: the table the start gave
        QCOMPARE(history.fileName(), QString());
        QVERIFY(!history.hasUnsavedChanges());
    }

    void keepsAtLeastAHundredSteps()
    {
        DataTable table;
        TableHistory history(table);
        // The cell and text change with i, so each round is a real step: round 0 writes "0" in
        // cell (1, 1), and round 20 writes "20" in column 1 + 20 % 3 = 3, row 21. Twenty steps
        // more than the limit push out the twenty oldest.
        for (int i = 0; i < TableHistory::StepLimit + 20; ++i)
            Type(history, 1 + i % 3, 1 + i % 200, {QString::number(i)});
        QCOMPARE(history.stack().count(), TableHistory::StepLimit);
        QVERIFY(TableHistory::StepLimit >= 100);
        int undone = 0;
        while (history.canUndo()) {
            history.undo();
            ++undone;
        }
        QCOMPARE(undone, TableHistory::StepLimit);
        // The twenty oldest steps are gone; their typing stays.
        QCOMPARE(table.cell(1, 1), QStringLiteral("0"));
        // Round 20 is the oldest step still kept, so undoing has to reach it and empty its cell.
        // Together with the line above this fixes the border exactly between rounds 19 and 20.
        QCOMPARE(table.cell(1 + 20 % 3, 21), QString());
    }

    // Random edits, undos and redos against a plain list of states: the table
    // must always be the state the list says, and at the end the same as the
    // edits still kept replayed on the first table.
    void randomEditsUndosAndRedos_data()
    {
        // The seeds are fixed, so a failing run can be repeated, and the row's name shows which
        // one it was.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 2024u, 99991u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomEditsUndosAndRedos()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        using Edit = std::function<void(DataTable &)>;
        // The short list has an empty text and few choices, so edits often repeat what a cell
        // already holds. This exercises the rule that an edit without effect is no step.
        const QStringList texts{"", "1", "12", "1,5", "-3", "abc", "Notas", "7"};

        DataTable table, backup, opened;
        samples::FillNormalTable(table);
        TableHistory history(table);
        TableSnapshot base = history.snapshot();
        // There is one state more than there are edits, and the variable at marks the current one:
        // edits before it can be undone, and edits from it onward can be redone.
        QList<TableSnapshot> states{base};
        QList<Edit> edits; // edits[i] turns states[i] into states[i + 1] (file names aside)
        int at = 0;

        // The state an edit gives from the current one, worked out apart from the history.
        auto expected = [&](const Edit &edit, const QString *file) {
            // The edit runs on a fresh table filled from the listed state, so a mistake in the
            // history cannot slip into the expected result. Without a file name given, the name of
            // the current state is kept.
            DataTable t;
            ApplySnapshot(t, states[at]);
            edit(t);
            return TakeSnapshot(t, file ? *file : states[at].fileName);
        };
        auto keep = [&](const Edit &edit, const QString *file = nullptr) {
            // The next state must be worked out first, while at still points to the state the edit
            // starts from.
            const TableSnapshot next = expected(edit, file);
            // A new edit drops what could be redone. With at = 2 and five states, states 3 and 4
            // go, and with them edits 2 and 3, before the new pair is added.
            states.erase(states.begin() + at + 1, states.end());
            edits.erase(edits.begin() + at, edits.end());
            states.append(next);
            edits.append(edit);
            ++at;
            // The model forgets its oldest step at the same limit as the history. Both lists lose
            // their first entry, so at has to go down by one to keep pointing to the same state.
            if (edits.size() > TableHistory::StepLimit) {
                states.removeFirst();
                edits.removeFirst();
                --at;
            }
        };
        // A whole-table edit is a step exactly when it changes something.
        auto check = [&](bool kept, const Edit &edit, const QString *file = nullptr) {
            // The comparison includes the file name, so a new table made over an empty one counts
            // as a change if the old one had a name.
            const bool changes = expected(edit, file) != states[at];
            QCOMPARE(kept, changes);
            if (kept)
                keep(edit, file);
        };

        for (int step = 0; step < 3000; ++step) {
            // Of 100 values, 45 type in a cell, 10 clear, 5 restore, 5 set titles, 3 make a new
            // table, 2 open one, 18 undo and 12 redo. Undo comes up more often than redo, so new
            // edits often start in the middle of the history and cut off its tail.
            const int what = random.bounded(100);
            if (what < 45) {
                const int column = 1 + random.bounded(3);
                // Rows 0 to 5 include the title row. The area is small so that edits meet in the
                // same cells.
                const int row = random.bounded(6);
                const QString original = table.cell(column, row);
                QStringList keystrokes;
                for (int k = 1 + random.bounded(3); k > 0; --k)
                    keystrokes << texts[random.bounded(texts.size())];
                if (random.bounded(4) == 0)
                    keystrokes << original; // Escape
                Type(history, column, row, keystrokes);
                const QString final = keystrokes.last();
                // The keystrokes in between don't matter: if the last text is the original one, no
                // step is expected and the model stays as it is.
                if (final != original)
                    keep([column, row, final](DataTable &t) { t.setCell(column, row, final); });
            } else if (what < 55) {
                const int choice = 2 + random.bounded(3);
                check(history.record(QStringLiteral("apagar coluna"), [&] { ClearColumn(table, backup, choice); }),
                      [choice](DataTable &t) {
                          // The edit gets a throwaway backup. The real one is changed once, by the
                          // call through the history, and must not be touched again when the model
                          // runs the edit.
                          DataTable unused;
                          ClearColumn(t, unused, choice);
                      });
            } else if (what < 60) {
                // The backup is copied before the call because later clearings overwrite it. The
                // stored edit has to give the same result when it is replayed at the end.
                DataTable restored;
                restored.assign(backup);
                const TableSnapshot kept = TakeSnapshot(restored);
                check(history.record(QStringLiteral("repor os últimos valores"), [&] { RestoreBackup(table, backup); }),
                      [kept](DataTable &t) {
                          DataTable b;
                          ApplySnapshot(b, kept);
                          RestoreBackup(t, b);
                      });
            } else if (what < 65) {
                const std::array<QString, 3> titles{texts[random.bounded(texts.size())],
                                                    texts[random.bounded(texts.size())], "T"};
                check(history.record(QStringLiteral("títulos das colunas"), [&] { SetTitles(table, titles); }),
                      [titles](DataTable &t) { SetTitles(t, titles); });
            } else if (what < 68) {
                // Passing a pointer to an empty name is not the same as passing none: it says that
                // the file name is cleared, where a null pointer would keep the current one.
                const QString none;
                check(history.replace(QStringLiteral("nova tabela"), none, [&] { NewTable(table); }),
                      [](DataTable &t) { NewTable(t); }, &none);
            } else if (what < 70) {
                // The step number goes into both a cell and the name, so each opened table is
                // different from the ones before. The snapshot plays the part of the file, and
                // nothing is read from disk.
                samples::FillNormalTable(opened);
                opened.setCell(2, 2, QString::number(step));
                const QString name = QStringLiteral("/dados/%1.imp").arg(step);
                const TableSnapshot file = TakeSnapshot(opened);
                check(history.replace(QStringLiteral("abertura do ficheiro"), name, [&] { ApplySnapshot(table, file); }),
                      [file](DataTable &t) { ApplySnapshot(t, file); }, &name);
            } else if (what < 88) {
                if (at > 0) {
                    QVERIFY(history.canUndo());
                    history.undo();
                    --at;
                } else {
                    QVERIFY(!history.canUndo());
                }
            } else {
                if (at < edits.size()) {
                    QVERIFY(history.canRedo());
                    history.redo();
                    ++at;
                } else {
                    QVERIFY(!history.canRedo());
                }
            }
            // The position, the number of steps and the contents are compared after each
            // operation, so a difference is caught at the step that caused it and not at the end.
            QCOMPARE(history.stack().index(), at);
            QCOMPARE(history.stack().count(), int(edits.size()));
            QVERIFY2(history.snapshot() == states[at], qPrintable(QStringLiteral("step %1").arg(step)));
        }

        DataTable replayed;
        // The replay begins at the oldest state still listed, not at the first table, because the
        // limit may have dropped the earliest edits.
        ApplySnapshot(replayed, states.first());
        // Edits from at onward were undone and are left out, so the result should be the table as
        // it now stands.
        for (int i = 0; i < at; ++i)
            edits[i](replayed);
        // Just the cells are compared, because the stored edits change contents and do not carry
        // the file names.
        QCOMPARE(replayed.cells(), table.cells());
    }
};

QTEST_GUILESS_MAIN(TestTableHistory)
#include "tst_tablehistory.moc"

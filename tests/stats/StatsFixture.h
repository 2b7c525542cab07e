/*
 * Turns what a statistics command does into plain texts that a test can compare. A test fills a
 * table from lists, passes one recorder as both beeper and panel, and reads back its events; a
 * returned result becomes one short text. Beeps and panel lines share one list, so a comparison
 * checks their order too.
 */
#pragma once
// A table filled column by column, and a recorder of beeps and panel lines.
#include "core/Numbers.h"
#include "stats/Statistics.h"

#include <QStringList>
#include <QTest>

namespace statsfixture {

inline const QString Beep = QStringLiteral("beep");
inline const QString EmptyLine = QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada.");
inline const QString InvalidLine = QStringLiteral("A coluna seleccionada tem valores inválidos.");
inline const QString NegativeLine = QStringLiteral("A coluna seleccionada não pode ter valores negativos.");
inline const QString MostTwo1 = QStringLiteral("Só pode seleccionar, no máximo,");
inline const QString MostTwo2 = QStringLiteral("duas colunas.");
inline const QString SameCount1 = QStringLiteral("As duas colunas seleccionadas devem");
inline const QString SameCount2 = QStringLiteral("ter o mesmo nº de elementos.");

struct Recorder : numivo::Beeper, numivo::InfoPanel {
    QStringList events;
    void beep() override { events << Beep; }
    void appendLine(const QString &line) override { events << line; }
};

// Columns 1 to 3 from row 1; a null string leaves a row empty.
struct Columns {
    // The defaults let a test give only its first columns, as in Columns{{"1", "2"}}.
    QStringList c1 = {}, c2 = {}, c3 = {};
};

// Row 0 holds the headings, so entry 0 goes to row 1. Rows beyond a list's end are not touched.
inline void Fill(numivo::DataTable &grid, const Columns &columns)
{
    const QStringList *all[] = {&columns.c1, &columns.c2, &columns.c3};
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < all[c - 1]->size(); ++r)
            grid.setCell(c, r + 1, all[c - 1]->at(r));
}

// "entry 2,5", "lower 2,5", "box", "" (nothing shown); " scrolled" when the
// panel is scrolled afterwards.
inline QString Describe(const numivo::StatResult &result)
{
    using Show = numivo::StatResult::Show;
    QString text;
    switch (result.show) {
    case Show::Nothing: break;
    case Show::Entry: text = QStringLiteral("entry ") + numivo::FloatToStr(result.value); break;
    case Show::LowerLine: text = QStringLiteral("lower ") + numivo::FloatToStr(result.value); break;
    case Show::InsufficientData: text = QStringLiteral("box"); break;
    }
    // The leading space stays when nothing was shown, so such a result reads " scrolled".
    if (result.scrollPanel)
        text += QStringLiteral(" scrolled");
    return text;
}

// Cells from UTF-8 texts.
inline QStringList Numbers(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace statsfixture

// Must stand outside the namespace; test data columns of type Columns rely on it.
Q_DECLARE_METATYPE(statsfixture::Columns)

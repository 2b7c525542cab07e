#pragma once
// The least-squares line y = a x + b of two columns, the linear correlation
// coefficient r and the centre of gravity (x̄, ȳ), with the lines the panel
// shows for them and the estimate of y from the line.
#include "core/Numbers.h"
#include "core/Report.h"
#include "stats/ExactLine.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace numivo {

struct LinearRegression {
    int n = 0;
    Extended meanX = 0, meanY = 0;
    Extended sdX = 0, sdY = 0; // of a sample: divisor n - 1
    Extended r = 0, r2 = 0;
    Extended a = 0, b = 0;     // y = a x + b
    Extended minX = 0, maxX = 0;
    // The values as typed, for the estimates and residuals computed on
    // their digits (ExactLine), which only they need.
    QStringList xTexts, yTexts;
    // The line on those digits, made once, when they line up.
    std::optional<ExactLine> exact;
};

// From the values as typed (texts of the decimal-comma form, as the column
// checks pass them), with sums of centred products, so values large and close
// together keep their digits. Needs two points or more, x not all equal and y
// not all equal. A result beyond the double range raises FloatError
// (Overflow), as any sum beyond the extended range does.
LinearRegression FitLeastSquares(const QStringList &xs, const QStringList &ys);

// The same after the refusals, each with a beep and its lines: fewer than two
// points, all x equal (no line y = a x + b), all y equal (the line is y = ȳ,
// but r is not defined).
std::optional<LinearRegression> FitRegression(const QStringList &xs, const QStringList &ys,
                                              Beeper &beeper, InfoPanel &panel);

// Each value's deviation from its column's mean, found as the line is fitted
// (from the distances to the first value on the typed digits).
QVector<Extended> DeviationsFromMean(const QStringList &texts);

// The panel's account of a line, one figure a line, in general number text.
QStringList RegressionLines(const LinearRegression &fit);
// FloatToStr(value) of a value typed as `typed`: the text itself when it is
// already written so ("12", "-0,25"), which spares a conversion for each of
// hundreds of cells.
QString GeneralTextOfTyped(const QString &typed, Extended value);
// "(5,5; 9,35)": the coordinates parted by a semicolon, the comma being the
// decimal one.
QString CentreOfGravityText(const LinearRegression &fit);
// As a textbook writes it, judged on the figures as shown: "y = 2 x + 1",
// "y = -0,5 x - 3", "y = 4 x", "y = x - 0,5", "y = -x + 3", "y = 1,67".
QString LineEquation(const LinearRegression &fit);
// r in words: its sign and its band by |r| as shown (15 digits): perfeita
// at 1, forte from 0,8, moderada from 0,5, fraca below, nula at 0.
// In two lines but for "nula".
QStringList CorrelationInWords(Extended r);

// ŷ = ȳ + a·(x − x̄): from x as typed (a text of the decimal-comma form) on
// the typed digits of the table when they line up, to 15 digits however
// close ŷ lies to 0 beside ȳ; otherwise, and from a value, in extended
// precision. Beyond the double range raises FloatError (Overflow).
Extended EstimateY(const LinearRegression &fit, const QString &x);
Extended EstimateY(const LinearRegression &fit, Extended x);
// x outside the observed [min x, max x].
bool Extrapolates(const LinearRegression &fit, Extended x);
// The panel lines of an estimate: x and ŷ, and the warning when x lies
// outside the observed [min x, max x].
QStringList EstimateLines(const LinearRegression &fit, Extended x, Extended y);

// The estimate's refusals.
inline const QStringList NoLineYetLines{QStringLiteral("Sem reta de regressão para a tabela"),
                                        QStringLiteral("tal como está: calcule-a primeiro"),
                                        QStringLiteral("(Correlação e reta de regressão).")};
inline const QStringList NoNumberShownLines{QStringLiteral("O visor não mostra um número para x.")};

} // namespace numivo

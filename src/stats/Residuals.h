#pragma once
// The residuals of the least-squares line: for each point xᵢ, yᵢ, the
// estimate ŷᵢ = ȳ + a·(xᵢ − x̄) and the residual yᵢ − ŷᵢ, computed on the
// typed digits and rounded once (in extended precision where the digits
// cannot be lined up), with the panel's table of them.
#include "core/Numbers.h"
#include "stats/Regression.h"

#include <QStringList>
#include <QVector>

namespace numivo {

struct Residuals {
    QVector<Extended> x, y, fitted, residual; // in the table's order
    Extended squares = 0;                       // Σ (yᵢ − ŷᵢ)²
    Extended smallest = 0, largest = 0;         // of the residuals
    // The same four as the panel writes them (general number text), made once.
    QStringList shownX, shownY, shownFitted, shownResidual;
};

Residuals ResidualsOf(const LinearRegression &fit);

// A heading, the line's equation, one tab-separated row per point under
// "xᵢ yᵢ ŷᵢ yᵢ - ŷᵢ" (15 digits, decimal comma) and the sum of squares.
QStringList ResidualLines(const LinearRegression &fit, const Residuals &residuals);

} // namespace numivo

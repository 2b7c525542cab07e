#pragma once
// The chart picture as assistive technology sees it: a graphic from the
// start (a screen reader keeps the first role it sees), named "Gráfico",
// described by the chart's sentence, with one child per element of the
// chart. Exploring gives the focus to the element's child: a screen reader
// speaks a newly focused object, where it would ignore a changed name or
// value of the picture itself.
#include <QAccessibleWidget>
#include <QVector>

namespace numivo {

class ChartImage;

// Installed once, before the picture is first asked for its interface.
void InstallChartAccessibility();

class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartImage *image);
    ~ChartAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    ChartImage *image() const;
    // A new chart: its elements are new objects, so nothing told of the old
    // ones is taken for the new.
    void renew();

private:
    mutable QVector<QAccessibleInterface *> m_children; // made when first asked for
};

} // namespace numivo

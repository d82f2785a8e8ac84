#pragma once
// Sizing over a list of heat points: every row that was read is sized for the
// four kinds of equipment with the selection window's procedures, so a row's
// lines for a device are what the window's result pane shows for the same
// inputs. Besides the lines, each row carries the figures a table needs and
// short engineering notes ("Примечание").
//
// Notes, in this order, joined by "; ":
// - the row's read error or unit conversion error, as HeatPointRow words it;
// - per device (гидроэлеватор, ДМН, ЛВМ, the regulator's series), one of
//   «ДМН: ошибка расчета (Floating point division by zero)»,
//   «гидроэлеватор не подходит: располагаемый перепад 2,00 м, нужен больше 6 и меньше 40 м»,
//   «гидроэлеватор не подходит: диаметр сопла 19,20 мм вне ряда ЭВ»,
//   «Kvy 95,12 выше ряда ЛВМ»,
//   «Kvy равна 16,00 — табличное значение ряда ДМН, модель не предлагается»,
//   «Kvy 0,00 не больше нуля — модель ДМН не предлагается»,
//   «низкий авторитет ДМН: 0,24» (the authority as shown, two decimals, below 0,30);
// - «регулятор не подобран: не указан диапазон» or «... не указана серия» when
//   only one of the regulator's cells is filled.

#include "selection/heat_point_list.h"
#include "selection/selection_variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace selection {

struct DeviceSizing {
    SelectionVariant variant = SelectionVariant::HydroElevator;
    QString caption;    // selection::captionOf(variant)
    bool sized = false; // the procedure ran: the row was read (and, for the regulator, both its cells given)
    QStringList lines;  // the procedure's lines, as the window's result pane shows them
    QStringList models; // proposed models in table order; empty when none or the procedure failed
    std::optional<double> authority;  // valves: the proposed group's authority
    std::optional<QString> mathError; // MathError::text() of the step that stopped the procedure
};

struct HeatPointSizing {
    qsizetype lineNumber = 0;
    QString name;
    // From the shared steps; absent when the row was not read or the step failed.
    std::optional<double> flow;         // G, t/h
    std::optional<double> pressureDrop; // ΔP available to a valve, kgf/cm²
    std::optional<double> requiredKvy;  // Kvy, m³/h
    // The elevator's model, «не подходит», or empty when it was not sized or failed.
    QString elevator;
    DeviceSizing elevatorSizing, twoWay, threeWay, regulator;
    QStringList notes;
    // Not read, or a conversion or a procedure ended in a math error (as
    // opposed to engineering notes only).
    bool failed = false;

    QString note() const { return notes.join(u"; "); }
};

// The elevator cell when none fits.
QString elevatorNotFitting();

HeatPointSizing sizeHeatPoint(const HeatPointRow &row);
// One result per row of the list, in its order.
QList<HeatPointSizing> sizeHeatPoints(const ListReadResult &list);

} // namespace selection

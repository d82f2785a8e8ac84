// The maker's valve ranges with their nominal capacities Kvy, m³/h. Rows of
// equal capacity are models of different bore offered side by side.

#include "selection/valve_sizing.h"

namespace selection {

// The shut-off range in rising capacity. Equal capacities come in pairs (1.6, 6.3, 10, 36 and 40)
// and are proposed together. For example, a required 5 falls between 4 and 6.3 and proposes both
// ДМН-25/17 and ДМН-32/16. A required capacity of 250 or more proposes nothing.
const CapacityTable &shutOffValveTable()
{
    // Built once on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const CapacityTable table = {
        {QStringLiteral("ДМН-"), 0},           {QStringLiteral("ДМН-15.Б-1"), 1},
        {QStringLiteral("ДМН-15.Б-1,6"), 1.6}, {QStringLiteral("ДМН-25/6.5"), 1.6},
        {QStringLiteral("ДМН-25/8"), 2.5},     {QStringLiteral("ДМН-25/12"), 4},
        {QStringLiteral("ДМН-25/17"), 6.3},    {QStringLiteral("ДМН-32/16"), 6.3},
        {QStringLiteral("ДМН-25/24.5"), 8.4},  {QStringLiteral("ДМН-32/23"), 10},
        {QStringLiteral("ДМН-50/17.5"), 10},   {QStringLiteral("ДМН-50/20"), 14},
        {QStringLiteral("ДМН-32/29"), 16},     {QStringLiteral("ДМН-50/28"), 19},
        {QStringLiteral("ДМН-32/31.5"), 20},   {QStringLiteral("ДМН-50/30"), 24},
        {QStringLiteral("ДМН-50/40"), 36},     {QStringLiteral("ДМН-80/37"), 36},
        {QStringLiteral("ДМН-50/49.5"), 40},   {QStringLiteral("ДМН-80/40"), 40},
        {QStringLiteral("ДМН-80/47"), 50},     {QStringLiteral("ДМН-80/55"), 63},
        {QStringLiteral("ДМН-80/76"), 100},    {QStringLiteral("ДМНс-100/95"), 125}, // relieved plug
        {QStringLiteral("ДМНс-150/145"), 250},
    };
    return table;
}

// The mixing range. Capacity 16 appears on three rows, so a required 14 proposes ЛВМ-32/31.5,
// ЛВМ-50/28 and ЛВМ-50/26 together. Capacities 10 and 36 each appear twice, and anything from 65
// up proposes nothing.
const CapacityTable &mixingValveTable()
{
    static const CapacityTable table = {
        {QStringLiteral("ЛВМ-"), 0},         {QStringLiteral("ЛВМ-15.Б-1"), 1},   {QStringLiteral("ЛВМ-15.Б-1,6"), 1.6},
        {QStringLiteral("ЛВМ-25/12"), 4},    {QStringLiteral("ЛВМ-50/14"), 5},    {QStringLiteral("ЛВМ-25/17"), 6.3},
        {QStringLiteral("ЛВМ-32/23"), 8.4},  {QStringLiteral("ЛВМ-25/24.5"), 10}, {QStringLiteral("ЛВМ-50/19"), 10},
        {QStringLiteral("ЛВМ-32/29"), 12},   {QStringLiteral("ЛВМ-32/31.5"), 16}, {QStringLiteral("ЛВМ-50/28"), 16},
        {QStringLiteral("ЛВМ-50/26"), 16},   {QStringLiteral("ЛВМ-50/34"), 24},   {QStringLiteral("ЛВМ-50/40"), 25},
        {QStringLiteral("ЛВМ-50/49.5"), 36}, {QStringLiteral("ЛВМ-80/42"), 36},   {QStringLiteral("ЛВМ-80/52"), 45},
        {QStringLiteral("ЛВМ-100/65"), 65},
    };
    return table;
}

} // namespace selection

// Sizing over a list as the menu item and `podbor size` do it: the list file
// read, every heat point sized for the four kinds of equipment, the workbook
// built and written (.xlsx) into the reports folder and handed over (here to a
// launcher that deletes it). The list is written once, outside the timed loop.
// Run at two lengths, so the fitted complexity shows it stays linear in rows.

#include "bench_folder.h"
#include "selection/heat_point_list.h"
#include "selection/list_file.h"
#include "selection/list_report.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A list of heat points whose loads, pressures and regulators vary, so every
// device proposes a model for some rows and notes arise on others.
QByteArray listOf(int heatPoints)
{
    const char *series[] = {"ЖН", "ЛУ-А", "ЛУ-В", ""};
    QString text = QStringLiteral("Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон\n");
    for (int i = 0; i < heatPoints; ++i) {
        const QString regulator = QString::fromUtf8(series[i % 4]);
        text += QStringLiteral("ИТП № %1, ул. Садовая, %2;%3;кг/см2;%4;кг/см2;%5;70;%6;Гкал/час;%7;%8;%9\n")
                    .arg(i + 1)
                    .arg(i % 97 + 1)
                    .arg(QString::number(4 + (i % 5) * 0.5).replace(u'.', u','))
                    .arg(QString::number(3 + (i % 3) * 0.2).replace(u'.', u','))
                    .arg(i % 2 ? 130 : 115)
                    .arg(QString::number(0.05 + (i % 20) * 0.03).replace(u'.', u','))
                    .arg(QString::number(1 + (i % 4) * 0.5).replace(u'.', u','))
                    .arg(regulator)
                    .arg(regulator.isEmpty() ? QString() : QString::number(i % 3 + 1));
    }
    return text.toUtf8();
}

void BM_ListSizing(benchmark::State &state)
{
    const ScratchReports reports;
    const QString path = reports.folder.filePath(QStringLiteral("list.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(listOf(int(state.range(0)))) < 0) {
            state.SkipWithError("the list could not be written");
            return;
        }
    }
    TExcelApplication XLApp;
    for (auto _ : state) {
        const selection::ListFile list = selection::readListFile(path);
        if (!list.error.isEmpty() || list.list.rows.size() != state.range(0)) {
            state.SkipWithError("the list was not read whole");
            return;
        }
        XLApp.writeWorkbookReport(selection::sizeListIntoReport(list.list, QDateTime::currentDateTime()).report);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ListSizing)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

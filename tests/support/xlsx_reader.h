#pragma once
// Reads a written workbook back through tests/support/xlsx_dump.py (openpyxl).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#ifndef PODBOR_TEST_SUPPORT_DIR
#error "PODBOR_TEST_SUPPORT_DIR must name tests/support"
#endif

// Everything the dump tells of a workbook: {"sheets": [...], "charts": {part: xml}};
// an empty object when the file cannot be read.
inline QJsonObject readWorkbook(const QString &xlsxPath)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(PODBOR_TEST_SUPPORT_DIR "/xlsx_dump.py"), xlsxPath});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The first sheet as {"name", "cells": {"A1": {"value","type","bold","align"}}, "merged": [...], "widths": {...}};
// an empty object when the file cannot be read.
inline QJsonObject readFirstSheet(const QString &xlsxPath)
{
    const auto sheets = readWorkbook(xlsxPath).value(QStringLiteral("sheets")).toArray();
    return sheets.isEmpty() ? QJsonObject() : sheets.first().toObject();
}

inline QString cellText(const QJsonObject &sheet, const QString &cell)
{
    return sheet.value(QStringLiteral("cells"))
        .toObject()
        .value(cell)
        .toObject()
        .value(QStringLiteral("value"))
        .toString();
}

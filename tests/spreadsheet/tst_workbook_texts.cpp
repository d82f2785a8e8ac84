// Texts of any code points reach the workbook: every workbook opens, and a
// text reads back as it was given, except the code points XML cannot hold
// (NUL and the other control characters but tab, line feed and carriage
// return, lone surrogates, U+FFFE, U+FFFF), each of which becomes U+FFFD; a
// NUL no longer cuts a text short. Read back with openpyxl. The random part is
// seeded: set PODBOR_TEXTS_SEED to replay another run.

#include "spreadsheet/excel_application.h"
#include "spreadsheet/sheet_name.h"
#include "support/report_capture.h"
#include "support/test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#ifndef PODBOR_SPREADSHEET_TEST_DIR
#error "PODBOR_SPREADSHEET_TEST_DIR must name tests/spreadsheet"
#endif

using spreadsheet::Op;

namespace {

// This seed is used when PODBOR_TEXTS_SEED is unset or does not parse as an unsigned number, so
// such runs all draw the same texts.
constexpr quint32 DefaultSeed = 20250117;
// The 400 cell texts all go into one workbook, and each of the 12 sheet names gets a workbook of
// its own, so 13 workbooks are read back.
constexpr int RandomCellTexts = 400;
constexpr int RandomSheetNames = 12;

quint32 seed()
{
    bool ok = false;
    // toUInt leaves ok false for an empty or non-numeric value, which then falls back to
    // DefaultSeed.
    const quint32 value = qEnvironmentVariable("PODBOR_TEXTS_SEED").toUInt(&ok);
    return ok ? value : DefaultSeed;
}

// XML 1.0's Char production.
bool xmlChar(char32_t c)
{
    // The ranges skip the surrogates D800..DFFF and the code points FFFE and FFFF. For example,
    // 0x1F is rejected while 0x7F (DEL) and 0x1FFFE are accepted.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// What a workbook must show for a text.
QString expectedText(const QString &text)
{
    // toUcs4 gives U+FFFD for a lone surrogate already.
    QList<uint> codePoints = text.toUcs4();
    // The loop rewrites code points in place by reference. For example, "a\x01" becomes [0x61,
    // 0x01] and then [0x61, 0xFFFD], so each bad code point becomes exactly one U+FFFD.
    for (uint &c : codePoints) {
        if (!xmlChar(c))
            c = 0xFFFD;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()), codePoints.size());
}

// The check walks UTF-16 code units. A high surrogate followed by a low one is a valid pair and is
// skipped as a whole, while any other surrogate fails. For example, {0xD83D, 0xDE00} passes and
// {0xDE00, 0xD83D} fails.
bool allXmlChars(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !xmlChar(c.unicode()))
            return false;
    }
    return true;
}

// A text shown in a failure report, every code unit outside printable ASCII escaped.
QString printable(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() >= 0x20 && c.unicode() < 0x7F
            ? QString(c)
            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return shown;
}

// The string is built from raw UTF-16 units, so tests can spell out lone or reversed surrogates
// and U+FFFE unit by unit.
QString fromCodeUnits(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar *>(units.begin()), qsizetype(units.size()));
}

// Random texts of every kind of code point: ordinary and markup characters,
// Cyrillic, controls (NUL included), DEL and C1 controls, any BMP code unit
// (so lone surrogates too), surrogates in pairs, the wrong order or alone,
// characters of every plane, noncharacters, the replacement character and
// the spreadsheet's own "_xHHHH_" escapes.
class RandomText {
public:
    // The same seed yields the same sequence of texts, so a run reported with its seed can be
    // replayed.
    explicit RandomText(quint32 seed) : m_random(seed) {}

    QString next(int maxPieces)
    {
        QString text;
        // The number of pieces is drawn from 0..maxPieces, so an empty text can occur. next(12)
        // gives 0 to 12 pieces.
        const int pieces = below(maxPieces + 1);
        for (int i = 0; i < pieces; ++i)
            text += piece();
        return text;
    }

private:
    int below(int bound) { return int(m_random.bounded(bound)); }
    // The range is inclusive at both ends. For example, unitIn(0x00, 0x1F) is 0x00 + below(32),
    // which gives 0x00..0x1F.
    char16_t unitIn(int low, int high) { return char16_t(low + below(high - low + 1)); }

    QString piece()
    {
        static const QString ascii = QStringLiteral(" abcXYZ019<>&\"'=;_-");
        static const QString cyrillic = QStringLiteral("АБВгдеёЖзЯ №");
        // below(11) yields 0..10. Cases 0 to 9 pick a kind of piece, and 10 falls through to the
        // default, the replacement character.
        switch (below(11)) {
        case 0: {
            QString s;
            for (int n = 1 + below(5); n > 0; --n)
                s += ascii.at(below(int(ascii.size())));
            return s;
        }
        case 1:
            return QString(cyrillic.at(below(int(cyrillic.size()))));
        case 2:
            return QString(QChar(unitIn(0x00, 0x1F)));
        case 3:
            return QString(QChar(unitIn(0x7F, 0x9F)));
        case 4:
            // This covers any unit from 0x20 to 0xFFFF, including lone surrogates and the units
            // FFFE and FFFF.
            return QString(QChar(unitIn(0x20, 0xFFFF)));
        case 5: {
            const char16_t high = unitIn(0xD800, 0xDBFF);
            const char16_t low = unitIn(0xDC00, 0xDFFF);
            // The result is a high surrogate alone, a low one alone, or low before high, so it is
            // never a valid pair. Valid pairs come from case 6.
            switch (below(3)) {
            case 0:
                return fromCodeUnits({high});
            case 1:
                return fromCodeUnits({low});
            default:
                return fromCodeUnits({low, high});
            }
        }
        case 6: {
            // 0x10000 + bounded(0x100000) spans 0x10000..0x10FFFF, every supplementary plane,
            // which QString stores as a surrogate pair.
            const char32_t c = char32_t(0x10000 + m_random.bounded(0x100000));
            return QString::fromUcs4(&c, 1);
        }
        case 7: {
            // U+FDD0..U+FDEF, or U+xFFFE / U+xFFFF of any plane.
            const char32_t c = below(3) == 0 ? char32_t(0xFDD0 + below(32))
                                             : char32_t(below(17)) * 0x10000 + 0xFFFE + char32_t(below(2));
            return QString::fromUcs4(&c, 1);
        }
        case 8:
            return QString(QChar(u'\u0000'));
        case 9: {
            // These are whole escapes plus incomplete ones. None contains a non-XML code point, so
            // expectedText expects each one back verbatim.
            static const QStringList escapes = {QStringLiteral("_x0041_"), QStringLiteral("_x005F_"),
                                                QStringLiteral("_X00e9_"), QStringLiteral("_x000D_"),
                                                QStringLiteral("_x"),      QStringLiteral("x005F_")};
            return escapes.at(below(int(escapes.size())));
        }
        default:
            return QString(QChar(0xFFFD));
        }
    }

    QRandomGenerator m_random;
};

// Every workbook's texts as openpyxl reads them ({"sheets": [{"name", "cells"}]}
// per workbook); an empty list and the reader's complaint when one does not load.
QJsonArray readTexts(const QStringList &workbooks, QString &complaint)
{
    QProcess process;
    // One process reads every workbook, whose paths are passed as arguments in order.
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(PODBOR_SPREADSHEET_TEST_DIR "/workbook_texts.py")} + workbooks);
    // A timeout after 120 s, a crash or a non-zero exit yields an empty array, and the last 2000
    // characters of the reader's stderr become the complaint.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        complaint = QString::fromUtf8(process.readAllStandardError()).right(2000);
        return {};
    }
    // Output that is not the expected JSON object also yields an empty array, which callers catch
    // by comparing the count.
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object().value(QStringLiteral("books")).toArray();
}

QJsonObject firstSheet(const QJsonValue &book)
{
    return book.toObject().value(QStringLiteral("sheets")).toArray().first().toObject();
}

QString cellText(const QJsonObject &sheet, const QString &cell)
{
    // A cell missing from the output reads as an empty string, the same as an emptied cell.
    return sheet.value(QStringLiteral("cells")).toObject().value(cell).toString();
}

} // namespace

class TestWorkbookTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a text with what must read back. The spreadsheet-escape row checks that
    // "_xHHHH_"-shaped text comes back as typed and is not decoded into a character.
    void textsXmlCannotHoldAreReplaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QChar replacement(0xFFFD);
        QTest::newRow("NUL inside") << QStringLiteral("до") + QChar(u'\0') + QStringLiteral("после")
                                    << QStringLiteral("до") + replacement + QStringLiteral("после");
        QTest::newRow("control characters")
            << QStringLiteral("a\x01"
                              "b\x1F"
                              "c\x0B"
                              "d\x1B")
            << QStringLiteral("a") + replacement + u'b' + replacement + u'c' + replacement + u'd' + replacement;
        QTest::newRow("U+FFFE and U+FFFF")
            << fromCodeUnits({u'x', 0xFFFE, u'y', 0xFFFF}) << fromCodeUnits({u'x', 0xFFFD, u'y', 0xFFFD});
        QTest::newRow("lone high surrogate at the end")
            << fromCodeUnits({u'a', 0xD83D}) << fromCodeUnits({u'a', 0xFFFD});
        QTest::newRow("lone low surrogate") << fromCodeUnits({0xDE00, u'b'}) << fromCodeUnits({0xFFFD, u'b'});
        // Each unit of the reversed pair becomes its own U+FFFD.
        QTest::newRow("surrogates in the wrong order")
            << fromCodeUnits({0xDE00, 0xD83D}) << fromCodeUnits({0xFFFD, 0xFFFD});
        QTest::newRow("tab, line feed and carriage return kept")
            << QStringLiteral("a\tb\nc\rd\r\n") << QStringLiteral("a\tb\nc\rd\r\n");
        QTest::newRow("DEL and C1 controls kept")
            << fromCodeUnits({0x7F, 0x80, 0x9F}) << fromCodeUnits({0x7F, 0x80, 0x9F});
        QTest::newRow("noncharacters XML holds kept")
            << QStringLiteral("\uFDD0 \U0001FFFE \U0010FFFF") << QStringLiteral("\uFDD0 \U0001FFFE \U0010FFFF");
        QTest::newRow("the spreadsheet's escapes as plain text")
            << QStringLiteral("_x0041_ _x005F_ _X00e9_ x005F_ _x12_")
            << QStringLiteral("_x0041_ _x005F_ _X00e9_ x005F_ _x12_");
    }
    void textsXmlCannotHoldAreReplaced()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ReportCapture capture;
        // The same text goes to A1, which is merged, and to B3, which is not, so both write paths
        // are checked against the same expected value.
        TExcelApplication().writeReport(
            {QStringLiteral("Лист"),
             {
                 Op::write(QStringLiteral("A1"), text),
                 Op::merge(QStringLiteral("A1"), QStringLiteral("C1")), // a merged block's text goes out apart
                 Op::write(QStringLiteral("B3"), text),
             }});
        // Exactly one workbook path must be captured for the single writeReport.
        QCOMPARE(capture.launched.size(), 1);

        QString complaint;
        const QJsonArray books = readTexts(capture.launched, complaint);
        QVERIFY2(books.size() == 1, qPrintable(complaint));
        const QJsonObject sheet = firstSheet(books.first());
        // Comparing printable forms makes a failure message show invisible code points as escapes.
        QCOMPARE(printable(cellText(sheet, QStringLiteral("A1"))), printable(shown));
        QCOMPARE(printable(cellText(sheet, QStringLiteral("B3"))), printable(shown));
    }

    void sheetNameKeepsToWhatXmlHolds_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("name");
        QTest::newRow("U+FFFE and U+FFFF")
            << fromCodeUnits({u'Л', 0xFFFE, u'с', 0xFFFF}) << fromCodeUnits({u'Л', 0xFFFD, u'с', 0xFFFD});
        QTest::newRow("lone surrogates") << fromCodeUnits({0xDE00, u'Л', 0xD83D})
                                         << fromCodeUnits({0xFFFD, u'Л', 0xFFFD});
        // In a sheet name a NUL becomes '_' rather than U+FFFD, unlike in cell text.
        QTest::newRow("NUL") << fromCodeUnits({u'Л', 0, u'с'}) << QStringLiteral("Л_с");
    }
    void sheetNameKeepsToWhatXmlHolds()
    {
        QFETCH(QString, requested);
        QFETCH(QString, name);
        ReportCapture capture;
        QString error;
        // A SpreadsheetError is caught so its text is reported through QVERIFY2, instead of the
        // exception ending the test without that message.
        try {
            TExcelApplication().writeReport({requested, {Op::write(QStringLiteral("A1"), QStringLiteral("x"))}});
        } catch (const SpreadsheetError &e) {
            error = e.text();
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(capture.launched.size(), 1);

        QString complaint;
        const QJsonArray books = readTexts(capture.launched, complaint);
        QVERIFY2(books.size() == 1, qPrintable(complaint));
        QCOMPARE(printable(firstSheet(books.first()).value(QStringLiteral("name")).toString()), printable(name));
    }

    void randomTextsReadBackMadeValid()
    {
        const quint32 runSeed = seed();
        // The seed is logged so a failing run can be replayed by setting PODBOR_TEXTS_SEED to this
        // value.
        qInfo("PODBOR_TEXTS_SEED=%u", runSeed);
        RandomText random(runSeed);
        ReportCapture capture;

        // Many texts in one workbook, every fifth in a merged block.
        QStringList cellTexts;
        spreadsheet::SheetReport cells{QStringLiteral("Тексты"), {}};
        for (int i = 0; i < RandomCellTexts; ++i) {
            const QString text = random.next(12);
            cellTexts << text;
            const QString cell = QStringLiteral("A%1").arg(i + 1);
            cells.ops << Op::write(cell, text);
            // i % 5 == 0 merges A with B on rows 1, 6, 11 and so on, so 80 of the 400 texts go
            // through the merged-block path.
            if (i % 5 == 0)
                cells.ops << Op::merge(cell, QStringLiteral("B%1").arg(i + 1));
        }
        TExcelApplication().writeReport(cells);

        // And a few random sheet names, one workbook each.
        QStringList requestedNames;
        for (int i = 0; i < RandomSheetNames; ++i) {
            requestedNames << random.next(8);
            TExcelApplication().writeReport(
                {requestedNames.last(), {Op::write(QStringLiteral("A1"), QStringLiteral("x"))}});
        }
        // 1 + 12 = 13 workbooks are expected, the cell-text one first and then the names in order.
        // The index i + 1 below relies on this order.
        QCOMPARE(capture.launched.size(), 1 + RandomSheetNames);

        QString complaint;
        const QJsonArray books = readTexts(capture.launched, complaint);
        QVERIFY2(books.size() == capture.launched.size(),
                 qPrintable(QStringLiteral("seed %1: a workbook did not load: %2").arg(runSeed).arg(complaint)));

        const QJsonObject textSheet = firstSheet(books.first());
        for (int i = 0; i < RandomCellTexts; ++i) {
            const QString read = cellText(textSheet, QStringLiteral("A%1").arg(i + 1));
            // expectedText works out independently what must appear. Lone surrogates from cases 4
            // and 5 turn into U+FFFD through toUcs4.
            const QString expected = expectedText(cellTexts.at(i));
            QVERIFY2(read == expected,
                     qPrintable(QStringLiteral("seed %1, text %2 «%3»: read «%4», expected «%5»")
                                    .arg(runSeed)
                                    .arg(i)
                                    .arg(printable(cellTexts.at(i)), printable(read), printable(expected))));
        }
        for (int i = 0; i < RandomSheetNames; ++i) {
            const QString read = firstSheet(books.at(i + 1)).value(QStringLiteral("name")).toString();
            // The expected name is whatever validSheetName returns. The check then adds
            // independent rules: every code point must pass xmlChar, and the length must be at
            // most 31 UTF-16 units.
            const QString expected = spreadsheet::validSheetName(requestedNames.at(i));
            QVERIFY2(read == expected && allXmlChars(read) && read.size() <= 31,
                     qPrintable(QStringLiteral("seed %1, sheet name %2 «%3»: read «%4», expected «%5»")
                                    .arg(runSeed)
                                    .arg(i)
                                    .arg(printable(requestedNames.at(i)), printable(read), printable(expected))));
        }
    }
};

PODBOR_CORE_TEST_MAIN(TestWorkbookTexts)
#include "tst_workbook_texts.moc"

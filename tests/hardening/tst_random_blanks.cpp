// Blank files of random bytes through the feasibility window's real load
// action: a file shorter than a record is refused with the read error and
// leaves every control as it was; any other file loads, its numbers come back
// readable (or, for a NaN or an infinity, refused by the next calculation),
// and a calculation from what it loaded ends in result lines, a fixed message
// or a math error report. Set PODBOR_MONKEY_SEED to replay another run.

#include "app/startup.h"
#include "app/windows.h"
#include "feasibility/teo_blank_codec.h"
#include "feasibility/tex_ob.h"
#include "number_grammar.h"
#include "support/captured_dialogs.h"
#include "support/find_control.h"
#include "support/test_main.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

constexpr quint32 kDefaultSeed = 20240611;
constexpr int kFiles = 400;

quint32 baseSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("PODBOR_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

// The controls a load fills with a real, and where the real lies in the file.
struct RealControl {
    const char *edit;
    int offset;
};
constexpr RealControl kLoadedReals[] = {
    {"Edit3", 104},  {"Edit14", 112}, {"Edit11", 128}, {"Edit9", 160}, {"Edit10", 168}, {"Edit13", 200},
    {"Edit12", 208}, {"Edit1", 216},  {"Edit5", 224},  {"Edit6", 232}, {"Edit7", 248},
};
// Controls a load leaves alone.
const QStringList kKeptControls = {u"Edit16"_s,    u"Edit17"_s,    u"Edit8"_s,     u"Edit15"_s,
                                   u"ComboBox2"_s, u"ComboBox5"_s, u"ComboBox3"_s, u"Memo1"_s};

double realAt(const QByteArray &bytes, int offset)
{
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + i]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

qint32 int32At(const QByteArray &bytes, int offset)
{
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<qint32>(bits);
}

void putReal(QByteArray &bytes, int offset, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes[offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Random bytes; every other file carries everyday reals and day counts, so
// that what it loads gets through to a calculation.
QByteArray randomBlank(QRandomGenerator &random, qsizetype size, bool everyday)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(random.bounded(256));
    if (everyday && size >= blankRecordSize) {
        for (const RealControl &real : kLoadedReals)
            putReal(bytes, real.offset, -50.0 + random.bounded(1050.0));
        const auto days = static_cast<quint32>(random.bounded(0, 400));
        for (int i = 0; i < 4; ++i)
            bytes[120 + i] = static_cast<char>((days >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Everything the user sees of the window's inputs and its pane.
QMap<QString, QString> snapshot()
{
    QMap<QString, QString> seen;
    for (const QLineEdit *e : TexOb->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(u"Edit"_s))
            seen[e->objectName()] = e->text();
    for (const QComboBox *c : TexOb->findChildren<QComboBox *>())
        if (c->objectName().startsWith(u"ComboBox"_s))
            seen[c->objectName()] = QString::number(c->currentIndex());
    for (const QCheckBox *c : TexOb->findChildren<QCheckBox *>())
        seen[c->objectName()] = c->isChecked() ? u"1"_s : u"0"_s;
    seen[u"Memo1"_s] = findControl<QPlainTextEdit>(TexOb, u"Memo1"_s)->toPlainText();
    return seen;
}

QString lineEditText(const char *name) { return findControl<QLineEdit>(TexOb, QString::fromLatin1(name))->text(); }

} // namespace

class TestRandomBlanks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qInfo("blank seed %u (set PODBOR_MONKEY_SEED to change it)", baseSeed());
        QVERIFY(WindowFixture::createWindows());
    }
    void cleanupTestCase() { WindowFixture::destroyWindows(); }

    void loadsOrIsRefusedCleanly();
    void extremeRealsComeBackReadable_data();
    void extremeRealsComeBackReadable();
};

void TestRandomBlanks::loadsOrIsRefusedCleanly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CapturedDialogs dialogs;
    const qsizetype edgeSizes[] = {0, 1, 100, 255, 256, 257, 511, 600};
    int loaded = 0;
    int refused = 0;

    for (int i = 0; i < kFiles; ++i) {
        const quint32 seed = baseSeed() + static_cast<quint32>(i);
        QRandomGenerator random(seed);
        const qsizetype size = i < 8 ? edgeSizes[i] : random.bounded(601);
        const QByteArray bytes = randomBlank(random, size, i % 2 == 0);
        const QString path = dir.filePath(u"blank%1.teo"_s.arg(i));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == size);
        }
        const QString what = u"file seed %1, %2 bytes"_s.arg(seed).arg(size);
        const QMap<QString, QString> before = snapshot();
        const QByteArray recordBefore = encodeBlank(TeoBlank);
        dialogs.clear();
        dialogs.fileAnswers << path;

        findControl<QAction>(TexOb, u"N3"_s)->trigger();

        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(what + u" | "_s + dialogs.messages.join(u"; "_s)));
        if (size < blankRecordSize) {
            ++refused;
            QVERIFY2(dialogs.errors == QStringList{u"Read beyond end of file."_s},
                     qPrintable(what + u" | "_s + dialogs.errors.join(u"; "_s)));
            QVERIFY2(snapshot() == before, qPrintable(what + u" | the window changed"_s));
            QVERIFY2(encodeBlank(TeoBlank) == recordBefore, qPrintable(what + u" | the record changed"_s));
            continue;
        }
        ++loaded;
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(what + u" | "_s + dialogs.errors.join(u"; "_s)));

        // What a load leaves alone stays; what it fills shows the file.
        const QMap<QString, QString> after = snapshot();
        for (const QString &kept : kKeptControls)
            QVERIFY2(after[kept] == before[kept], qPrintable(what + u" | "_s + kept + u" changed"_s));
        QCOMPARE(lineEditText("Edit4"), QString::number(int32At(bytes, 120)));
        QCOMPARE(findControl<QCheckBox>(TexOb, u"CheckBox2"_s)->isChecked(), bytes[176] != 0);
        QCOMPARE(findControl<QCheckBox>(TexOb, u"CheckBox1"_s)->isChecked(), bytes[240] != 0);
        QCOMPARE(findControl<QComboBox>(TexOb, u"ComboBox4"_s)->currentText(), u"Гкал/час"_s);
        QCOMPARE(findControl<QComboBox>(TexOb, u"ComboBox1"_s)->currentText(), u"Гкал/час"_s);

        // The name: its length byte (at most 100) many Windows-1251 characters.
        const QString name = lineEditText("Edit2");
        const int length = std::min(static_cast<int>(static_cast<unsigned char>(bytes[0])), 100);
        QVERIFY2(name.size() == length, qPrintable(what + u" | name of %1 characters"_s.arg(name.size())));
        for (int c = 0; c < length; ++c) {
            const auto byte = static_cast<unsigned char>(bytes[1 + c]);
            if (byte >= 0x20 && byte < 0x7F)
                QVERIFY2(name[c] == QLatin1Char(static_cast<char>(byte)),
                         qPrintable(what + u" | name character %1"_s.arg(c)));
            else if (byte >= 0xC0) // А..я
                QVERIFY2(name[c] == QChar(0x0410 + (byte - 0xC0)), qPrintable(what + u" | name character %1"_s.arg(c)));
        }

        // A finite real reads back within 15 significant digits; NaN and
        // infinities come back as texts no calculation accepts.
        bool allReadable = true;
        for (const RealControl &real : kLoadedReals) {
            const double stored = realAt(bytes, real.offset);
            const QString text = lineEditText(real.edit);
            const QString where = what + u" | "_s + QString::fromLatin1(real.edit) + u" \""_s + text + u'"';
            if (!std::isfinite(stored)) {
                QVERIFY2(!grammar::isReadableNumber(text), qPrintable(where));
                allReadable = false;
                continue;
            }
            const std::optional<double> shown = grammar::numberValue(text);
            QVERIFY2(shown, qPrintable(where));
            QVERIFY2(std::fabs(*shown - stored)
                         <= std::fabs(stored) * 5.2e-15 + std::numeric_limits<double>::denorm_min(),
                     qPrintable(where));
        }

        // Both systems from what was loaded: result lines, or the conversion
        // message for a NaN or infinity, or a math error report.
        findControl<QComboBox>(TexOb, u"ComboBox3"_s)->setCurrentIndex(3);
        dialogs.clear();
        findControl<QPushButton>(TexOb, u"Button2"_s)->click();
        if (!allReadable) {
            QVERIFY2(dialogs.messages
                         == QStringList{u"Неправильный ввод данных. Дробные числа вводяться через запятую!!!"_s},
                     qPrintable(what + u" | "_s + dialogs.messages.join(u"; "_s)));
        } else {
            QVERIFY2(dialogs.messages.isEmpty(), qPrintable(what + u" | "_s + dialogs.messages.join(u"; "_s)));
            QVERIFY2(dialogs.errors.isEmpty()
                         || QStringList({u"Floating point division by zero."_s, u"Invalid floating point operation."_s,
                                         u"Floating point overflow."_s})
                                .contains(dialogs.errors.value(0)),
                     qPrintable(what + u" | "_s + dialogs.errors.join(u"; "_s)));
        }
        findControl<QComboBox>(TexOb, u"ComboBox3"_s)->setCurrentIndex(0);
    }
    QVERIFY(loaded > 0 && refused > 0);
}

void TestRandomBlanks::extremeRealsComeBackReadable_data()
{
    QTest::addColumn<double>("stored");
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("largest negative") << -std::numeric_limits<double>::max();
    QTest::newRow("just below the largest") << std::nextafter(std::numeric_limits<double>::max(), 0.0);
    QTest::newRow("largest 15 digits") << 1.79769313486231e308;
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("fixed limit") << 1e-5;
    QTest::newRow("just under the fixed limit") << std::nextafter(1e-5, 0.0);
    QTest::newRow("rounds to 10^15") << 999999999999999.9;
}

// Whatever a blank holds in its reals, a load shows a text that reads back as
// that value within 15 significant digits, so the next calculation or save
// accepts it.
void TestRandomBlanks::extremeRealsComeBackReadable()
{
    QFETCH(double, stored);
    QTemporaryDir dir;
    QByteArray bytes(blankRecordSize, '\0');
    for (const RealControl &real : kLoadedReals)
        putReal(bytes, real.offset, stored);
    const QString path = dir.filePath(u"extreme.teo"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    CapturedDialogs dialogs;
    dialogs.fileAnswers << path;
    findControl<QAction>(TexOb, u"N3"_s)->trigger();
    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(u"; "_s)));

    for (const RealControl &real : kLoadedReals) {
        const QString text = lineEditText(real.edit);
        const std::optional<double> shown = grammar::numberValue(text);
        QVERIFY2(shown, qPrintable(QString::fromLatin1(real.edit) + u" shows \""_s + text + u'"'));
        QVERIFY2(std::fabs(*shown - stored) <= std::fabs(stored) * 5.2e-15 + std::numeric_limits<double>::denorm_min(),
                 qPrintable(QString::fromLatin1(real.edit) + u" shows \""_s + text + u'"'));
    }
}

PODBOR_GUI_TEST_MAIN(TestRandomBlanks)
#include "tst_random_blanks.moc"

// The 256-byte blank record and its files, against bytes laid out here from
// the file layout (offsets, little-endian values, Windows-1251 text).

#include "common/numbers.h"
#include "feasibility/teo_blank_codec.h"
#include "feasibility/teo_blank_file.h"
#include "support/test_main.h"
#include "teo_fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <bit>
#include <csignal>
#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace feasibility;

using namespace Qt::StringLiterals;

namespace {

// Writes the low `size` bytes of value at offset, least significant first; for example, Days 220
// with size 4 becomes DC 00 00 00 at offsets 120 to 123.
void putBytes(QByteArray &out, int offset, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
// Copies the double's bit pattern unchanged into an integer, then stores it as eight little-endian
// bytes, which matches the byte order of the file layout.
void putReal(QByteArray &out, int offset, double value)
{
    putBytes(out, offset, std::bit_cast<std::uint64_t>(value), 8);
}

// "Дом №5" in Windows-1251.
const QByteArray nameInCp1251("\xC4\xEE\xEC\x20\xB9\x35", 6);

// workedExampleBlank() named "Дом №5" with TempOutCold -27, NightHours 16,
// and the hot-water set-back off, byte by byte.
QByteArray fixtureBytes(char padding = 0)
{
    // Every byte that no field claims keeps `padding`: the name tail, 101 to 103, 124 to 127, and
    // the bytes after each flag. This lets paddingAndNameTailAreIgnored fill them all with a
    // non-zero value.
    QByteArray out(256, padding);
    // The leading byte counts the encoded name bytes; here that is six bytes for six characters.
    out[0] = 6;
    // The name area always spans 100 bytes; bytes past the name's length take the padding value.
    for (int i = 0; i < 100; ++i)
        out[1 + i] = i < nameInCp1251.size() ? nameInCp1251[i] : padding;
    putReal(out, 104, 1606.29);
    putReal(out, 112, 573.82);
    putBytes(out, 120, 220, 4);
    putReal(out, 128, 0.15);
    putReal(out, 136, 26);
    putReal(out, 144, 22);
    putReal(out, 152, 16);
    putReal(out, 160, -4.6);
    putReal(out, 168, -27);
    // The heating night set-back flag is stored as one byte, with 1 for on.
    out[176] = 1;
    putReal(out, 184, 16);
    putReal(out, 192, 16);
    putReal(out, 200, 573.82);
    putReal(out, 208, 0.11);
    putReal(out, 216, 55);
    putReal(out, 224, 15);
    putReal(out, 232, 5);
    // The hot-water set-back is off here, matching fixtureRecord().
    out[240] = 0;
    putReal(out, 248, 573.82);
    return out;
}

// The record that fixtureBytes() encodes: the worked example with a short name and the hot-water
// set-back turned off.
TTeoBlank fixtureRecord()
{
    TTeoBlank b = workedExampleBlank();
    b.ObjectName = u"Дом №5"_s;
    b.NightSetbackGvs = false;
    return b;
}

// Returns an empty array when the file cannot be opened, so a caller's comparison fails instead of
// the test stopping.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Runs the action and returns the BlankFileError message, or a null string if nothing was thrown.
// Exceptions of any other type pass through.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const BlankFileError &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class TestTeoBlankFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodesTheLayout();
    void decodesTheLayout();
    void paddingAndNameTailAreIgnored();
    void lengthAbove100ReadsAs100();
    void longNameIsCutTo100();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
    void savedFileHoldsTheRecord();
    void loadsTheFirst256Bytes_data();
    void loadsTheFirst256Bytes();
    void unreadableFiles_data();
    void unreadableFiles();
    void somethingElseThanAFile_data();
    void somethingElseThanAFile();
    void failedSaveLeavesTheOldBlank();
    void saveIntoAMissingFolder();
    void generalNumberFormat_data();
    void generalNumberFormat();
};

void TestTeoBlankFile::encodesTheLayout()
{
    // Compares spaced hex dumps, so a failure shows exactly which byte differs.
    const QByteArray bytes = encodeBlank(fixtureRecord());
    QCOMPARE(bytes.size(), 256);
    QCOMPARE(bytes.toHex(' '), fixtureBytes().toHex(' '));
}

void TestTeoBlankFile::decodesTheLayout() { QCOMPARE(decodeBlank(fixtureBytes()), fixtureRecord()); }

void TestTeoBlankFile::paddingAndNameTailAreIgnored()
{
    // Every gap and the unused name tail now hold 0x7F instead of zero.
    QByteArray bytes = fixtureBytes('\x7F');
    bytes[176] = '\x05'; // any non-zero byte is true
    QCOMPARE(decodeBlank(bytes), fixtureRecord());
}

void TestTeoBlankFile::lengthAbove100ReadsAs100()
{
    QByteArray bytes = fixtureBytes();
    // A length of 200 is read as 100. Bytes 101 to 103 are also filled, to show that they never
    // join the name.
    bytes[0] = static_cast<char>(200);
    for (int i = 1; i <= 103; ++i)
        bytes[i] = '\xE0'; // "а"; bytes 101 to 103 are padding
    QCOMPARE(decodeBlank(bytes).ObjectName, QString(100, u'а'));
}

void TestTeoBlankFile::longNameIsCutTo100()
{
    TTeoBlank blank = fixtureRecord();
    // 150 characters must come out as exactly 100 one-byte characters, and bytes 101 to 103 must
    // stay zero.
    blank.ObjectName = QString(150, u'я');
    const QByteArray bytes = encodeBlank(blank);
    QCOMPARE(static_cast<unsigned char>(bytes[0]), 100);
    QCOMPARE(bytes.mid(1, 100), QByteArray(100, '\xFF'));
    QCOMPARE(bytes.mid(101, 3), QByteArray(3, '\0'));
    QCOMPARE(decodeBlank(bytes).ObjectName, QString(100, u'я'));
}

void TestTeoBlankFile::charactersOutsideTheCodePageBecomeQuestionMarks()
{
    TTeoBlank blank = fixtureRecord();
    // Each character the code page lacks becomes one '?'. That includes the emoji, even though it
    // takes two UTF-16 units, so the 13 characters give 13 bytes.
    blank.ObjectName = u"Дом ☃ café 😀!"_s;
    const QByteArray bytes = encodeBlank(blank);
    const QByteArray expectedName("\xC4\xEE\xEC ? caf? ?!", 13);
    QCOMPARE(static_cast<unsigned char>(bytes[0]), expectedName.size());
    QCOMPARE(bytes.mid(1, expectedName.size()), expectedName);
    // After the 13 name bytes, the remaining 87 bytes of the name area are zero.
    QCOMPARE(bytes.mid(1 + expectedName.size(), 100 - expectedName.size()),
             QByteArray(100 - expectedName.size(), '\0'));
    QCOMPARE(decodeBlank(bytes).ObjectName, u"Дом ? caf? ?!"_s);
}

void TestTeoBlankFile::savedFileHoldsTheRecord()
{
    QTemporaryDir dir;
    // A Cyrillic file name checks that the path is passed through correctly, not just the record.
    const QString path = dir.filePath(u"дом.teo"_s);
    saveBlankFile(path, fixtureRecord());
    QCOMPARE(fileBytes(path).toHex(' '), fixtureBytes().toHex(' '));
    QCOMPARE(loadBlankFile(path), fixtureRecord());
}

void TestTeoBlankFile::loadsTheFirst256Bytes_data()
{
    QTest::addColumn<int>("extra");
    // Bytes past the 256th are ignored; the 44 extra bytes are 0xEE.
    QTest::newRow("exactly 256") << 0;
    QTest::newRow("300 bytes") << 44;
}

void TestTeoBlankFile::loadsTheFirst256Bytes()
{
    QFETCH(int, extra);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.teo"_s);
    writeFile(path, fixtureBytes() + QByteArray(extra, '\xEE'));
    QCOMPARE(loadBlankFile(path), fixtureRecord());
}

void TestTeoBlankFile::unreadableFiles_data()
{
    // isNull() tells the "missing" row (no file written) apart from the "empty" row (a zero-byte
    // file).
    QTest::addColumn<QByteArray>("content"); // a null array: no file
    QTest::addColumn<QString>("error");
    // One byte short of a full record fails the same way an empty file does.
    QTest::newRow("255 bytes") << fixtureBytes().left(255) << u"Read beyond end of file"_s;
    QTest::newRow("empty") << QByteArray("") << u"Read beyond end of file"_s;
    QTest::newRow("missing") << QByteArray() << u"File not found"_s;
}

void TestTeoBlankFile::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"short.teo"_s);
    if (!content.isNull())
        writeFile(path, content);
    QCOMPARE(errorOf([&] { loadBlankFile(path); }), error);
}

// A FIFO must not freeze the program (opening it for reading would wait for a
// writer), and a save must leave a FIFO or folder of the chosen name alone.
void TestTeoBlankFile::somethingElseThanAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("link to a FIFO") << u"link to fifo"_s;
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("device") << u"device"_s;
}

void TestTeoBlankFile::somethingElseThanAFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"pipe.teo"_s);
    // The FIFO is made in every row, so the checks after the save can confirm it survived
    // unchanged, even when the path is a link or a folder.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = fifo;
    if (kind == u"link to fifo"_s) {
        path = dir.filePath(u"link.teo"_s);
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == u"folder"_s) {
        path = dir.filePath(u"folder.teo"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"folder.teo"_s));
    } else if (kind == u"device"_s) {
        // /dev/zero is only loaded. Refusing it matters because reading it would never reach an
        // end.
        path = u"/dev/zero"_s; // reads would go on for ever; never saved to
    }

    // Loading rejects each kind with the same notRegularFileText message.
    QCOMPARE(errorOf([&] { loadBlankFile(path); }), QString::fromLatin1(notRegularFileText));
    if (kind == u"device"_s)
        return;
    // Saving must refuse as well, not replace the FIFO, the link or the folder with a regular
    // file.
    QCOMPARE(errorOf([&] { saveBlankFile(path, fixtureRecord()); }), QString::fromLatin1(notRegularFileText));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QVERIFY(kind != u"folder"_s || QFileInfo(path).isDir());
}

// The write runs out of room half-way (a file size limit stands in for a full
// disk): the blank saved before must come through whole.
void TestTeoBlankFile::failedSaveLeavesTheOldBlank()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"old.teo"_s);
    const QByteArray old = fixtureBytes();
    writeFile(path, old);

    TTeoBlank other = fixtureRecord();
    other.ObjectName = u"Новый"_s;
    other.GkalPrice = 2000;

    // The limit caps file writes at 100 bytes. Ignoring SIGXFSZ makes an oversized write fail with
    // an error instead of ending the process.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the handler are restored right after the save, before any check that could
    // return early and leave them in force.
    const QString error = errorOf([&] { saveBlankFile(path, other); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!error.isEmpty());
    // The old 256 bytes must be intact, and no leftover file may remain beside old.teo.
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"old.teo"_s});
}

void TestTeoBlankFile::saveIntoAMissingFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"нет/a.teo"_s);
    // A save into a folder that does not exist reports "Path not found".
    QCOMPARE(errorOf([&] { saveBlankFile(path, fixtureRecord()); }), u"Path not found"_s);
}

// Loading writes every real back in this format.
void TestTeoBlankFile::generalNumberFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("price") << 1606.29 << u"1606,29"_s;
    QTest::newRow("negative") << -4.6 << u"-4,6"_s;
    QTest::newRow("whole") << 220.0 << u"220"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    // 0.15 * 0.8598 = 0.12897. This is how a heating load given in MW appears once converted.
    QTest::newRow("0,15 MW in Gcal/h") << 0.15 * 0.8598 << u"0,12897"_s;
    // 0.1 + 0.2 is 0.30000000000000004 as a double; rounding to 15 significant digits gives 0,3.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << u"0,3"_s;
    QTest::newRow("15 digits") << 123456789012345.0 << u"123456789012345"_s;
    // Sixteen integer digits switch to exponent form with 15 significant digits. Fifteen digits,
    // as in the row above, stay fixed.
    QTest::newRow("16 digits") << 1234567890123456.0 << u"1,23456789012346E15"_s;
    QTest::newRow("smallest fixed") << 0.00001 << u"0,00001"_s;
    // 0.00001 still prints in fixed form, but 0.000001 switches to the exponent form.
    QTest::newRow("very small") << -0.000001 << u"-1E-6"_s;
    QTest::newRow("very large") << 1.5e20 << u"1,5E20"_s;
}

void TestTeoBlankFile::generalNumberFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatGeneral(value), text);
}

PODBOR_CORE_TEST_MAIN(TestTeoBlankFile)
#include "tst_teo_blank_file.moc"

#include "feasibility/teo_blank_file.h"

#include "common/regular_file.h"
#include "feasibility/teo_blank_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace feasibility {

void saveBlankFile(const QString &path, const TTeoBlank &blank)
{
    const QByteArray record = encodeBlank(blank);
    // Only a regular file is replaced: a device, FIFO or socket of that name
    // stays as it is (a symbolic link counts as what it points to).
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        throw BlankFileError(notRegularFileText);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(path).absoluteDir().exists())
            throw BlankFileError("Path not found");
        throw BlankFileError("File access denied");
    }
    // QSaveFile::commit() does not notice a failed flush of its buffer (Qt 6.4)
    // and would put a truncated file in place of the old one: flush first.
    if (file.write(record) != record.size() || !file.flush()) {
        file.cancelWriting(); // the temporary file goes, the old blank stays
        throw BlankFileError("Disk full");
    }
    if (!file.commit())
        throw BlankFileError("Disk full");
}

namespace {
// A FIFO, socket or device is no blank: opening a FIFO for reading would wait
// for a writer for good (see common/regular_file.h).
QByteArray readRecord(const QString &path)
{
    const RegularFileRead file = readRegularFile(path, blankRecordSize);
    switch (file.failure) {
    case RegularFileRead::Failure::None:
        break;
    case RegularFileRead::Failure::NotFound:
        throw BlankFileError("File not found");
    case RegularFileRead::Failure::AccessDenied:
        throw BlankFileError("File access denied");
    case RegularFileRead::Failure::NotRegular:
        throw BlankFileError(notRegularFileText);
    }
    if (file.bytes.size() < blankRecordSize)
        throw BlankFileError("Read beyond end of file");
    return file.bytes;
}
} // namespace

TTeoBlank loadBlankFile(const QString &path) { return decodeBlank(readRecord(path)); }

} // namespace feasibility

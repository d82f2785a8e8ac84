#include "feasibility/teo_blank_file.h"

#include "feasibility/teo_blank_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void saveBlankFile(const QString &path, const TTeoBlank &blank)
{
    const QByteArray record = encodeBlank(blank);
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

TTeoBlank loadBlankFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            throw BlankFileError("File not found");
        throw BlankFileError("File access denied");
    }
    const QByteArray record = file.read(blankRecordSize);
    if (record.size() < blankRecordSize) {
        if (file.error() != QFileDevice::NoError)
            throw BlankFileError("File access denied");
        throw BlankFileError("Read beyond end of file");
    }
    return decodeBlank(record);
}

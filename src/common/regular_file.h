#pragma once
// Reading a file the user named, when only a regular file will do: a FIFO
// would make a plain open wait for a writer for good, and a device or a huge
// file could fill the memory. The file is opened without waiting and checked
// on the opened descriptor, so nothing can be swapped in between.

#include <QByteArray>
#include <QString>

struct RegularFileRead {
    enum class Failure {
        None,
        NotFound,     // no such file
        AccessDenied, // cannot be opened or read
        NotRegular,   // a folder, FIFO, socket or device
    };
    Failure failure = Failure::None;
    QByteArray bytes;    // at most the limit asked for
    bool longer = false; // the file holds more than the limit
};

// Reads at most maxBytes from the start of the file.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

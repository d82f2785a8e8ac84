#pragma once
// Blank files (".teo"): saving replaces a file atomically, so a failed write
// leaves the old blank as it was; loading reads the first 256 bytes.

#include "feasibility/teo_blank.h"

#include <QString>
#include <stdexcept>

class BlankFileError : public std::runtime_error {
public:
    explicit BlankFileError(const char *message) : std::runtime_error(message) {}
};

// Throws BlankFileError ("File access denied", "Path not found", "Disk full").
void saveBlankFile(const QString &path, const TTeoBlank &blank);

// Throws BlankFileError ("File not found", "File access denied",
// "Read beyond end of file" for a file shorter than a record).
TTeoBlank loadBlankFile(const QString &path);

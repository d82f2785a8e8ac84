#pragma once
// Blank files (".teo"): saving replaces a file atomically, so a failed write
// leaves the old blank as it was; loading reads the first 256 bytes.

#include "feasibility/teo_blank.h"

#include <QString>
#include <stdexcept>

namespace feasibility {

class BlankFileError : public std::runtime_error {
public:
    explicit BlankFileError(const char *message) : std::runtime_error(message) {}
};

// The refusal of anything but a regular file: a FIFO, a socket, a device, a folder.
inline constexpr char notRegularFileText[] = "Not a regular file";

// Throws BlankFileError ("File access denied", "Path not found", "Disk full",
// or the refusal above when the name is taken by something else than a file).
void saveBlankFile(const QString &path, const TTeoBlank &blank);

// Throws BlankFileError ("File not found", "File access denied",
// "Read beyond end of file" for a file shorter than a record, or the refusal
// above). Never waits on a FIFO.
TTeoBlank loadBlankFile(const QString &path);

} // namespace feasibility

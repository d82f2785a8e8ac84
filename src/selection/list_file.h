#pragma once
// A list of heat points read from the file a user named, for the hub's menu
// item and the command line alike: only a regular file of at most
// maxListFileBytes is read (a FIFO, folder or device is refused without
// waiting), and a list refused as a whole, or one without a single heat
// point, comes back with its reason.

#include "selection/heat_point_list.h"

#include <QString>

namespace selection {

// Far beyond any list a designer keeps (a hundred thousand heat points take
// about 10 MB), while reading a file of this size still takes well under a
// gigabyte of memory.
inline constexpr qint64 maxListFileBytes = 16LL * 1024 * 1024;
// Sized at a time: a list this long is sized and written in seconds, in
// under a gigabyte of memory.
inline constexpr qsizetype maxListHeatPoints = 100000;

struct ListFile {
    ListReadResult list;
    QString error; // why nothing can be sized, a sentence without the file's name; empty when read
};

ListFile readListFile(const QString &path);

} // namespace selection

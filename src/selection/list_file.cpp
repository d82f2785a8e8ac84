/*
 * Turns a path into a list ready for sizing, or into a one-sentence reason it cannot be sized.
 * readRegularFile reads at most maxListFileBytes, readHeatPointList parses the bytes, and the
 * number of heat points is checked against maxListHeatPoints.
 */
#include "selection/list_file.h"

#include "common/regular_file.h"
#include "selection/list_report.h"
#include "spreadsheet/cell_address.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace selection {

// The table has one row per heat point after its header row, so the longest allowed list must fit
// in the sheet's remaining rows.
static_assert(maxListHeatPoints <= spreadsheet::MaxRows - (listReportFirstRow - 1), "the table must fit on its sheet");

ListFile readListFile(const QString &path)
{
    ListFile result;
    const RegularFileRead file = readRegularFile(path, maxListFileBytes);
    switch (file.failure) {
    case RegularFileRead::Failure::None:
        break;
    case RegularFileRead::Failure::NotFound:
        result.error = u"Файл не найден"_s;
        return result;
    case RegularFileRead::Failure::AccessDenied:
        result.error = u"Файл не удается прочитать: нет доступа"_s;
        return result;
    case RegularFileRead::Failure::NotRegular:
        result.error = u"Это не файл, а папка, канал или устройство"_s;
        return result;
    }
    // A file over the cap is refused before any parsing.
    if (file.longer) {
        result.error = u"Файл больше " + QString::number(maxListFileBytes / (1024 * 1024))
            + u" МБ — это не список тепловых пунктов";
        return result;
    }
    result.list = readHeatPointList(file.bytes);
    if (!result.list.error.isEmpty())
        result.error = result.list.error;
    else if (result.list.rows.isEmpty())
        result.error = u"В списке нет ни одного теплового пункта"_s;
    else if (result.list.rows.size() > maxListHeatPoints)
        result.error = u"В списке " + QLocale().toString(result.list.rows.size())
            + u" тепловых пунктов, а за один раз подбирается не больше " + QLocale().toString(maxListHeatPoints)
            + u": разделите список";
    // Any refusal clears the rows, so callers can rely on rows being empty whenever error is set.
    if (!result.error.isEmpty())
        result.list.rows.clear();
    return result;
}

} // namespace selection

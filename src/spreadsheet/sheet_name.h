#pragma once

#include <QString>

namespace spreadsheet {

// The name a new worksheet starts with.
QString defaultSheetName();

// A worksheet name the spreadsheet accepts, as close to the requested one as
// possible: the characters it refuses ([ ] : * ? / \ and control characters)
// become "_", the other code points XML cannot hold (lone surrogates, U+FFFE,
// U+FFFF) become U+FFFD, the name is cut to 31 characters, apostrophes at
// either end are dropped, the reserved name "History" gets a "_" appended,
// and a name left blank becomes the default name.
QString validSheetName(const QString &requested);

} // namespace spreadsheet

#include "app/command_line.h"

namespace app {

int runSummaryCommand(const QStringList &arguments)
{
    Q_UNUSED(arguments);
    printError(QStringLiteral("команда summary еще не готова"));
    return NothingDone;
}

} // namespace app

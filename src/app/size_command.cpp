#include "app/command_line.h"

namespace app {

int runSizeCommand(const QStringList &arguments)
{
    Q_UNUSED(arguments);
    printError(QStringLiteral("команда size еще не готова"));
    return NothingDone;
}

} // namespace app

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "ui/placement.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A command ("podbor summary ...") runs without windows or a display.
    if (const std::optional<int> code = app::runCommandLine(argc, argv))
        return *code;

    QApplication app(argc, argv);
    app::prepareApplication(app);
    // The task windows follow the hub's first paint (see app::createHub()).
    app::createHub();
    ui::centerOnScreen(MainForm);
    MainForm->show();
    const int code = QApplication::exec();
    app::destroyWindows();
    return code;
}

#pragma once
// The one set-up of the window tests. The program's windows are created at
// once (the tests reach them through their global references), the hub is
// shown, and each test function gets a fresh capture of the message boxes,
// error reports and file dialogs. From the test object's slots:
//   initTestCase    -> createWindows()      cleanupTestCase -> destroyWindows()
//   init            -> beginCapture()       cleanup         -> endCapture()

#include "app/main_form.h"
#include "app/windows.h"
#include "support/captured_dialogs.h"
#include "ui/placement.h"

#include <QTest>
#include <optional>

class WindowFixture {
public:
    // False when the hub never came on screen.
    [[nodiscard]] static bool createWindows()
    {
        app::createWindows();
        ui::centerOnScreen(MainForm); // as the program places it
        MainForm->show();
        return QTest::qWaitForWindowExposed(MainForm);
    }
    static void destroyWindows() { app::destroyWindows(); }
    // Fresh windows with their start values, for tests that change them.
    [[nodiscard]] static bool recreateWindows()
    {
        app::destroyWindows();
        return createWindows();
    }

    void beginCapture() { m_dialogs.emplace(); }
    void endCapture() { m_dialogs.reset(); }
    // The capture belongs to the test, not to the fixture's state: const tests record too.
    CapturedDialogs &dialogs() const { return *m_dialogs; }

private:
    mutable std::optional<CapturedDialogs> m_dialogs;
};

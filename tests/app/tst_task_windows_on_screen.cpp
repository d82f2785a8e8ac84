// Every window stays usable whatever the screen: the hub refuses a close
// request while a task window is open, and each window opens with its
// top-left on the screen and every control within reach, in a scroll area
// when the window is larger than the screen. The program runs this test on a
// desktop-sized screen, on 800x600 and at scale 2.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "feasibility/tex_ob.h"
#include "support/captured_dialogs.h"
#include "support/find_control.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Opener = void (TMainForm::*)();

QWidget *openedWindow() { return app::visibleTaskWindow(); }

// Whether a control can be brought into the window's view, directly or by
// scrolling the scroll area it sits in: enough of it shows to see and click it.
bool reachable(QWidget *window, QWidget *control)
{
    QRect visible = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect();
    for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            // (ensureWidgetVisible would only bring a field's cursor into view)
            const QRect inContent(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
            area->ensureVisible(inContent.center().x(), inContent.center().y(), inContent.width() / 2,
                                inContent.height() / 2);
            const QWidget *view = area->viewport();
            visible = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect()
                & QRect(view->mapTo(window, QPoint(0, 0)), view->size());
            break;
        }
    }
    return visible.width() >= std::min(control->width(), 20) && visible.height() >= std::min(control->height(), 10);
}
} // namespace

class TestTaskWindowsOnScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void hubRefusesToCloseWhileATaskWindowIsOpen_data();
    void hubRefusesToCloseWhileATaskWindowIsOpen();
    void windowsOpenWithinTheScreen_data();
    void windowsOpenWithinTheScreen();
};

void TestTaskWindowsOnScreen::initTestCase() { QVERIFY(WindowFixture::createWindows()); }

void TestTaskWindowsOnScreen::cleanupTestCase() { WindowFixture::destroyWindows(); }

void TestTaskWindowsOnScreen::cleanup()
{
    if (QWidget *open = openedWindow())
        open->close();
    QVERIFY(MainForm->isEnabled());
}

void TestTaskWindowsOnScreen::hubRefusesToCloseWhileATaskWindowIsOpen_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("selection") << &TMainForm::Image5Click;
    QTest::newRow("feasibility") << &TMainForm::N44Click;
    QTest::newRow("questionnaire") << &TMainForm::N35Click;
    QTest::newRow("contacts") << &TMainForm::N10Click;
    QTest::newRow("about") << &TMainForm::N5Click;
}

// A window manager still delivers a close request to the disabled hub (its
// close box, Alt+F4): the program must go on, with the task window's inputs.
void TestTaskWindowsOnScreen::hubRefusesToCloseWhileATaskWindowIsOpen()
{
    QFETCH(Opener, open);
    CapturedDialogs dialogs;
    (MainForm->*open)();
    QWidget *task = openedWindow();
    QVERIFY(task);
    auto *edit = task->findChild<QLineEdit *>();
    if (edit)
        edit->setText(u"набрано"_s);

    QCloseEvent request;
    QApplication::sendEvent(MainForm, &request);
    QVERIFY(!request.isAccepted());
    QVERIFY(!MainForm->close());
    QVERIFY(MainForm->isVisible());
    QVERIFY(!MainForm->isEnabled());
    QCOMPARE(openedWindow(), task);
    if (edit)
        QCOMPARE(edit->text(), u"набрано"_s);

    task->close();
    QVERIFY(MainForm->isEnabled());
}

void TestTaskWindowsOnScreen::windowsOpenWithinTheScreen_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("hub") << Opener{};
    QTest::newRow("selection: hydro-elevator") << &TMainForm::Image5Click;
    QTest::newRow("selection: regulator") << &TMainForm::N27Click;
    QTest::newRow("feasibility") << &TMainForm::N44Click;
    QTest::newRow("questionnaire: individual") << &TMainForm::N35Click;
    QTest::newRow("questionnaire: block") << &TMainForm::N36Click;
    QTest::newRow("questionnaire: exchanger") << &TMainForm::N2Click;
    QTest::newRow("contacts") << &TMainForm::N10Click;
    QTest::newRow("about") << &TMainForm::N5Click;
}

void TestTaskWindowsOnScreen::windowsOpenWithinTheScreen()
{
    QFETCH(Opener, open);
    QWidget *window = MainForm;
    if (open) {
        (MainForm->*open)();
        window = openedWindow();
    }
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry().topLeft()),
             qPrintable(u"top-left %1,%2"_s.arg(window->frameGeometry().x()).arg(window->frameGeometry().y())));
    QVERIFY2(window->frameGeometry().width() <= available.width(),
             qPrintable(QString::number(window->frameGeometry().width())));
    QVERIFY(window->frameGeometry().height() <= available.height());

    // Every control is within reach.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
            || qobject_cast<QComboBox *>(control) || qobject_cast<QPlainTextEdit *>(control);
        if (!input || !control->isVisibleTo(window) || control->objectName().isEmpty())
            continue;
        QVERIFY2(reachable(window, control), qPrintable(control->objectName()));
    }
    // So is every menu of a window that has one.
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *menu : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
    }
    // On a desktop-sized screen every window is exactly as it was made.
    if (available.width() >= 1280 && available.height() >= 1024)
        QVERIFY(!window->findChild<QScrollArea *>());
}

PODBOR_GUI_TEST_MAIN(TestTaskWindowsOnScreen)
#include "tst_task_windows_on_screen.moc"

// The staged start: the hub alone before its first paint, the task windows
// right after it or at once when a click comes sooner; the hub's pictures
// decoded at the size they are shown; task windows opened again and again.

#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "support/captured_dialogs.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

// Each test function starts from the hub alone: init creates only the hub and cleanup destroys
// every window, so every row sees the staged creation of the task windows afresh.
class TestHubStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void taskWindowsFollowTheFirstPaint();
    void clickBeforeTaskWindowsExist_data();
    void clickBeforeTaskWindowsExist();
    void hubGoneBeforeTheQueuedCreation();
    void picturesDecodedAtTheirShownSize_data();
    void picturesDecodedAtTheirShownSize();
    void reopenedWindowAnnouncesFocusChangesOnce_data();
    void reopenedWindowAnnouncesFocusChangesOnce();

private:
    // The five task-window globals in a fixed order, the same order as the names checked in
    // taskWindowsFollowTheFirstPaint; entries are null until those windows are created.
    static QList<QWidget *> taskWindows();
    static QWidget *taskWindow(const QString &name);
    static void trigger(const QString &name);
    WindowFixture m_fixture;
};

void TestHubStart::init()
{
    m_fixture.beginCapture();
    app::createHub();
}

// The windows are destroyed while capture is still on, so a message raised during teardown is
// captured too.
void TestHubStart::cleanup()
{
    app::destroyWindows();
    m_fixture.endCapture();
}

QList<QWidget *> TestHubStart::taskWindows()
{
    return {reinterpret_cast<QWidget *>(SelectRtForm), reinterpret_cast<QWidget *>(TexOb),
            reinterpret_cast<QWidget *>(OprList), reinterpret_cast<QWidget *>(Kontakt),
            reinterpret_cast<QWidget *>(InfoForm)};
}

// Finds a created task window by object name, skipping null entries; returns nullptr when none
// matches.
QWidget *TestHubStart::taskWindow(const QString &name)
{
    for (QWidget *window : taskWindows())
        if (window && window->objectName() == name)
            return window;
    return nullptr;
}

// A picture is clicked with the mouse, a menu item is chosen.
void TestHubStart::trigger(const QString &name)
{
    if (auto *picture = MainForm->findChild<ui::PictureBox *>(name)) {
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
        return;
    }
    auto *action = MainForm->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

namespace {
// Notes which task windows exist when the hub first paints.
class PaintProbe : public QObject {
public:
    bool painted = false;
    QList<bool> existedAtPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == MainForm) {
            painted = true;
            existedAtPaint = {SelectRtForm != nullptr, TexOb != nullptr, OprList != nullptr, Kontakt != nullptr,
                              InfoForm != nullptr};
        }
        // Returning false lets the paint go on as usual.
        return false;
    }
};
} // namespace

void TestHubStart::taskWindowsFollowTheFirstPaint()
{
    QVERIFY(MainForm);
    for (QWidget *window : taskWindows())
        QVERIFY(!window);

    PaintProbe probe;
    qApp->installEventFilter(&probe);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    QTRY_VERIFY(probe.painted);
    qApp->removeEventFilter(&probe);
    // All five were still null at the hub's first paint, so none is created before it.
    QCOMPARE(probe.existedAtPaint, QList<bool>(5, false));

    // Waits until InfoForm exists, then requires all five to exist with their names in order and
    // still hidden.
    QTRY_VERIFY(InfoForm);
    const QList<QWidget *> created = taskWindows();
    const QStringList names = {u"SelectRtForm"_qs, u"TexOb"_qs, u"OprList"_qs, u"Kontakt"_qs, u"InfoForm"_qs};
    for (qsizetype i = 0; i < created.size(); ++i) {
        QVERIFY(created[i]);
        QCOMPARE(created[i]->objectName(), names[i]);
        QVERIFY(created[i]->isHidden());
    }
    QVERIFY(MainForm->isEnabled());

    // Later paints create nothing more.
    MainForm->update();
    // The short wait lets anything posted by the repaint run before the pointers are compared.
    QTest::qWait(20);
    QCOMPARE(taskWindows(), created);
}

void TestHubStart::clickBeforeTaskWindowsExist_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("picture Image5") << u"Image5"_qs << u"SelectRtForm"_qs << u"Регулирующий гидроэлеватор"_qs;
    QTest::newRow("picture Image10") << u"Image10"_qs << u"SelectRtForm"_qs << u"Регулятор давления и перепада"_qs;
    QTest::newRow("menu N13") << u"N13"_qs << u"SelectRtForm"_qs << u"Запорно-регулирующий клапан"_qs;
    QTest::newRow("menu N36") << u"N36"_qs << u"OprList"_qs << u"Опросный лист блочного теплового пункта"_qs;
    QTest::newRow("menu N44") << u"N44"_qs << u"TexOb"_qs << u"Технико-экономическое обоснование"_qs;
    QTest::newRow("menu N10") << u"N10"_qs << u"Kontakt"_qs << u"Контакты"_qs;
    QTest::newRow("menu N5") << u"N5"_qs << u"InfoForm"_qs << u"Информация о заводе"_qs;
}

void TestHubStart::clickBeforeTaskWindowsExist()
{
    QFETCH(QString, trigger);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    MainForm->show(); // not painted yet: the click comes first
    // The click arrives before the first paint, when no task window exists yet.
    QVERIFY(!SelectRtForm && !TexOb && !OprList && !Kontakt && !InfoForm);
    TestHubStart::trigger(trigger);

    QWidget *opened = taskWindow(window);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), caption);
    QVERIFY(!MainForm->isEnabled());
    // The click must have created all five at once and shown only the one it asked for.
    const QList<QWidget *> created = taskWindows();
    for (QWidget *w : created) {
        QVERIFY(w);
        QCOMPARE(w->isVisible(), w == opened);
    }

    // The creation the first paint queues finds them all there.
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    QTest::qWait(20);
    // Comparing pointers shows that no window was replaced by a second creation.
    QCOMPARE(taskWindows(), created);
    QVERIFY(opened->isVisible());

    opened->close();
    QVERIFY(MainForm->isEnabled());
}

void TestHubStart::hubGoneBeforeTheQueuedCreation()
{
    // Painted, so the creation is queued, and gone before it runs.
    MainForm->show();
    // grab renders the hub, which sends it the paint that queues the creation, without waiting for
    // the window to be exposed.
    MainForm->grab();
    app::destroyWindows();
    QVERIFY(!MainForm);
    // The queued creation runs during this wait with no hub left and must create no task window.
    QTest::qWait(20);
    for (QWidget *window : taskWindows())
        QVERIFY(!window);

    // And the usual full start still works afterwards.
    app::createWindows();
    for (QWidget *window : taskWindows())
        QVERIFY(window);
    QVERIFY(MainForm);
}

void TestHubStart::picturesDecodedAtTheirShownSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("scaling");
    using S = ui::PictureBox::Scaling;
    const auto row = [](const char *name, const char *file, int w, int h, S s) {
        // The resource path is built from the file name; for example, image5.jpg becomes
        // :/pictures/image5.jpg.
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral(":/pictures/%1").arg(QLatin1String(file))
                            << QSize(w, h) << int(s);
    };
    row("Image1", "image1.jpg", 81, 193, S::Shrink);
    row("Image2", "image2.jpg", 97, 97, S::Shrink);
    row("Image3", "image3.jpg", 105, 113, S::Fit);
    row("Image4", "image4.jpg", 89, 201, S::Shrink);
    row("Image5", "image5.jpg", 73, 177, S::Shrink);
    row("Image6", "image6.jpg", 105, 201, S::Fit);
    row("Image7", "image7.jpg", 137, 89, S::Fit);
    row("Image8", "image8.jpg", 105, 89, S::Fit);
    row("Image9", "image9.jpg", 89, 73, S::Fit);
    row("Image10", "image10.jpg", 81, 113, S::Fit);
    row("Image11", "image11.jpg", 105, 105, S::Fit);
    row("Image12", "image12.jpg", 257, 185, S::Fill);
}

void TestHubStart::picturesDecodedAtTheirShownSize()
{
    QFETCH(QString, name);
    QFETCH(QString, resource);
    QFETCH(QSize, box);
    QFETCH(int, scaling);

    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    auto *picture = MainForm->findChild<ui::PictureBox *>(name);
    QVERIFY(picture);
    QCOMPARE(picture->size(), box);

    // Where the picture goes: the rule applied to the picture as stored.
    const QSize stored = QImageReader(resource).size();
    QVERIFY(stored.isValid());
    QCOMPARE(picture->sourceSize(), stored);
    // Expected shown size. For example, a stored 200x400 picture in Shrink mode with an 81x193 box
    // is too large, so KeepAspectRatio scales it by the smaller factor, 81/200, to 81x162.
    QSize shown = stored;
    switch (ui::PictureBox::Scaling(scaling)) {
    case ui::PictureBox::Scaling::Fill:
        shown = box;
        break;
    case ui::PictureBox::Scaling::Fit:
        shown = stored.scaled(box, Qt::KeepAspectRatio);
        break;
    case ui::PictureBox::Scaling::Shrink:
        if (stored.width() > box.width() || stored.height() > box.height())
            shown = stored.scaled(box, Qt::KeepAspectRatio);
        break;
    }
    QCOMPARE(picture->pictureRect(), QRect(QPoint(0, 0), shown));

    // Decoded at that size in device pixels, once.
    const qreal ratio = picture->devicePixelRatioF();
    const QPixmap &pixmap = picture->pixmap();
    // The pixmap is in device pixels: at a ratio of 1.5 that 81x162 picture becomes 122x243, since
    // qRound(121.5) is 122.
    QCOMPARE(pixmap.size(), QSize(qRound(shown.width() * ratio), qRound(shown.height() * ratio)));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // An unchanged cache key after a repaint shows that the pixmap is not decoded again for each
    // paint.
    const qint64 key = pixmap.cacheKey();
    picture->repaint();
    QCOMPARE(picture->pixmap().cacheKey(), key);

    // Painted 1:1: the box shows exactly the decoded pixels.
    const QImage shot = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage decoded = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.copy(QRect(QPoint(0, 0), decoded.size())), decoded);
}

void TestHubStart::reopenedWindowAnnouncesFocusChangesOnce_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("window");
    QTest::newRow("selection") << u"Image5"_qs << u"SelectRtForm"_qs;
    QTest::newRow("feasibility") << u"N44"_qs << u"TexOb"_qs;
    QTest::newRow("questionnaire") << u"N35"_qs << u"OprList"_qs;
    QTest::newRow("contacts") << u"N10"_qs << u"Kontakt"_qs;
    QTest::newRow("about") << u"N5"_qs << u"InfoForm"_qs;
}

void TestHubStart::reopenedWindowAnnouncesFocusChangesOnce()
{
    QFETCH(QString, trigger);
    QFETCH(QString, window);

    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    // Three openings in a row check that reopening the same window does not multiply its focus
    // announcements.
    for (int opening = 1; opening <= 3; ++opening) {
        TestHubStart::trigger(trigger);
        QWidget *opened = taskWindow(window);
        QVERIFY(opened);
        // Focus calls only take effect once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(opened));

        // Two controls to move the focus to, the first not holding it now.
        QList<QWidget *> focusable;
        for (QWidget *w : opened->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
                focusable << w;
        QVERIFY2(focusable.size() >= 2, qPrintable(window));
        // Swapping makes the first setFocus a real change, so each of the two calls announces
        // exactly once.
        if (focusable[0] == QApplication::focusWidget())
            focusable.swapItemsAt(0, 1);

        // Two focus moves must give exactly two focusObjectChanged signals, on the first opening
        // and on every reopening.
        QSignalSpy announced(qApp, &QGuiApplication::focusObjectChanged);
        focusable[0]->setFocus(Qt::TabFocusReason);
        focusable[1]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focusable[1]);
        QCOMPARE(announced.count(), 2);

        opened->close();
        QVERIFY(!opened->isVisible());
        QVERIFY(MainForm->isEnabled());
    }
}

PODBOR_GUI_TEST_MAIN(TestHubStart)
#include "tst_hub_start.moc"

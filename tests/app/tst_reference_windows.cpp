/*
 * Checks the two reference windows reached from the hub: Kontakt, which holds contact texts, and
 * InfoForm, which holds the plant information. The tests cover their titles, fixed geometry and
 * read-only text panes, and show that closing either window gives control back to the hub.
 * WindowFixture builds all windows once for the class. Tests that open a window do so through the
 * hub's N10Click or N5Click, which leaves the hub disabled while the window shows, and each test
 * closes what it opened so the next test starts with the hub enabled.
 */
#include "app/info_form.h"
#include "app/kontakt_form.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestReferenceWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(WindowFixture::createWindows()); }
    void cleanupTestCase() { WindowFixture::destroyWindows(); }

    void contactsPanes();
    void contactsPanesKeepPlaceOnResize();
    void panesIgnoreTyping();
    void aboutWindow();
    void closingReenablesHub_data();
    void closingReenablesHub();
};

// Looks up a text pane by object name among the window's children.
static QPlainTextEdit *pane(QWidget *window, const char *name)
{
    return window->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
}

void TestReferenceWindows::contactsPanes()
{
    QWidget *window = Kontakt;
    QCOMPARE(window->windowTitle(), u"Контакты"_qs);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The panes sit side by side at fixed places. Their block counts of 33 and 24 pin the texts
    // down line by line.
    QCOMPARE(pane(window, "Memo1")->geometry(), QRect(0, 0, 369, 441));
    QCOMPARE(pane(window, "Memo2")->geometry(), QRect(376, 0, 361, 441));
    QCOMPARE(pane(window, "Memo1")->document()->blockCount(), 33);
    QCOMPARE(pane(window, "Memo2")->document()->blockCount(), 24);
    QVERIFY(pane(window, "Memo1")->toPlainText().startsWith(u"ОАО \"Завод Орвит\""_qs));
    // Both panes must be read-only yet selectable by mouse, with a vertical scroll bar always
    // shown.
    for (const char *name : {"Memo1", "Memo2"}) {
        QVERIFY(pane(window, name)->isReadOnly());
        QCOMPARE(pane(window, name)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(pane(window, name)->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    }
}

void TestReferenceWindows::contactsPanesKeepPlaceOnResize()
{
    MainForm->N10Click();
    Kontakt->resize(1100, 700);
    // processEvents delivers the resize before the geometry is read. The panes keep their fixed
    // boxes whether the window grows or shrinks, so they do not follow any layout.
    QCoreApplication::processEvents();
    QCOMPARE(pane(Kontakt, "Memo1")->geometry(), QRect(0, 0, 369, 441));
    QCOMPARE(pane(Kontakt, "Memo2")->geometry(), QRect(376, 0, 361, 441));
    Kontakt->resize(300, 200);
    QCoreApplication::processEvents();
    QCOMPARE(pane(Kontakt, "Memo2")->geometry(), QRect(376, 0, 361, 441));
    Kontakt->close();
}

void TestReferenceWindows::panesIgnoreTyping()
{
    MainForm->N10Click();
    QPlainTextEdit *memo = pane(Kontakt, "Memo1");
    const QString before = memo->toPlainText();
    memo->setFocus();
    QTest::keyClicks(memo, u"text"_qs);
    // Typed letters, Delete and Backspace must all leave the read-only pane unchanged; the same is
    // then checked for InfoForm's pane.
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QCOMPARE(memo->toPlainText(), before);
    Kontakt->close();

    MainForm->N5Click();
    QPlainTextEdit *about = pane(InfoForm, "Memo1");
    const QString aboutBefore = about->toPlainText();
    QTest::keyClicks(about, u"x"_qs);
    QCOMPARE(about->toPlainText(), aboutBefore);
    InfoForm->close();
}

void TestReferenceWindows::aboutWindow()
{
    QWidget *window = InfoForm;
    QCOMPARE(window->windowTitle(), u"Информация о заводе"_qs);
    // Equal minimum and maximum sizes fix the window at 937 by 441.
    QCOMPARE(window->minimumSize(), QSize(937, 441));
    QCOMPARE(window->maximumSize(), QSize(937, 441));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    auto *picture = window->findChild<ui::PictureBox *>(u"Image1"_qs);
    QVERIFY(picture && !picture->pixmap().isNull());
    QCOMPARE(picture->geometry(), QRect(0, 0, 417, 281));
    QCOMPARE(picture->scaling(), ui::PictureBox::Scaling::Fit);

    // Each entry gives a label's object name, its text and its expected box.
    const QList<std::tuple<const char *, QString, QRect>> labels = {
        {"Label1", u"Мы системно решаем вопросы экономного"_qs, QRect(16, 296, 391, 24)},
        {"Label2", u"теплоснабжения и диспчеризации"_qs, QRect(56, 336, 313, 24)},
        {"Label3", u"на Ваших объектах"_qs, QRect(120, 376, 171, 24)},
    };
    for (const auto &[name, text, box] : labels) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), box);
        // The font stays between 16 and 21 pixels and the text is no wider than its box, so no
        // line is clipped.
        QVERIFY(label->font().pixelSize() <= 21 && label->font().pixelSize() >= 16);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(text) <= box.width());
    }

    QPlainTextEdit *memo = pane(window, "Memo1");
    QCOMPARE(memo->geometry(), QRect(424, 0, 513, 417));
    QCOMPARE(memo->document()->blockCount(), 21);
    // Unlike the contacts panes, this pane never shows a scroll bar.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(memo->isReadOnly());

    auto *close = window->findChild<QPushButton *>(u"BitBtn1"_qs);
    QCOMPARE(close->text(), u"&Close"_qs);
    // The button spans the full width under the pane. The pane ends at y 417, the button starts at
    // 424 and is 17 high, so 424 + 17 = 441, which is the window's height.
    QCOMPARE(close->geometry(), QRect(0, 424, 937, 17));
    QVERIFY(!close->icon().isNull());
}

// Each row picks a window and whether it is closed with BitBtn1 or with close().
void TestReferenceWindows::closingReenablesHub_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("contacts, close box") << u"Kontakt"_qs << false;
    QTest::newRow("about, close box") << u"InfoForm"_qs << false;
    QTest::newRow("about, BitBtn1") << u"InfoForm"_qs << true;
}

void TestReferenceWindows::closingReenablesHub()
{
    QFETCH(QString, window);
    QFETCH(bool, byButton);
    // Maps the row's name to the window's global pointer.
    QWidget *target = window == u"Kontakt"_qs ? static_cast<QWidget *>(Kontakt) : static_cast<QWidget *>(InfoForm);
    if (target == Kontakt)
        MainForm->N10Click();
    else
        MainForm->N5Click();
    QVERIFY(target->isVisible());
    QVERIFY(!MainForm->isEnabled());

    if (byButton)
        QTest::mouseClick(target->findChild<QPushButton *>(u"BitBtn1"_qs), Qt::LeftButton);
    else
        target->close();
    QVERIFY(!target->isVisible());
    QVERIFY(MainForm->isEnabled());
}

PODBOR_GUI_TEST_MAIN(TestReferenceWindows)
#include "tst_reference_windows.moc"

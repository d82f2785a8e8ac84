/*
 * Checks the main hub window, reached through the global MainForm: its fixed size and flags, the
 * menu tree, where its pictures sit and how they scale, the red labels over them, the status bar
 * panels and clock, and what each picture or menu item opens. initTestCase builds the hub and all
 * task windows once, so every test function shares them. init starts capturing message dialogs.
 * cleanup stops the capture, closes any task window a test left open and checks that the hub takes
 * input again. Qt Test runs the slots in declaration order, so exitClosesTheHub, declared last,
 * can hide the hub without disturbing the others.
 */
#include "app/main_form.h"
#include "app/startup.h"
#include "app/windows.h"
#include "support/captured_dialogs.h"
#include "support/test_main.h"
#include "support/window_fixture.h"
#include "ui/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

class TestHub : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void windowProperties();
    void menuTree();
    void pictures_data();
    void pictures();
    void labelsAreRedBoldItalicAndAbovePictures();
    void statusBarPanels();
    void clockTicksWhileTaskWindowIsOpen();
    void opening_data();
    void opening();
    void passivePicturesAndLabelsDoNothing();
    void versionMessage();
    void exitClosesTheHub();

private:
    // The status panels are looked up by object name, StatusPanel0 to StatusPanel3 here; findChild
    // searches every descendant of the hub, not only the status bar.
    QLabel *panel(int i) const { return MainForm->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i)); }
    QList<QWidget *> visibleTaskWindows() const;
    void clickTrigger(const QString &trigger);
    // Captures message dialogs between init and cleanup; versionMessage and
    // passivePicturesAndLabelsDoNothing read what it caught through dialogs().
    WindowFixture m_fixture;
};

void TestHub::initTestCase() { QVERIFY(WindowFixture::createWindows()); }

void TestHub::cleanupTestCase() { WindowFixture::destroyWindows(); }

void TestHub::init() { m_fixture.beginCapture(); }

// Closing the open task windows is what re-enables the hub, as opening() shows, so the final check
// fails if anything else leaves the hub disabled.
void TestHub::cleanup()
{
    m_fixture.endCapture();
    for (QWidget *w : visibleTaskWindows())
        w->close();
    QVERIFY(MainForm->isEnabled());
}

// QMenu popups are top-level widgets too, so they are left out; otherwise a menu still shown after
// a click would count as an open task window.
QList<QWidget *> TestHub::visibleTaskWindows() const
{
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != MainForm && w->isWindow() && w->isVisible() && !w->inherits("QMenu"))
            open << w;
    return open;
}

// Looks for a picture of that name first and clicks it, else triggers the menu action of that
// name; pictures and actions use distinct names, such as Image5 and N12.
void TestHub::clickTrigger(const QString &trigger)
{
    if (auto *picture = MainForm->findChild<ui::PictureBox *>(trigger)) {
        // The point is in the picture's own coordinates; (5, 5) lies inside every box listed in
        // pictures_data, the narrowest being 73 pixels wide.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
        return;
    }
    auto *action = MainForm->findChild<QAction *>(trigger);
    QVERIFY2(action, qPrintable(trigger));
    action->trigger();
}

void TestHub::windowProperties()
{
    QCOMPARE(MainForm->windowTitle(), u"Программа подбора оборудования произодства ОАО \"Завод Орвит\""_qs);
    // Client area: everything below the menu bar, status bar included.
    QCOMPARE(MainForm->centralWidget()->width(), 953);
    // The client area of 425 counts the status bar, so with the status bar's 19-pixel height the
    // central widget must be 406 high.
    QCOMPARE(MainForm->centralWidget()->height() + MainForm->statusBar()->height(), 425);
    QCOMPARE(MainForm->statusBar()->height(), 19);
    // Equal minimum and maximum sizes fix the window size; together with the missing maximize
    // button the user cannot resize it.
    QCOMPARE(MainForm->minimumSize(), MainForm->maximumSize());
    const Qt::WindowFlags flags = MainForm->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(MainForm->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestHub::menuTree()
{
    struct Item {
        QString name, caption;
        QList<std::pair<QString, QString>> children;
    };
    // Top-level items in menu-bar order, each with its submenu items in order; N44 has none and is
    // itself the command.
    const QList<Item> expected = {
        {u"N1"_qs, u"Файл"_qs, {{u"N9"_qs, u"Выход"_qs}}},
        {u"N3"_qs,
         u"Подбор оборудования"_qs,
         {{u"N12"_qs, u"Регулирующие гидроэлеваторы  (ЭВ)"_qs},
          {u"N13"_qs, u"Запорнорегулирующие клапана (ДМН)"_qs},
          {u"N14"_qs, u"Смесительные клапана (ЛВМ)"_qs},
          {u"N27"_qs, u"Регулятор перепада давления"_qs},
          {u"N45"_qs, u"Подбор по списку…"_qs}}},
        {u"N4"_qs,
         u"Заполнение опросноых листов"_qs,
         {{u"N35"_qs, u"Индивидуальный тепловой пункт"_qs},
          {u"N36"_qs, u"Блочный тепловой пункт"_qs},
          {u"N2"_qs, u"Пластинчатый теплообменник"_qs}}},
        {u"N44"_qs, u"ТЭО"_qs, {}},
        {u"hhhhhhh1"_qs,
         u"Помощь"_qs,
         {{u"N5"_qs, u"Информация о заводе"_qs},
          {u"N10"_qs, u"Контакты"_qs},
          {u"N11"_qs, u"Информация о программе"_qs}}},
    };

    const QList<QAction *> top = MainForm->menuBar()->actions();
    QCOMPARE(top.size(), expected.size());
    for (qsizetype i = 0; i < top.size(); ++i) {
        QAction *action = top[i];
        QCOMPARE(action->objectName(), expected[i].name);
        QCOMPARE(action->text(), expected[i].caption);
        QVERIFY(action->shortcut().isEmpty());
        const QList<QAction *> children = action->menu() ? action->menu()->actions() : QList<QAction *>();
        // An item expected to have children must carry a menu and one without must not, so N44 is
        // checked as a plain action.
        QCOMPARE(action->menu() != nullptr, !expected[i].children.isEmpty());
        QCOMPARE(children.size(), expected[i].children.size());
        for (qsizetype j = 0; j < children.size(); ++j) {
            QCOMPARE(children[j]->objectName(), expected[i].children[j].first);
            QCOMPARE(children[j]->text(), expected[i].children[j].second);
            QVERIFY(children[j]->shortcut().isEmpty());
            // No ampersand means no mnemonic underline in any submenu caption.
            QVERIFY(!children[j]->text().contains(u'&'));
        }
    }
}

void TestHub::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("scaling");
    using S = ui::PictureBox::Scaling;
    // The row name doubles as the picture's object name; the scaling mode is stored as an int so
    // QFETCH reads it back as a plain column.
    const auto row = [](const char *name, int l, int t, int w, int h, S s) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << int(s);
    };
    row("Image2", 0, 0, 97, 97, S::Shrink);
    row("Image5", 88, 32, 73, 177, S::Shrink);
    row("Image1", 168, 72, 81, 193, S::Shrink);
    row("Image4", 256, 104, 89, 201, S::Shrink);
    row("Image6", 352, 152, 105, 201, S::Fit);
    row("Image8", 464, 184, 105, 89, S::Fit);
    row("Image3", 464, 280, 105, 113, S::Fit);
    row("Image11", 576, 224, 105, 105, S::Fit);
    row("Image7", 584, -8, 137, 89, S::Fit);
    row("Image9", 672, 32, 89, 73, S::Fit);
    row("Image10", 792, 72, 81, 113, S::Fit);
    row("Image12", 0, 224, 257, 185, S::Fill);
}

void TestHub::pictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(int, scaling);
    auto *picture = MainForm->centralWidget()->findChild<ui::PictureBox *>(name);
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), box);
    QCOMPARE(int(picture->scaling()), scaling);
    QVERIFY2(!picture->pixmap().isNull(), "picture not loaded");

    // Placed at the box's top-left, inside the box, proportions kept unless filling.
    const QRect drawn = picture->pictureRect();
    const QSize source = picture->pixmap().size();
    QCOMPARE(drawn.topLeft(), QPoint(0, 0));
    QVERIFY(drawn.width() <= box.width() && drawn.height() <= box.height());
    switch (ui::PictureBox::Scaling(scaling)) {
    case ui::PictureBox::Scaling::Fill:
        QCOMPARE(drawn.size(), box.size());
        break;
    case ui::PictureBox::Scaling::Fit:
        QVERIFY(drawn.width() == box.width() || drawn.height() == box.height());
        // Aspect check by cross-multiplying, which allows one pixel of rounding on the scaled
        // side. For example, a 200x100 source fitted to 105x113 is drawn 105x52 or 105x53, giving
        // |105*100 - 52*200| = 100 or |105*100 - 53*200| = 100, both within max(200, 100) = 200.
        QVERIFY(qAbs(drawn.width() * source.height() - drawn.height() * source.width())
                <= qMax(source.width(), source.height()));
        break;
    case ui::PictureBox::Scaling::Shrink:
        // Shrink never enlarges: a source that fits is drawn at its own size, and a larger one is
        // scaled down until one side meets the box.
        if (source.width() <= box.width() && source.height() <= box.height())
            QCOMPARE(drawn.size(), source);
        else
            QVERIFY(drawn.width() == box.width() || drawn.height() == box.height());
        break;
    }
}

void TestHub::labelsAreRedBoldItalicAndAbovePictures()
{
    // A widget's children list follows stacking order, with later siblings drawn over earlier
    // ones, so index order tells what covers what.
    const QObjectList children = MainForm->centralWidget()->children();
    qsizetype lastPicture = -1;
    qsizetype firstLabel = children.size();
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (qobject_cast<ui::PictureBox *>(children[i]))
            lastPicture = i;
        else if (qobject_cast<QLabel *>(children[i]))
            firstLabel = qMin(firstLabel, i);
    }
    QVERIFY(lastPicture < firstLabel); // labels are drawn over the pictures
    // Image12 is the bottom-most child. Image9 lies above Image7 where their boxes overlap: Image7
    // spans x 584 to 720 and Image9 starts at x 672.
    QCOMPARE(children.indexOf(MainForm->findChild<ui::PictureBox *>(u"Image12"_qs)), 0);
    QVERIFY(children.indexOf(MainForm->findChild<ui::PictureBox *>(u"Image9"_qs))
            > children.indexOf(MainForm->findChild<ui::PictureBox *>(u"Image7"_qs)));

    // Expected top-left corners in central-widget coordinates; all fourteen labels must share the
    // same red, bold, italic 19-pixel font.
    const QList<std::pair<QString, QPoint>> positions = {
        {u"Label1"_qs, {88, 0}},     {u"Label2"_qs, {168, 32}},   {u"Label3"_qs, {256, 72}},
        {u"Label4"_qs, {352, 112}},  {u"Label5"_qs, {464, 152}},  {u"Label6"_qs, {688, 0}},
        {u"Label7"_qs, {264, 336}},  {u"Label8"_qs, {584, 192}},  {u"Label9"_qs, {688, 232}},
        {u"Label10"_qs, {816, 72}},  {u"Label11"_qs, {568, 336}}, {u"Label12"_qs, {832, 96}},
        {u"Label13"_qs, {848, 128}}, {u"Label14"_qs, {760, 40}},
    };
    for (const auto &[name, position] : positions) {
        auto *label = MainForm->centralWidget()->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->pos(), position);
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        QCOMPARE(label->font().pixelSize(), 19);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    QCOMPARE(MainForm->findChild<QLabel *>(u"Label3"_qs)->text(), u"Запорнорегулирующий клапан"_qs);
}

void TestHub::statusBarPanels()
{
    QCOMPARE(panel(0)->width(), 80);
    QCOMPARE(panel(1)->width(), 80);
    QCOMPARE(panel(2)->width(), 600);
    // Only a lower bound is checked for the last panel, unlike the three exact widths before it.
    QVERIFY(panel(3)->width() >= 50);
    // The date panel is compared with today's date, formatted as two-digit day, two-digit month
    // and four-digit year.
    QCOMPARE(panel(1)->text(), QDate::currentDate().toString(u"dd.MM.yyyy"_qs));
    QCOMPARE(panel(2)->text(),
             u"   Мы системно решаем вопросы экономного теплоснабжения и диспетчиризации на Ваших объектах."_qs);
    QVERIFY(panel(3)->text().startsWith(u"Сайт Компании:  "_qs));
    // Something must follow the prefix, though its exact text is not fixed here.
    QVERIFY(panel(3)->text().size() > u"Сайт Компании:  "_qs.size());
}

void TestHub::clockTicksWhileTaskWindowIsOpen()
{
    // A fresh hub shows no time until its first tick.
    TMainForm fresh;
    QVERIFY(fresh.findChild<QLabel *>(u"StatusPanel0"_qs)->text().isEmpty());

    const QRegularExpression time(u"^\\d\\d:\\d\\d:\\d\\d$"_qs);
    // The shared hub has been running, so within 2 seconds its clock panel must hold a time in
    // hh:mm:ss form.
    QTRY_VERIFY_WITH_TIMEOUT(time.match(panel(0)->text()).hasMatch(), 2000);

    // Opening the contacts window disables the hub, yet the clock must still change within 2.5
    // seconds, which is more than one second of ticks, and keep the hh:mm:ss form. cleanup closes
    // the window.
    MainForm->N10Click();
    QVERIFY(!MainForm->isEnabled());
    const QString before = panel(0)->text();
    QTRY_VERIFY_WITH_TIMEOUT(panel(0)->text() != before, 2500);
    QVERIFY(time.match(panel(0)->text()).hasMatch());
}

void TestHub::opening_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // Each kind of equipment has both a picture and a menu item leading to the same SelectRtForm
    // window, whose caption names the kind chosen.
    const QString hydro = u"Регулирующий гидроэлеватор"_qs;
    const QString valve = u"Запорно-регулирующий клапан"_qs;
    const QString mixing = u"Клапан смесительный трехходовой"_qs;
    const QString regulator = u"Регулятор давления и перепада"_qs;
    QTest::newRow("Image5") << u"Image5"_qs << u"SelectRtForm"_qs << hydro;
    QTest::newRow("N12") << u"N12"_qs << u"SelectRtForm"_qs << hydro;
    QTest::newRow("Image1") << u"Image1"_qs << u"SelectRtForm"_qs << valve;
    QTest::newRow("N13") << u"N13"_qs << u"SelectRtForm"_qs << valve;
    QTest::newRow("Image4") << u"Image4"_qs << u"SelectRtForm"_qs << mixing;
    QTest::newRow("N14") << u"N14"_qs << u"SelectRtForm"_qs << mixing;
    QTest::newRow("N27") << u"N27"_qs << u"SelectRtForm"_qs << regulator;
    QTest::newRow("Image10") << u"Image10"_qs << u"SelectRtForm"_qs << regulator;
    QTest::newRow("N35") << u"N35"_qs << u"OprList"_qs << u"Опросный лист индивидульного теплового пункта"_qs;
    QTest::newRow("N36") << u"N36"_qs << u"OprList"_qs << u"Опросный лист блочного теплового пункта"_qs;
    QTest::newRow("N2") << u"N2"_qs << u"OprList"_qs << u"Опросный лист пластинчатого теплообменника"_qs;
    QTest::newRow("N44") << u"N44"_qs << u"TexOb"_qs << u"Технико-экономическое обоснование"_qs;
    QTest::newRow("N10") << u"N10"_qs << u"Kontakt"_qs << u"Контакты"_qs;
    QTest::newRow("N5") << u"N5"_qs << u"InfoForm"_qs << u"Информация о заводе"_qs;
}

void TestHub::opening()
{
    QFETCH(QString, trigger);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    clickTrigger(trigger);
    QVERIFY(!MainForm->isEnabled());
    QVERIFY(MainForm->isVisible());
    const QList<QWidget *> open = visibleTaskWindows();
    // Exactly one task window must show, and it is not modal: the hub is blocked by being disabled
    // rather than by modality.
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->objectName(), window);
    QCOMPARE(open.first()->windowTitle(), caption);
    QVERIFY(!open.first()->isModal());

    // The close box: the window hides, the hub takes input again.
    open.first()->close();
    QVERIFY(!open.first()->isVisible());
    QVERIFY(MainForm->isEnabled());
}

void TestHub::passivePicturesAndLabelsDoNothing()
{
    // These are the pictures that appear in no opening_data row; clicking them, and then every
    // label, must open no window and show no message.
    const QStringList passive = {u"Image2"_qs, u"Image3"_qs, u"Image6"_qs,  u"Image7"_qs,
                                 u"Image8"_qs, u"Image9"_qs, u"Image11"_qs, u"Image12"_qs};
    for (const QString &name : passive)
        clickTrigger(name);
    for (int i = 1; i <= 14; ++i)
        QTest::mouseClick(MainForm->findChild<QLabel *>(QStringLiteral("Label%1").arg(i)), Qt::LeftButton);
    QVERIFY(MainForm->isEnabled());
    QVERIFY(visibleTaskWindows().isEmpty());
    QVERIFY(m_fixture.dialogs().messages.isEmpty());
}

void TestHub::versionMessage()
{
    // The program-information item opens no window: it shows one message with no icon and leaves
    // the hub enabled.
    clickTrigger(u"N11"_qs);
    QCOMPARE(m_fixture.dialogs().messages, QStringList{u"Версия программы 2.03. Дата создания 01.07.2013"_qs});
    QCOMPARE(m_fixture.dialogs().messageIcons, QList<ui::Messages::Icon>{ui::Messages::Icon::None});
    QVERIFY(MainForm->isEnabled());
}

void TestHub::exitClosesTheHub()
{
    // Checked last: "Выход" closes the main window.
    clickTrigger(u"N9"_qs);
    QVERIFY(!MainForm->isVisible());
}

PODBOR_GUI_TEST_MAIN(TestHub)
#include "tst_hub.moc"

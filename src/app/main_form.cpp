#include "app/main_form.h"

#include "app/info_form.h"
#include "app/kontakt_form.h"
#include "app/windows.h"
#include "common/maker_info.h"
#include "common/one_line_text.h"
#include "feasibility/tex_ob.h"
#include "questionnaires/opr_list.h"
#include "selection/list_file.h"
#include "selection/list_report.h"
#include "selection/select_rt_form.h"
#include "selection/selection_variant.h"
#include "spreadsheet/excel_application.h"
#include "ui/app_info.h"
#include "ui/controls.h"
#include "ui/file_dialogs.h"
#include "ui/fixed_texts.h"
#include "ui/messages.h"
#include "ui/picture_box.h"
#include "ui/placement.h"
#include "ui/report_action.h"
#include "ui/window_look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace {
constexpr int kClientWidth = 953;
constexpr int kClientHeight = 425;
constexpr int kStatusBarHeight = 19;

struct PictureEntry {
    const char *name;
    const char *resource;
    int left, top, width, height;
    ui::PictureBox::Scaling scaling;
};

using S = ui::PictureBox::Scaling;
// In drawing order, back to front.
const PictureEntry kPictures[] = {
    {"Image12", ":/pictures/image12.jpg", 0, 224, 257, 185, S::Fill},
    {"Image1", ":/pictures/image1.jpg", 168, 72, 81, 193, S::Shrink},
    {"Image2", ":/pictures/image2.jpg", 0, 0, 97, 97, S::Shrink},
    {"Image3", ":/pictures/image3.jpg", 464, 280, 105, 113, S::Fit},
    {"Image4", ":/pictures/image4.jpg", 256, 104, 89, 201, S::Shrink},
    {"Image5", ":/pictures/image5.jpg", 88, 32, 73, 177, S::Shrink},
    {"Image6", ":/pictures/image6.jpg", 352, 152, 105, 201, S::Fit},
    {"Image7", ":/pictures/image7.jpg", 584, -8, 137, 89, S::Fit},
    {"Image8", ":/pictures/image8.jpg", 464, 184, 105, 89, S::Fit},
    {"Image9", ":/pictures/image9.jpg", 672, 32, 89, 73, S::Fit},
    {"Image10", ":/pictures/image10.jpg", 792, 72, 81, 113, S::Fit},
    {"Image11", ":/pictures/image11.jpg", 576, 224, 105, 105, S::Fit},
};

const ui::LabelAt kLabels[] = {
    {"Label1", u"Регулятор температуры", 88, 0},
    {"Label2", u"Регулирующий гидроэлеватор", 168, 32},
    {"Label3", u"Запорнорегулирующий клапан", 256, 72},
    {"Label4", u"Клапан смесительный трехходовой", 352, 112},
    {"Label5", u"Пластинчатый теплообменник", 464, 152},
    {"Label6", u"Шаровый кран", 688, 0},
    {"Label7", u"БТП", 264, 336},
    {"Label8", u"Фильтр сетчатый магнитный", 584, 192},
    {"Label9", u"Фильтр грязеотделитель", 688, 232},
    {"Label10", u"Регулятор", 816, 72},
    {"Label11", u"Шкаф пускозащитной аппаратуры", 568, 336},
    {"Label12", u"перепада", 832, 96},
    {"Label13", u"давления", 848, 128},
    {"Label14", u"Клапан обратный", 760, 40},
};
} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Программа подбора оборудования произодства ОАО \"Завод Орвит\""));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // 11 px "MS Sans Serif" on the desktop the hub was drawn for.
    QFont font;
    font.setFamilies(ui::standInFamilies());
    font.setPixelSize(11);
    setFont(font);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    setPalette(white);
    setCentralWidget(client);

    createPictures(client);
    createLabels(client);
    createMenu();
    createStatusBar();
    ui::setFixedClientSize(this, kClientWidth, kClientHeight);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    m_timer->start();

    FormCreate();
}

void TMainForm::createPictures(QWidget *client)
{
    for (const PictureEntry &entry : kPictures) {
        auto *picture = new ui::PictureBox(QString::fromLatin1(entry.name), QString::fromLatin1(entry.resource),
                                           entry.scaling, client);
        picture->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    const auto picture = [client](const char *name) {
        return client->findChild<ui::PictureBox *>(QString::fromLatin1(name));
    };
    connect(picture("Image5"), &ui::PictureBox::clicked, this, &TMainForm::Image5Click);
    connect(picture("Image1"), &ui::PictureBox::clicked, this, &TMainForm::Image1Click);
    connect(picture("Image4"), &ui::PictureBox::clicked, this, &TMainForm::Image4Click);
    connect(picture("Image10"), &ui::PictureBox::clicked, this, &TMainForm::Image10Click);
}

void TMainForm::createLabels(QWidget *client)
{
    // "MS Reference Sans Serif" on the desktop the hub was drawn for.
    QFont font;
    font.setFamilies(ui::standInFamilies());
    font.setPixelSize(19);
    font.setBold(true);
    font.setItalic(true);
    ui::placeLabels(client, kLabels, font, QColor(Qt::red));
}

void TMainForm::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto submenu = [bar](const char *name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto item = [this](QWidget *owner, const char *name, const QString &caption, void (TMainForm::*handler)()) {
        auto *action = new QAction(caption, owner);
        action->setObjectName(QString::fromLatin1(name));
        owner->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu *file = submenu("N1", QStringLiteral("Файл"));
    item(file, "N9", QStringLiteral("Выход"), &TMainForm::N9Click);

    QMenu *selection = submenu("N3", QStringLiteral("Подбор оборудования"));
    item(selection, "N12", QStringLiteral("Регулирующие гидроэлеваторы  (ЭВ)"), &TMainForm::N12Click);
    item(selection, "N13", QStringLiteral("Запорнорегулирующие клапана (ДМН)"), &TMainForm::N13Click);
    item(selection, "N14", QStringLiteral("Смесительные клапана (ЛВМ)"), &TMainForm::N14Click);
    item(selection, "N27", QStringLiteral("Регулятор перепада давления"), &TMainForm::N27Click);
    item(selection, "N45", QStringLiteral("Подбор по списку…"), &TMainForm::N45Click);

    QMenu *questionnaires = submenu("N4", QStringLiteral("Заполнение опросноых листов"));
    item(questionnaires, "N35", QStringLiteral("Индивидуальный тепловой пункт"), &TMainForm::N35Click);
    item(questionnaires, "N36", QStringLiteral("Блочный тепловой пункт"), &TMainForm::N36Click);
    item(questionnaires, "N2", QStringLiteral("Пластинчатый теплообменник"), &TMainForm::N2Click);

    item(bar, "N44", QStringLiteral("ТЭО"), &TMainForm::N44Click);

    QMenu *help = submenu("hhhhhhh1", QStringLiteral("Помощь"));
    item(help, "N5", QStringLiteral("Информация о заводе"), &TMainForm::N5Click);
    item(help, "N10", QStringLiteral("Контакты"), &TMainForm::N10Click);
    item(help, "N11", QStringLiteral("Информация о программе"), &TMainForm::N11Click);
}

void TMainForm::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusBarHeight);
    bar->setAutoFillBackground(true);
    QPalette face = bar->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    bar->setPalette(face);
    // The panels sit side by side with no gaps, as on the desktop the
    // widths were chosen for; the last one takes the rest of the bar.
    auto *row = new QWidget(bar);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const int widths[] = {80, 80, 600, 50};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(row);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        const bool last = i == 3;
        if (last)
            panel->setMinimumWidth(widths[i]);
        else
            panel->setFixedWidth(widths[i]);
        layout->addWidget(panel, last ? 1 : 0);
        m_panels[i] = panel;
    }
    bar->addWidget(row, 1);
}

void TMainForm::FormCreate()
{
    m_panels[1]->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    m_panels[2]->setText(ui::FixedTexts::slogan());
    m_panels[3]->setText(QStringLiteral("Сайт Компании:  ") + MakerInfo::webSite());
}

void TMainForm::Timer1Timer()
{
    // The long time format of the Russian settings would append the time zone.
    m_panels[0]->setText(QLocale().toString(QTime::currentTime(), QStringLiteral("HH:mm:ss")));
}

void TMainForm::openTaskWindow(QWidget *window, const QString &caption)
{
    // The window's routine disables the hub as it shows (see ui/task_window.h).
    if (!caption.isNull())
        window->setWindowTitle(caption);
    // Qt 6.4 connects a window's focusObjectChanged to the application each
    // time the window gets the focus, and undoes it when the focus moves on,
    // but not when the window is closed while it has the focus (closing drops
    // its platform window): every opening would add one more connection, and
    // every focus change inside the window would be handled once per opening
    // so far. A hidden window needs none; the coming activation makes one.
    if (QWindow *handle = window->windowHandle(); handle && handle != QGuiApplication::focusWindow())
        QObject::disconnect(handle, &QWindow::focusObjectChanged, qApp, nullptr);
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {
// The program creates the task windows only after the hub's first paint: a
// click that comes sooner creates them at once, and is not lost.
template <typename Window>
QWidget *taskWindow(Window *const &window)
{
    app::ensureTaskWindows();
    return window;
}
} // namespace

// The captions come from the windows' own subsystems, which pick their
// variant or panel by them.
void TMainForm::Image5Click()
{
    openTaskWindow(taskWindow(SelectRtForm), selection::captionOf(SelectionVariant::HydroElevator));
}
void TMainForm::Image1Click()
{
    openTaskWindow(taskWindow(SelectRtForm), selection::captionOf(SelectionVariant::ShutOffValve));
}
void TMainForm::Image4Click()
{
    openTaskWindow(taskWindow(SelectRtForm), selection::captionOf(SelectionVariant::MixingValve));
}
void TMainForm::N27Click()
{
    openTaskWindow(taskWindow(SelectRtForm), selection::captionOf(SelectionVariant::Regulator));
}
void TMainForm::Image10Click() { N27Click(); }
void TMainForm::N12Click() { Image5Click(); }
void TMainForm::N13Click() { Image1Click(); }
void TMainForm::N14Click() { Image4Click(); }
// Sizing over a list opens no window: the list is named, sized and handed
// over as a workbook, the hub staying as it is.
void TMainForm::N45Click()
{
    const QString path = ui::FileDialogs::getOpenFileName(this, QStringLiteral("Список|*.csv"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    TExcelApplication connection;
    ui::ReportAction::runWorkbook(connection, [&path] {
        const selection::ListFile file = selection::readListFile(path);
        if (!file.error.isEmpty())
            throw std::runtime_error(QString(oneLineText(path) + QStringLiteral(": ") + file.error).toStdString());
        return selection::sizeListIntoReport(file.list, QDateTime::currentDateTime()).report;
    });
}
void TMainForm::N35Click() { openTaskWindow(taskWindow(OprList), TOprList::individualHeatPointCaption()); }
void TMainForm::N36Click() { openTaskWindow(taskWindow(OprList), TOprList::blockHeatPointCaption()); }
void TMainForm::N2Click() { openTaskWindow(taskWindow(OprList), TOprList::plateExchangerCaption()); }
void TMainForm::N44Click() { openTaskWindow(taskWindow(TexOb)); }
void TMainForm::N10Click() { openTaskWindow(taskWindow(Kontakt)); }
void TMainForm::N5Click() { openTaskWindow(taskWindow(InfoForm)); }
void TMainForm::N11Click() { ui::Messages::show(ui::AppInfo::versionMessage()); }
void TMainForm::N9Click() { close(); }

void TMainForm::closeEvent(QCloseEvent *event)
{
    // While a task window is open the hub is disabled and takes no input: a
    // close request from the window manager must not end the program and
    // lose what the user is typing there. The open window comes forward.
    if (!isEnabled()) {
        event->ignore();
        if (QWidget *open = app::visibleTaskWindow()) {
            open->raise();
            open->activateWindow();
        }
        return;
    }
    // The hub is the main window: closing it ends the program, nothing is saved.
    event->accept();
    QCoreApplication::quit();
}

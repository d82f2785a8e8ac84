// The floor of the start benchmark: a plain Qt program that shows what the
// hub shows at its first paint and nothing else — the same 953 x 425 client
// area under a menu bar with the five entries, a status bar with four panels,
// the twelve JPEG pictures scaled into their boxes by the same rules, the
// fourteen red labels — written the ordinary way with QMainWindow and QLabel.
// Whatever the program spends beyond this is its own.
//
//   bench_floor            shows the window until it is closed
//   bench_floor START_NS   (from bench_start) prints the times and peak memory
//                          of its first paint, see first_paint.h, and exits

#include "first_paint.h"

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>

#include <cstdio>
#include <cstdlib>

namespace {

enum class Scaling { Fit, Shrink, Fill };

struct Picture {
    const char *resource;
    int left, top, width, height;
    Scaling scaling;
};

// As the hub places them, back to front.
const Picture kPictures[] = {
    {":/pictures/image12.jpg", 0, 224, 257, 185, Scaling::Fill},
    {":/pictures/image1.jpg", 168, 72, 81, 193, Scaling::Shrink},
    {":/pictures/image2.jpg", 0, 0, 97, 97, Scaling::Shrink},
    {":/pictures/image3.jpg", 464, 280, 105, 113, Scaling::Fit},
    {":/pictures/image4.jpg", 256, 104, 89, 201, Scaling::Shrink},
    {":/pictures/image5.jpg", 88, 32, 73, 177, Scaling::Shrink},
    {":/pictures/image6.jpg", 352, 152, 105, 201, Scaling::Fit},
    {":/pictures/image7.jpg", 584, -8, 137, 89, Scaling::Fit},
    {":/pictures/image8.jpg", 464, 184, 105, 89, Scaling::Fit},
    {":/pictures/image9.jpg", 672, 32, 89, 73, Scaling::Fit},
    {":/pictures/image10.jpg", 792, 72, 81, 113, Scaling::Fit},
    {":/pictures/image11.jpg", 576, 224, 105, 105, Scaling::Fit},
};

struct Label {
    const char16_t *text;
    int left, top;
};

const Label kLabels[] = {
    {u"Регулятор температуры", 88, 0},
    {u"Регулирующий гидроэлеватор", 168, 32},
    {u"Запорнорегулирующий клапан", 256, 72},
    {u"Клапан смесительный трехходовой", 352, 112},
    {u"Пластинчатый теплообменник", 464, 152},
    {u"Шаровый кран", 688, 0},
    {u"БТП", 264, 336},
    {u"Фильтр сетчатый магнитный", 584, 192},
    {u"Фильтр грязеотделитель", 688, 232},
    {u"Регулятор", 816, 72},
    {u"Шкаф пускозащитной аппаратуры", 568, 336},
    {u"перепада", 832, 96},
    {u"давления", 848, 128},
    {u"Клапан обратный", 760, 40},
};

QPixmap scaledInto(const QPixmap &source, QSize box, Scaling scaling)
{
    switch (scaling) {
    case Scaling::Fill:
        return source.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    case Scaling::Shrink:
        if (source.width() <= box.width() && source.height() <= box.height())
            return source;
        [[fallthrough]];
    case Scaling::Fit:
        return source.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return source;
}

void addMenus(QMenuBar *bar)
{
    bar->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    QMenu *selection = bar->addMenu(QStringLiteral("Подбор оборудования"));
    selection->addAction(QStringLiteral("Регулирующие гидроэлеваторы  (ЭВ)"));
    selection->addAction(QStringLiteral("Запорнорегулирующие клапана (ДМН)"));
    selection->addAction(QStringLiteral("Смесительные клапана (ЛВМ)"));
    selection->addAction(QStringLiteral("Регулятор перепада давления"));
    QMenu *questionnaires = bar->addMenu(QStringLiteral("Заполнение опросноых листов"));
    questionnaires->addAction(QStringLiteral("Индивидуальный тепловой пункт"));
    questionnaires->addAction(QStringLiteral("Блочный тепловой пункт"));
    questionnaires->addAction(QStringLiteral("Пластинчатый теплообменник"));
    bar->addAction(QStringLiteral("ТЭО"));
    QMenu *help = bar->addMenu(QStringLiteral("Помощь"));
    help->addAction(QStringLiteral("Информация о заводе"));
    help->addAction(QStringLiteral("Контакты"));
    help->addAction(QStringLiteral("Информация о программе"));
}

void addStatusPanels(QStatusBar *bar)
{
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    const QString texts[] = {
        QString(), // the clock starts with its first tick, a second later
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
        QStringLiteral("   Мы системно решаем вопросы экономного теплоснабжения и диспетчиризации на Ваших объектах."),
        QStringLiteral("Сайт Компании:  orvit.example"),
    };
    const int widths[] = {80, 80, 600, 50};
    for (int i = 0; i < 4; ++i) {
        auto *panel = new QLabel(texts[i]);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == 3)
            panel->setMinimumWidth(widths[i]);
        else
            panel->setFixedWidth(widths[i]);
        bar->addWidget(panel, i == 3 ? 1 : 0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool measured = argc == 2;
    const long long startNs = measured ? std::atoll(argv[1]) : firstpaint::nowNs();
    const double atMain = firstpaint::msSince(startNs);
    QApplication app(argc, argv);
    const double appReady = firstpaint::msSince(startNs);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Программа подбора оборудования произодства ОАО \"Завод Орвит\""));
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    window.setFont(font);

    auto *client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    window.setCentralWidget(client);

    for (const Picture &p : kPictures) {
        auto *picture = new QLabel(client);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(scaledInto(QPixmap(QString::fromLatin1(p.resource)), QSize(p.width, p.height), p.scaling));
        picture->setGeometry(p.left, p.top, p.width, p.height);
    }

    QFont labelFont = font;
    labelFont.setPixelSize(19);
    labelFont.setBold(true);
    labelFont.setItalic(true);
    QPalette red = white;
    red.setColor(QPalette::WindowText, Qt::red);
    for (const Label &l : kLabels) {
        auto *label = new QLabel(QString::fromUtf16(l.text), client);
        label->setFont(labelFont);
        label->setPalette(red);
        label->move(l.left, l.top);
        label->adjustSize();
    }

    addMenus(window.menuBar());
    addStatusPanels(window.statusBar());
    // The client area (status bar included) is 953 x 425; the menu bar sits above it.
    window.setFixedSize(953, 425 + window.menuBar()->sizeHint().height());
    if (const QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    const double created = firstpaint::msSince(startNs);

    if (!measured) {
        window.show();
        return QApplication::exec();
    }

    double painted = -1;
    long paintedKb = 0;
    firstpaint::Watch watch(&window, [&] {
        painted = firstpaint::msSince(startNs);
        paintedKb = firstpaint::peakKb();
        QApplication::quit();
    });
    app.installEventFilter(&watch);
    window.show();
    const int code = QApplication::exec();
    app.removeEventFilter(&watch);
    if (code != 0 || painted < 0)
        return 1;
    // Nothing follows the first paint here: "ready" is the first paint.
    std::printf("%.3f %.3f %.3f %.3f %ld %.3f %ld\n", atMain, appReady, created, painted, paintedKb, painted,
                paintedKb);
    return 0;
}

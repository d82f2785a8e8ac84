#pragma once
#include "app/layer.h"
// The hub: the maker's products as captioned pictures, the menu that opens
// every task window, and a status bar with the clock, the date, the slogan
// and the maker's web site.

#include <QMainWindow>

class QLabel;
class QMenu;
class QAction;
class QTimer;
class PictureBox;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);

    // Opening protocol of every task window: disable the hub, set the
    // caption where one is given, show the window without making it modal.
    void openTaskWindow(QWidget *window, const QString &caption = QString());

    void Image5Click();
    void Image1Click();
    void Image4Click();
    void Image10Click();
    void N12Click();
    void N13Click();
    void N14Click();
    void N27Click();
    void N45Click();
    void N35Click();
    void N36Click();
    void N2Click();
    void N44Click();
    void N5Click();
    void N10Click();
    void N11Click();
    void N9Click();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void createPictures(QWidget *client);
    void createLabels(QWidget *client);
    void createMenu();
    void createStatusBar();

    QTimer *m_timer = nullptr;
    QLabel *m_panels[4] = {};
};

/*
 * Holds the process-wide window pointers and creates the windows in one of two ways. One is all at
 * once, task windows before the hub. The other is staged: createHub makes the hub, and an
 * application-wide event filter waits for the first paint inside it before it queues
 * createTaskWindows. Every creator skips windows that already exist, so createWindows,
 * ensureTaskWindows and the queued creation can overlap without making duplicates. destroyWindows
 * deletes every window and nulls its pointer.
 */
#include "app/windows.h"

#include "ui/task_window.h"

#include "app/info_form.h"
#include "app/kontakt_form.h"
#include "app/main_form.h"
#include "feasibility/tex_ob.h"
#include "questionnaires/opr_list.h"
#include "selection/select_rt_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

TMainForm *MainForm = nullptr;
TSelectRtForm *SelectRtForm = nullptr;
TTexOb *TexOb = nullptr;
TOprList *OprList = nullptr;
TKontakt *Kontakt = nullptr;
TInfoForm *InfoForm = nullptr;

namespace {
// Watches the hub's widgets for their first paint, then queues the creation
// of the task windows: queued, it runs once that paint has been flushed.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any widget whose top-level window is the hub counts, child widgets included.
        if (event->type() == QEvent::Paint && watched->isWidgetType() && MainForm
            && static_cast<QWidget *>(watched)->window() == MainForm) {
            // Removed before queuing, so later paints cannot queue the creation a second time.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, MainForm, &app::createTaskWindows);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void app::createWindows()
{
    app::createTaskWindows();
    if (!MainForm)
        MainForm = new TMainForm;
    ui::setHub(MainForm);
}

void app::createTaskWindows()
{
    if (!SelectRtForm)
        SelectRtForm = new TSelectRtForm;
    if (!TexOb)
        TexOb = new TTexOb;
    if (!OprList)
        OprList = new TOprList;
    if (!Kontakt)
        Kontakt = new TKontakt;
    if (!InfoForm)
        InfoForm = new TInfoForm;
}

void app::ensureTaskWindows()
{
    if (!SelectRtForm || !TexOb || !OprList || !Kontakt || !InfoForm)
        app::createTaskWindows();
}

void app::createHub()
{
    if (MainForm)
        return;
    MainForm = new TMainForm;
    ui::setHub(MainForm);
    // Owned by the hub: gone with it, and so is the queued creation.
    QCoreApplication::instance()->installEventFilter(new AfterFirstPaint(MainForm));
}

template <typename T>
static void destroy(T *&window)
{
    delete window;
    window = nullptr;
}

void app::destroyWindows()
{
    destroy(MainForm);
    destroy(InfoForm);
    destroy(Kontakt);
    destroy(OprList);
    destroy(TexOb);
    destroy(SelectRtForm);
}

QWidget *app::visibleTaskWindow()
{
    const QWidget *hub = MainForm;
    for (QWidget *window :
         {static_cast<QWidget *>(SelectRtForm), static_cast<QWidget *>(TexOb), static_cast<QWidget *>(OprList),
          static_cast<QWidget *>(Kontakt), static_cast<QWidget *>(InfoForm)}) {
        // Returns the first visible window in list order, skipping null pointers and the hub
        // itself.
        if (window && window != hub && window->isVisible())
            return window;
    }
    return nullptr;
}

#include "app/windows.h"

#include "app/info_form.h"
#include "app/kontakt_form.h"
#include "app/main_form.h"
#include "feasibility/tex_ob.h"
#include "questionnaires/opr_list.h"
#include "selection/select_rt_form.h"

TMainForm *MainForm = nullptr;
TSelectRtForm *SelectRtForm = nullptr;
TTexOb *TexOb = nullptr;
TOprList *OprList = nullptr;
TKontakt *Kontakt = nullptr;
TInfoForm *InfoForm = nullptr;

void createWindows()
{
    SelectRtForm = new TSelectRtForm;
    TexOb = new TTexOb;
    OprList = new TOprList;
    Kontakt = new TKontakt;
    InfoForm = new TInfoForm;
    MainForm = new TMainForm;
}

template <typename T>
static void destroy(T *&window)
{
    delete window;
    window = nullptr;
}

void destroyWindows()
{
    destroy(MainForm);
    destroy(InfoForm);
    destroy(Kontakt);
    destroy(OprList);
    destroy(TexOb);
    destroy(SelectRtForm);
}

QWidget *hubWidget() { return MainForm; }

void enableHub()
{
    if (MainForm)
        MainForm->setEnabled(true);
}

#pragma once
// Finds a window's control by its name; a missing control ends the test run
// at once, since every later step would only fail obscurely.

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T>
T *findControl(const QWidget *window, const QString &name)
{
    T *control = window->findChild<T *>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

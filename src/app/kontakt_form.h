#pragma once
#include "app/layer.h"
// The maker's contacts: two read-only panes that keep their place when the
// window is resized.

#include <QWidget>

class QPlainTextEdit;

class TKontakt : public QWidget {
    Q_OBJECT
public:
    explicit TKontakt(QWidget *parent = nullptr);
};

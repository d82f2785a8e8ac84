#pragma once
#include "app/layer.h"
// A short presentation of the maker: a picture of the office, the slogan and
// a read-only pane of prose.

#include <QWidget>

class TInfoForm : public QWidget {
    Q_OBJECT
public:
    explicit TInfoForm(QWidget *parent = nullptr);
};

#pragma once
// Replaces the program's message boxes, error reports and file dialogs for
// the lifetime of the object: texts are recorded, file names come from a queue
// (lists of names, for a dialog choosing several files, from another).

#include "ui/error_report.h"
#include "ui/file_dialogs.h"
#include "ui/messages.h"

#include <QStringList>

struct FileDialogRequest {
    ui::FileDialogs::Kind kind;
    QString filter;
    QString defaultSuffix;
};

class CapturedDialogs {
public:
    CapturedDialogs()
    {
        ui::Messages::setHandler([this](const QString &text, ui::Messages::Icon icon) {
            messages << text;
            messageIcons << icon;
        });
        ui::ErrorReport::setHandler([this](const QString &text) { errors << text; });
        ui::FileDialogs::setHandler([this](ui::FileDialogs::Kind kind, const QString &filter, const QString &suffix) {
            fileRequests.append({kind, filter, suffix});
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        });
        ui::FileDialogs::setSeveralHandler([this](const QString &filter, const QString &suffix) {
            fileRequests.append({ui::FileDialogs::Kind::OpenSeveral, filter, suffix});
            return fileListAnswers.isEmpty() ? QStringList() : fileListAnswers.takeFirst();
        });
    }
    ~CapturedDialogs()
    {
        ui::Messages::setHandler({});
        ui::ErrorReport::setHandler({});
        ui::FileDialogs::setHandler({});
        ui::FileDialogs::setSeveralHandler({});
    }
    CapturedDialogs(const CapturedDialogs &) = delete;
    CapturedDialogs &operator=(const CapturedDialogs &) = delete;

    void clear()
    {
        messages.clear();
        messageIcons.clear();
        errors.clear();
        fileRequests.clear();
        fileAnswers.clear();
        fileListAnswers.clear();
    }

    QStringList messages;                   // texts of message boxes, in order
    QList<ui::Messages::Icon> messageIcons; // their icons, in the same order
    QStringList errors;                     // texts of error reports, as shown
    QList<FileDialogRequest> fileRequests;
    QStringList fileAnswers;            // what the next dialogs answer ("" = cancel)
    QList<QStringList> fileListAnswers; // what the next dialogs for several files answer ({} = cancel)
};

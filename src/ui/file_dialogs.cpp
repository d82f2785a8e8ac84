#include "ui/file_dialogs.h"

#include "ui/messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace {
FileDialogs::Handler &handler()
{
    static FileDialogs::Handler h;
    return h;
}

// Qt's own file dialog reads a typed name with a double quote as a list of
// quoted names ("a" "b") and would hand back another file than the one typed.
// Such a name is taken only when it is the file picked in the list; otherwise
// the user is told and the dialog stays open.
class SingleFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (typed.contains(u'"') && !isThePickedFile(typed)) {
            Messages::show(QStringLiteral("Имя файла с кавычками (\") можно только выбрать в списке файлов, "
                                          "но не ввести."));
            return;
        }
        QFileDialog::accept();
    }

private:
    bool isThePickedFile(const QString &typed) const
    {
        const QStringList files = selectedFiles();
        return files.size() == 1 && QFileInfo(files.constFirst()).fileName() == typed;
    }
};

QString runDialog(FileDialogs::Kind kind, QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    if (handler())
        return handler()(kind, filter, defaultSuffix);
    SingleFileDialog dialog(parent);
    dialog.setNameFilter(FileDialogs::toQtFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    if (kind == FileDialogs::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

void FileDialogs::setHandler(Handler h) { handler() = std::move(h); }

QString FileDialogs::toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return entries.join(QStringLiteral(";;"));
}

QString FileDialogs::getOpenFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    return runDialog(Kind::Open, parent, filter, defaultSuffix);
}

QString FileDialogs::getSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    return runDialog(Kind::Save, parent, filter, defaultSuffix);
}

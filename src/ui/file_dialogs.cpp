#include "ui/file_dialogs.h"

#include "ui/messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

#include <optional>

namespace ui {

namespace {
FileDialogs::Handler &handler()
{
    static FileDialogs::Handler h;
    return h;
}

FileDialogs::SeveralHandler &severalHandler()
{
    static FileDialogs::SeveralHandler h;
    return h;
}

const QString quotedNameMessage = QStringLiteral("Имя файла с кавычками (\") можно только выбрать в списке файлов, "
                                                 "но не ввести.");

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
            Messages::show(quotedNameMessage);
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

// For several files Qt reads "a" "b" as the list of names a and b, and takes
// a text without quotes as one name. A typed text with quotes is taken when
// it is exactly what picking the files in the list writes, or when it is such
// a list naming just the files selected: Qt would ignore text between the
// quoted names and drop a name it cannot find. Otherwise the user is told and
// the dialog stays open.
class SeveralFilesDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (typed.contains(u'"') && !isWhatThePickWrites(typed)) {
            const std::optional<QStringList> named = quotedPaths(typed);
            const QStringList selected = selectedPaths();
            if (named) {
                for (const QString &path : *named) {
                    if (!selected.contains(path)) {
                        Messages::show(QStringLiteral("Файл «%1» не найден.").arg(QFileInfo(path).fileName()));
                        return;
                    }
                }
            }
            if (!named || named->size() != selected.size()) {
                Messages::show(quotedNameMessage
                               + QStringLiteral(" Несколько имен вводятся так: \"a.teo\" \"b.teo\"."));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QStringList selectedPaths() const
    {
        QStringList paths;
        for (const QString &file : selectedFiles())
            paths << QFileInfo(file).absoluteFilePath();
        paths.removeDuplicates();
        return paths;
    }

    bool isWhatThePickWrites(const QString &typed) const
    {
        QStringList names;
        for (const QString &file : selectedFiles())
            names << QFileInfo(file).fileName();
        if (names.size() == 1)
            return typed == names.constFirst();
        for (QString &name : names)
            name = u'"' + name + u'"';
        return names.size() > 1 && typed == names.join(u' ');
    }

    // The files a text of quoted names names, as Qt reads it; nullopt when
    // Qt would read more or less than those names.
    std::optional<QStringList> quotedPaths(const QString &typed) const
    {
        const QStringList parts = typed.split(u'"');
        if (parts.size() % 2 == 0) // an odd number of quotes
            return std::nullopt;
        QStringList paths;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i % 2 == 0) {
                if (!parts[i].trimmed().isEmpty())
                    return std::nullopt;
                continue;
            }
            QString name = parts[i];
            if (name.isEmpty())
                return std::nullopt;
            if (!defaultSuffix().isEmpty() && !QFileInfo(name).fileName().contains(u'.'))
                name += u'.' + defaultSuffix();
            paths << QFileInfo(directory(), name).absoluteFilePath();
        }
        paths.removeDuplicates();
        return paths;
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

QStringList FileDialogs::getOpenFileNames(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    if (severalHandler())
        return severalHandler()(filter, defaultSuffix);
    if (handler()) {
        const QString one = handler()(Kind::OpenSeveral, filter, defaultSuffix);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    SeveralFilesDialog dialog(parent);
    dialog.setNameFilter(FileDialogs::toQtFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void FileDialogs::setSeveralHandler(SeveralHandler h) { severalHandler() = std::move(h); }

QString FileDialogs::getSaveFileName(QWidget *parent, const QString &filter, const QString &defaultSuffix)
{
    return runDialog(Kind::Save, parent, filter, defaultSuffix);
}

} // namespace ui

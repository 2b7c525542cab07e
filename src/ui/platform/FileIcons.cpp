/*
 * Makes file dialogs tell a file's kind by its name, and runs such a dialog to get one chosen
 * file. NameFilesByTheirNames hangs one holder object under the dialog and points the file system
 * models it finds there at the holder's icon provider, which they then ask for icons and type
 * words.
 */
#include "ui/platform/FileIcons.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QWidget>

namespace {

class NameOnlyIcons : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        if (!info.isFile()) // folders and devices are known without reading anything
            return QFileIconProvider::icon(info);
        // MatchExtension keeps the lookup to the file name; the default mode may open the file and
        // read its contents.
        const QMimeType mime = m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        if (mime.isDefault())
            return QFileIconProvider::icon(File);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), QFileIconProvider::icon(File)));
    }
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        if (!mime.isDefault())
            return mime.comment();
        // Qt's own words for a file of an unknown kind, in Qt's translation.
        return info.suffix().isEmpty()
                   ? QCoreApplication::translate("QAbstractFileIconProvider", "File")
                   : QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(info.suffix());
    }

private:
    QMimeDatabase m_types;
};

// Created after the dialog's own models, so it outlives them among the dialog's children.
class IconsHolder : public QObject {
public:
    using QObject::QObject;
    // setIconProvider takes no ownership, so the provider must live as long as the models that
    // point at it.
    NameOnlyIcons icons;
};

} // namespace

namespace numivo {

void NameFilesByTheirNames(QWidget *dialog)
{
    const QString name = QStringLiteral("NameOnlyIcons");
    if (dialog->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *holder = new IconsHolder(dialog);
    holder->setObjectName(name);
    // The search goes through children at every depth, and only models that exist by now get the
    // provider.
    const QList<QFileSystemModel *> models = dialog->findChildren<QFileSystemModel *>();
    for (QFileSystemModel *model : models)
        model->setIconProvider(&holder->icons);
}

QString ChosenFileName(QFileDialog *dialog)
{
    QString name;
    if (dialog->exec() == QDialog::Accepted)
        name = dialog->selectedFiles().value(0);
    delete dialog;
    return name;
}

} // namespace numivo

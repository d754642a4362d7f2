// Qt's file dialog with the file list's details in Japanese. Its file model writes sizes and dates
// in the system's locale, so a proxy in front of it writes them in Japanese instead; the type
// names come from the MIME database in the default locale, Japanese while the dialog runs. The
// dialog keeps nothing between runs: Qt's user settings, where it keeps its history, go nowhere.
#include "platform/qt/qt_file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>

namespace {
const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

// The file model's columns as Japanese shows them.
class JapaneseFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kSizeColumn = 1, kDateColumn = 3;
        QVariant value = QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || value.toString().isEmpty())
            return value;
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn)
            return kJapanese.formattedDataSize(files->size(source));
        if (index.column() == kDateColumn)
            return kJapanese.toString(files->lastModified(source), QLocale::ShortFormat);
        return value;
    }
};

// The default locale for as long as it lives.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_previous;
};

void KeepNoUserSettings()
{
    // The dialog reads and writes its history, last folder and column widths in Qt's user
    // settings (QtProject.conf). Under /dev/null, which is no folder, no settings file can be
    // found, made or locked: nothing is read and nothing is written into the user's home.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}
}  // namespace

QString AskOpenFileName(QWidget* parent)
{
    KeepNoUserSettings();
    const DefaultLocale japanese(kJapanese);
    QFileDialog dialog(parent);  // titled by its mode: "Open", in Japanese
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLocale(kJapanese);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setProxyModel(new JapaneseFileDetails(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

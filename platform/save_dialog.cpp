// The replaceable save dialog and the whole-or-nothing file write.

#include "platform/save_dialog.h"

#include "platform/window_language.h"

#include <QFileDialog>
#include <QSaveFile>
#include <QString>

#include <utility>

namespace norvane {
namespace {

SaveFileAsker& CurrentAsker()
{
    static SaveFileAsker asker;
    return asker;
}

}  // namespace

SaveFileAsker SetSaveFileAsker(SaveFileAsker asker)
{
    return std::exchange(CurrentAsker(), std::move(asker));
}

std::string AskSaveFileName(QWidget* owner, const std::string& title, const std::string& start,
                            const std::string& filter)
{
    const std::string shownTitle = WindowTextUtf8(title);
    const std::string shownFilter = WindowTextUtf8(filter);
    if (CurrentAsker()) return CurrentAsker()(owner, shownTitle, start, shownFilter);
    return QFileDialog::getSaveFileName(owner, QString::fromStdString(shownTitle),
                                        QString::fromStdString(start), QString::fromStdString(shownFilter))
        .toStdString();
}

std::string SaveFileWhole(const std::string& path, const std::string& bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        return file.errorString().toStdString();
    }
    return {};
}

}  // namespace norvane

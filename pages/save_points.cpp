// The pages' "Save as GPX…": the standard dialog, the GPX writer, the remembered folder.

#include "pages/save_points.h"

#include "calc/export_points.h"
#include "exchange/gpx_writer.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/win_app.h"

#include <QDir>
#include <QFileInfo>

#include <ctime>

namespace norvane {

namespace {

constexpr const char* Section = "Export";
constexpr const char* LastFolderEntry = "LastFolder";

}  // namespace

void SavePointsAsGpx(QWidget* owner, std::vector<ExchangePoint> points, const std::string& suggestedName)
{
    if (points.empty()) return;
    CWinApp* app = AfxGetApp();
    std::string folder = app != nullptr ? app->GetProfileString(Section, LastFolderEntry, "") : "";
    if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir()) {
        folder = QDir::homePath().toStdString();
    }
    const std::string start =
        QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(suggestedName)).toStdString();
    std::string path = AskSaveFileName(owner, QT_TRANSLATE_NOOP("Norvane", "Save as GPX"), start,
                                       QT_TRANSLATE_NOOP("Norvane", "GPX files (*.gpx);;All files (*)"));
    if (path.empty()) return;
    const QFileInfo chosen(QString::fromStdString(path));
    if (chosen.suffix().isEmpty()) path += ".gpx";
    if (app != nullptr)
        app->WriteProfileString(Section, LastFolderEntry, chosen.absolutePath().toStdString());

    NameUnnamedPoints(points);
    const std::string error = SaveFileWhole(path, GpxDocument(points, std::time(nullptr)));
    if (!error.empty()) ShowMessageBox("Cannot save " + path + ": " + error);
}

}  // namespace norvane

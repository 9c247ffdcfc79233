// The pages' "Save as GPX…": the standard dialog, the GPX writer, the remembered folder.

#include "pages/save_points.h"

#include "calc/export_points.h"
#include "exchange/gpx_writer.h"
#include "pages/calc_texts.h"
#include "platform/message_box.h"
#include "platform/save_dialog.h"
#include "platform/win_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace norvane {

namespace {

constexpr const char* Section = "Export";
constexpr const char* LastFolderEntry = "LastFolder";

// Building and writing a large document takes longer than the window may wait (100,000 points
// are 16 MB), so it is done on a thread of its own; the saves run one after another, in the
// order asked, and a failure is told on the window's thread.
class PointSaver {
public:
    static PointSaver& Instance()
    {
        static PointSaver saver;
        return saver;
    }

    void Add(std::vector<ExchangePoint> points, std::string path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{std::move(points), std::move(path)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_all();
    }

    void WaitUntilIdle()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    ~PointSaver()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            wake_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    struct Job {
        std::vector<ExchangePoint> points;
        std::string path;
    };

    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, nothing left to write
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            NameUnnamedPoints(job.points);
            const std::string error = SaveFileWhole(job.path, GpxDocument(job.points, std::time(nullptr)));
            if (!error.empty())
                Tell(FormatMessage(MessageId::CannotSave,
                                   {VerbatimMessage(job.path), VerbatimMessage(error)}));
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    // Said on the window's thread, in its language.
    static void Tell(Message message)
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) return;
        QMetaObject::invokeMethod(
            app, [message = std::move(message)] { ShowMessageBox(ShownText(message)); },
            Qt::QueuedConnection);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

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

    PointSaver::Instance().Add(std::move(points), std::move(path));
}

void FinishPointSaves()
{
    PointSaver::Instance().WaitUntilIdle();
    // A failure told from the saving thread waits in the event queue: tell it now.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
    }
}

}  // namespace norvane

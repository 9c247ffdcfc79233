// The replaceable opener of addresses, by default the desktop's.

#include "platform/url_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <utility>

namespace norvane {
namespace {

UrlOpener& CurrentOpener()
{
    static UrlOpener opener;
    return opener;
}

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}

bool OpenUrl(const std::string& url)
{
    if (CurrentOpener()) return CurrentOpener()(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace norvane

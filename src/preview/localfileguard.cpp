#include "preview/localfileguard.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

const QByteArray LocalFileGuard::FrameScheme = QByteArrayLiteral("zentrel-kehys");

namespace {

// A scheme must be known before the application object exists, so it is made known while
// the program loads. Local: only local pages may show it (a page from the net cannot probe
// the user's files through it), and what it shows may show local files.
[[maybe_unused]] const bool frameSchemeKnown = [] {
    QWebEngineUrlScheme scheme(LocalFileGuard::FrameScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
}();

const QStringList PageEndings = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml"),
                                 QStringLiteral("xhtml"), QStringLiteral("xht"), QStringLiteral("asp")};
const QStringList PictureEndings = {QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("webp"),
                                    QStringLiteral("ico")};

QString ending(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? path.mid(dot + 1).toLower() : QString();
}

// A frame would hand its document to the page's scripts: a local frame may show a page or
// a picture only, never any other file or a folder.
bool showsInFrame(const QString &path)
{
    const QString e = ending(path);
    return !e.isEmpty() && (PageEndings.contains(e) || PictureEndings.contains(e));
}

bool isLocal(const QUrl &url)
{
    return url.isLocalFile() || LocalFileGuard::isFrameUrl(url);
}

bool isFromTheNet(const QUrl &initiator)
{
    const QString scheme = initiator.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("ftp");
}

// Serves the local files shown in frames and what those frames load in turn; the guard has
// already refused every other kind of request.
class FrameServer : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString path = LocalFileGuard::fileUrl(job->requestUrl()).toLocalFile();
        // Not a named pipe or a device: reading one would never end.
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *file = new QFile(path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // Pages as pages whatever their ending; the rest as their ending or content says.
        const QByteArray type = PageEndings.contains(ending(path))
            ? QByteArrayLiteral("text/html")
            : QMimeDatabase().mimeTypeForFile(path).name().toLatin1();
        job->reply(type, file);
    }
};

} // namespace

void LocalFileGuard::install(QWebEnginePage *page)
{
    page->setUrlRequestInterceptor(new LocalFileGuard(page));
    QWebEngineProfile *profile = page->profile();
    if (!profile->urlSchemeHandler(FrameScheme))
        profile->installUrlSchemeHandler(FrameScheme, new FrameServer(profile));
}

QUrl LocalFileGuard::frameUrl(const QString &path)
{
    // A host of its own for every file: a frame is a foreign origin even to another frame
    // of the same page, and to what it frames in turn.
    QUrl url;
    url.setScheme(QString::fromLatin1(FrameScheme));
    url.setHost(QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32)));
    url.setPath(path);
    return url;
}

bool LocalFileGuard::isFrameUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(FrameScheme);
}

QUrl LocalFileGuard::fileUrl(const QUrl &url)
{
    if (!isFrameUrl(url))
        return url;
    QUrl file = QUrl::fromLocalFile(url.path());
    file.setFragment(url.fragment());
    return file;
}

void LocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (!isLocal(url))
        return;
    const QString path = fileUrl(url).toLocalFile();
    switch (info.resourceType()) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        // A link out of a frame to the whole window: the page is shown as itself again.
        if (isFrameUrl(url))
            info.redirect(fileUrl(url));
        return;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
        // A page from the net frames no local file.
        if (showsInFrame(path) && !isFromTheNet(info.initiator())) {
            // Also what a frame frames or links into another frame gets an origin of its own.
            const QUrl own = frameUrl(path);
            if (!isFrameUrl(url) || url.host() != own.host()) {
                QUrl to = own;
                to.setFragment(url.fragment());
                to.setQuery(url.query());
                info.redirect(to);
            }
            return;
        }
        break;
    default:
        break;
    }
    info.block(true);
}

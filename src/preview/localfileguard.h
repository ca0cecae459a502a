#pragma once
// Keeps a previewed page's scripts away from the user's other local files. Pages are often
// written by others; their own local images, stylesheets, scripts, frames and links load as
// before, but XMLHttpRequest, fetch and anything else that is not part of showing the page
// are refused for local files.
//
// Frames need more: every local page counts as one origin, so a script could put any local
// page into a frame and read its text. A local page or picture shown in a frame is therefore
// served under an address of its own (FrameScheme, one host per file), which makes it a
// foreign origin to every other document while it shows and works as before. The main page
// itself always stays a plain local file.
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

class QWebEnginePage;

class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static const QByteArray FrameScheme;

    // Guards page's requests and serves its local frames.
    static void install(QWebEnginePage *page);

    // The address a local file is shown at in a frame, and back.
    static QUrl frameUrl(const QString &path);
    static bool isFrameUrl(const QUrl &url);
    // url itself when it is no frame address.
    static QUrl fileUrl(const QUrl &url);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

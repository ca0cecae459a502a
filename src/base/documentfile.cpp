#include "base/documentfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The text's lines, each followed by CR LF; a final line break adds no empty line.
QString withCrlfLines(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    const QChar *run = p;
    for (; p < end; ++p) {
        ushort u = p->unicode();
        if (u == '\r' || u == '\n' || u == 0x2029) {
            out.append(run, p - run);
            out += QLatin1String("\r\n");
            if (u == '\r' && p + 1 < end && p[1] == QLatin1Char('\n'))
                ++p;
            run = p + 1;
        }
    }
    if (run < end) {
        out.append(run, end - run);
        out += QLatin1String("\r\n");
    }
    return out;
}

} // namespace

QString DocumentFile::decode(const QByteArray &bytes, Encoding *encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = Encoding::Utf8Bom;
        // Exactly one mark is taken away; a second one is text.
        QStringDecoder dec(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return dec.decode(QByteArrayView(bytes).sliced(3));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        *encoding = Encoding::Utf8;
        return text;
    }
    *encoding = Encoding::Windows1252;
    QStringDecoder cp("windows-1252", QStringDecoder::Flag::Stateless);
    return cp.decode(bytes);
}

DocumentFile::Loaded DocumentFile::load(const QString &path)
{
    Loaded result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.error = f.errorString();
        return result;
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        result.error = f.errorString();
        return result;
    }
    result.text = decode(bytes, &result.encoding);
    result.ok = true;
    return result;
}

QByteArray DocumentFile::encode(const QString &text, Encoding encoding, bool *ok)
{
    QString lines = withCrlfLines(text);
    *ok = true;
    if (encoding == Encoding::Windows1252) {
        QStringEncoder enc("windows-1252", QStringEncoder::Flag::Stateless);
        QByteArray bytes = enc(lines);
        *ok = !enc.hasError();
        return bytes;
    }
    QByteArray bytes = lines.toUtf8();
    if (encoding == Encoding::Utf8Bom)
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

bool DocumentFile::canEncode(const QString &text, Encoding encoding)
{
    if (encoding != Encoding::Windows1252)
        return true;
    QStringEncoder enc("windows-1252", QStringEncoder::Flag::Stateless);
    QByteArray bytes = enc(text);
    return !enc.hasError();
}

DocumentFile::SaveResult DocumentFile::save(const QString &path, const QString &text,
                                            Encoding encoding, QString *error)
{
    bool ok = false;
    QByteArray bytes = encode(text, encoding, &ok);
    if (!ok)
        return SaveResult::CannotEncode;

    // Keep a symbolic link pointing at its target: write the target.
    QString target = path;
    QFileInfo fi(path);
    if (fi.isSymLink())
        target = fi.symLinkTarget();
    QFile::Permissions mode;
    bool existed = QFileInfo::exists(target);
    if (existed)
        mode = QFileInfo(target).permissions();

    QSaveFile f(target);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return SaveResult::CannotCreate;
    }
    qint64 written = f.write(bytes);
    if (written != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return SaveResult::WriteFailed;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return SaveResult::WriteFailed;
    }
    if (existed)
        QFile::setPermissions(target, mode);
    return SaveResult::Ok;
}

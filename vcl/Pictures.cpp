/*
 * Hands out light handles to JPEG pictures, with one shared state per path kept in a table for the
 * whole run. Opening only checks that the file exists; the bytes are read at the first call that
 * needs them, and rows are decoded as calls to pixels ask for them. A failure in pixels is stored
 * and thrown again on later calls.
 */
#include "Pictures.h"

#include <QByteArray>

#include <optional>

#include "Jpeg.h"
#include "Resources.h"

namespace vcl {

namespace {

EJpegError cannotOpen(const QString &path)
{
    return EJpegError("cannot open picture " + path.toStdString());
}

std::string named(const QString &path, const std::string &what)
{
    return path.toStdString() + ": " + what;
}

}  // namespace

struct Picture::Shared {
    QString path;
    std::optional<QByteArray> data;  // where the file lies in the program, or read from disk
    std::optional<QSize> size;
    std::unique_ptr<JpegDecoder> decoder;  // while rows are still to come
    QImage pixels;                         // the decoder's, kept when it is done
    std::optional<std::string> error;      // why decoding failed, once it has

    // The file, read when first needed.
    const QByteArray &bytes()
    {
        if (!data)
            data = readWhole(path);
        // A failed read leaves data unset, which size and pixels use to tell this error, already
        // naming the path, from a decoding one.
        if (!data)
            throw cannotOpen(path);
        return *data;
    }
};

QHash<QString, std::shared_ptr<Picture::Shared>> &Picture::opened()
{
    static QHash<QString, std::shared_ptr<Shared>> pictures;
    return pictures;
}

Picture Picture::open(const QString &path)
{
    Picture picture;
    // The key is the path as written, so two spellings of one file get separate entries.
    if (const auto found = opened().constFind(path); found != opened().constEnd()) {
        picture.m_shared = *found;
        return picture;
    }
    // Checked before the insert, so a missing file leaves no entry behind.
    if (!isFile(path))
        throw cannotOpen(path);
    auto shared = std::make_shared<Shared>();
    shared->path = path;
    opened().insert(path, shared);
    picture.m_shared = std::move(shared);
    return picture;
}

Picture Picture::builtIn(const QString &name)
{
    return open(QStringLiteral(":/assets/") + name);
}

QString Picture::path() const
{
    return m_shared ? m_shared->path : QString();
}

QSize Picture::size() const
{
    if (!m_shared)
        return {};
    Shared &shared = *m_shared;
    if (!shared.size) {
        try {
            shared.size = shared.pixels.isNull() ? jpegSize(shared.bytes()) : shared.pixels.size();
        } catch (const EJpegError &error) {
            if (!shared.data)
                throw;  // cannot be opened: said so already
            throw EJpegError(named(shared.path, error.what()));
        }
    }
    return *shared.size;
}

const QImage &Picture::pixels(int rows) const
{
    static const QImage none;
    if (!m_shared)
        return none;
    Shared &shared = *m_shared;
    const bool unstarted = shared.pixels.isNull();
    if ((unstarted || shared.decoder) && !shared.error) {
        try {
            if (unstarted) {
                shared.decoder = std::make_unique<JpegDecoder>(shared.bytes());
                // This copy shares its memory with the decoder's image, and the decoder writes
                // through row pointers taken beforehand, so rows decoded later show up here too.
                shared.pixels = shared.decoder->image();
            }
            shared.decoder->decodeTo(rows);
            if (shared.decoder->finished())
                shared.decoder.reset();
        } catch (const EJpegError &error) {
            shared.error = shared.data ? named(shared.path, error.what()) : std::string(error.what());
            // The failed decoder and its partly filled image are both dropped; the stored error
            // keeps later calls from starting over.
            shared.decoder.reset();
            shared.pixels = QImage();
        }
    }
    if (shared.error)
        throw EJpegError(*shared.error);
    return shared.pixels;
}

}  // namespace vcl

#include "Pictures.h"

#include <QDirIterator>
#include <QHash>
#include <QResource>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "Jpeg.h"
#include "Resources.h"

namespace vcl {
namespace {

// A picture is either being decoded (null image) or done. A failed one is
// forgotten, so that whoever asks next reads it again and hears why.
struct Store {
    std::mutex mutex;
    std::condition_variable settled;
    QHash<QString, QImage> pictures;
};

Store &store()
{
    static Store instance;
    return instance;
}

QImage readAndDecode(const QString &path)
{
    const auto data = readWhole(path);
    if (!data)
        throw EJpegError("cannot open picture " + path.toStdString());
    try {
        return decodeJpeg(*data);
    } catch (const EJpegError &error) {
        throw EJpegError(path.toStdString() + ": " + error.what());
    }
}

// Whether the caller has taken `path` over to decode it; false if it is
// done or taken by another.
bool claim(Store &store, const QString &path)
{
    const std::lock_guard lock(store.mutex);
    if (store.pictures.contains(path))
        return false;
    store.pictures.insert(path, QImage());
    return true;
}

// Decodes a claimed picture and settles it, decoded or forgotten.
QImage decodeClaimed(Store &store, const QString &path)
{
    QImage image;
    try {
        image = readAndDecode(path);
    } catch (...) {
        {
            const std::lock_guard lock(store.mutex);
            store.pictures.remove(path);
        }
        store.settled.notify_all();
        throw;
    }
    {
        const std::lock_guard lock(store.mutex);
        store.pictures.insert(path, image);
    }
    store.settled.notify_all();
    return image;
}

}  // namespace

QImage loadJpeg(const QString &path)
{
    Store &pictures = store();
    {
        std::unique_lock lock(pictures.mutex);
        for (auto found = pictures.pictures.constFind(path); found != pictures.pictures.constEnd(); found = pictures.pictures.constFind(path)) {
            if (!found->isNull())
                return *found;
            pictures.settled.wait(lock);
        }
        pictures.pictures.insert(path, QImage());
    }
    return decodeClaimed(pictures, path);
}

PictureDecoder::PictureDecoder(QStringList paths)
{
    const auto size = [](const QString &path) { return QResource(path).size(); };
    std::stable_sort(paths.begin(), paths.end(), [&](const QString &a, const QString &b) { return size(a) > size(b); });
    m_worker = std::thread([this, paths = std::move(paths)] {
        Store &pictures = store();
        for (const QString &path : paths) {
            if (m_stopping)
                return;
            if (!claim(pictures, path))
                continue;
            try {
                decodeClaimed(pictures, path);
            } catch (...) {
                // Found again, and told, by the window that names the picture.
            }
        }
    });
}

PictureDecoder::~PictureDecoder()
{
    m_stopping = true;
    m_worker.join();
}

QStringList PictureDecoder::builtIn()
{
    QStringList paths;
    // Matched by hand: a name filter would compile a regular expression.
    for (QDirIterator it(QStringLiteral(":/assets"), QDir::Files); it.hasNext();)
        if (const QString path = it.next(); path.endsWith(QLatin1String(".jpg")))
            paths << path;
    return paths;
}

}  // namespace vcl

/*
 * Reads resources and disk files whole, and tests for a resource by looking up its name in its
 * folder's list of entries.
 */
#include "Resources.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace vcl {

std::optional<QByteArray> readWhole(const QString &path)
{
    if (const QResource resource(path); resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    // Disk files and compressed resources come here; their bytes are a copy, unpacked where
    // needed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

namespace {

// A folder of resources, whose entries are listed from the names alone.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

}  // namespace

bool isFile(const QString &path)
{
    if (path.startsWith(QLatin1String(":/"))) {
        // ":/a/b.txt" is split into the folder ":/a" and the name "b.txt".
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        return ResourceFolder(path.left(slash)).children().contains(path.mid(slash + 1));
    }
    return QFileInfo(path).isFile();
}

}  // namespace vcl

#include "Resources.h"

#include <QFile>
#include <QResource>

namespace vcl {

std::optional<QByteArray> readWhole(const QString &path)
{
    if (const QResource resource(path); resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace vcl

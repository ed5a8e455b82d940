// Files the program reads whole: its built-in resources, or files on disk.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vcl {

// The bytes at a resource or file path; nothing if it cannot be read.
// A resource stored uncompressed is handed out where it lies in the
// program, without a copy.
std::optional<QByteArray> readWhole(const QString &path);

// Whether there is a file at a resource or file path, found without reading
// any of it: the built-in files lie side by side in the program, and even
// reading one's length brings its neighbours into memory.
bool isFile(const QString &path);

}  // namespace vcl

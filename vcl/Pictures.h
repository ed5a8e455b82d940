// The pictures of the windows: each one's header is read when its size is
// first needed (a self-sizing picture's, when its window is built), its
// pixels are decoded from the top down as far as it has been drawn, each
// row once per run, and shared by every control that shows it.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <climits>
#include <memory>

namespace vcl {

class Picture {
public:
    Picture() = default;  // no picture

    // The JPEG at a resource or file path, nothing of it read yet. Opening
    // the same path again gives the same picture. A path with no file
    // throws EJpegError naming it, and so does a file that cannot be read
    // when its size or pixels are first needed.
    static Picture open(const QString &path);
    // The picture built into the program that a definition names by its
    // file name ("emblem.jpg"), opened; throws as `open` does where no
    // picture of that name is built in.
    static Picture builtIn(const QString &name);

    bool isNull() const { return !m_shared; }
    QString path() const;

    // The size its header gives; a damaged header throws EJpegError naming
    // the picture.
    QSize size() const;

    // The pixels, with at least the first `rows` rows decoded (all of them
    // unless told); the rows below may still be blank. Damaged data throws
    // EJpegError naming the picture, on the call that reaches it and on
    // every later one.
    const QImage &pixels(int rows = INT_MAX) const;

private:
    struct Shared;
    // Every picture opened in this run, by path. Windows open and draw them
    // on the one user-interface thread only.
    static QHash<QString, std::shared_ptr<Shared>> &opened();

    std::shared_ptr<Shared> m_shared;
};

}  // namespace vcl

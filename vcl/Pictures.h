// The pictures of the windows: each decoded once per run, by whoever needs
// it first, the window being built or the worker that decodes ahead.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

namespace vcl {

// The JPEG at a resource or file path. The first call decodes it, or waits
// for the worker already decoding it; later calls share its pixels.
// Unreadable or damaged pictures throw EJpegError, every time.
QImage loadJpeg(const QString &path);

// Decodes pictures on a worker thread, largest first, while the windows
// are being built; the window that needs a picture the worker has not
// reached decodes it itself. Destroying it waits for the worker.
class PictureDecoder {
public:
    explicit PictureDecoder(QStringList paths);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder &) = delete;
    PictureDecoder &operator=(const PictureDecoder &) = delete;

    // Every JPEG picture built into the program.
    static QStringList builtIn();

private:
    std::atomic<bool> m_stopping = false;
    std::thread m_worker;
};

}  // namespace vcl

#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

#include "Memo.h"
#include "vcl/AccessibleControl.h"
#include "vcl/Form.h"
#include "vcl/Jpeg.h"

namespace vcl {

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const vcl::Picture &picture)
{
    m_picture = picture;
    m_broken = false;
    if (m_autoSize)
        resize(m_picture.size());
    update();
}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

// The picture's rows down to the last one that the painted part shows: a
// tall picture is decoded as far as it has been on the screen.
int TImage::rowsShown(const QRect &painted) const
{
    const int bottom = painted.bottom() + 1;
    if (!m_stretch)
        return bottom;
    if (height() <= 0)
        return 0;
    // Drawn without smoothing, each row of the control shows the nearest row
    // of the picture: one more row covers the rounding. The height comes
    // from the decoding just started, which reads the header once for both.
    const int pictureHeight = m_picture.pixels(0).height();
    return int((qint64(bottom) * pictureHeight + height() - 1) / height()) + 1;
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (m_broken || m_picture.isNull())
        return;
    const QImage *pixels = nullptr;
    try {
        pixels = &m_picture.pixels(rowsShown(event->rect()));
    } catch (const EJpegError &error) {
        m_broken = true;
        // A box cannot open inside a paint: it opens once this one is over.
        QMetaObject::invokeMethod(
            this, [error] { handleException(error); }, Qt::QueuedConnection);
        return;
    }
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), *pixels);
    else
        painter.drawImage(0, 0, *pixels);
}

namespace {

// Named by what it shows.
class AccessibleImage : public AccessibleControl {
public:
    explicit AccessibleImage(TImage *image) : AccessibleControl(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TImage *>(widget())->Hint : AccessibleControl::text(t);
    }
};

// The label the entry names as the picture's caption, once every control
// exists; a caption no text can refer to is refused.
void captionByNamedLabel(const ControlBuild &build, TImage &image)
{
    if (!build.bindNamed(u"CaptionLabel", QStringLiteral("label"), image.CaptionLabel))
        return;
    build.whenWhole([&image](const BuiltWindow &built) {
        if (!textOfPictures(built.window()) || built.window().ClientAligned(&image))
            built.fail(&image, QStringLiteral("CaptionLabel on a picture no text refers to"));
    });
}

QWidget *makeImage(const ControlBuild &build, QWidget *parent)
{
    const Properties &properties = build.properties();
    auto *image = new TImage(parent);
    captionByNamedLabel(build, *image);
    image->SetStretch(properties.flag(u"Stretch"));
    image->SetAutoSize(properties.flag(u"AutoSize"));
    image->Hint = properties.text(u"Hint");
    try {
        // The name is checked; a self-sizing image reads the header here.
        image->SetPicture(Picture::builtIn(properties.text(u"Picture")));
    } catch (const EJpegError &error) {
        build.fail(QString::fromUtf8(error.what()));
    }
    const QString align = properties.text(u"Align", QStringLiteral("None"));
    if (align == QLatin1String("Client"))
        build.alignToClient(image);
    else if (align != QLatin1String("None"))
        build.fail(QStringLiteral("unknown Align %1").arg(align));
    build.place(image, align == QLatin1String("None") && !properties.flag(u"AutoSize"));
    return image;
}

}  // namespace

ControlKind imageKind()
{
    return {"TImage",
            {{"Picture", ValueType::Picture},
             {"Align", ValueType::Text},
             {"Stretch", ValueType::Flag},
             {"AutoSize", ValueType::Flag},
             {"Hint", ValueType::Text},
             {"CaptionLabel", ValueType::Control}},
            &TImage::staticMetaObject,
            makeImage,
            describedBy<AccessibleImage, TImage>};
}

}  // namespace vcl

#include "Button.h"

#include <QKeyEvent>
#include <QStylePainter>

#include "vcl/AccessibleControl.h"
#include "vcl/CaptionFit.h"
#include "vcl/Form.h"

namespace vcl {

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::runClick);
}

void TButton::runClick()
{
    if (ModalResult != mrNone)
        emit modalResultChosen(ModalResult);
    if (!OnClick)
        return;
    try {
        OnClick(this);
    } catch (const std::exception &error) {
        handleException(error);
    }
}

void TButton::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this)
        clearFocus();
    QPushButton::setVisible(visible);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        return;
    // The arrow keys walk the tab order, not the screen.
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

// The focused button is drawn as the default button.
void TButton::focusInEvent(QFocusEvent *event)
{
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event)
{
    setDefault(Default);
    QPushButton::focusOutEvent(event);
}

// As the toolkit draws a push button, but with the caption in a font that
// fits it on the face.
void TButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setFont(captionFont(option));
    painter.drawControl(QStyle::CE_PushButton, option);
}

// The face is what the focus rectangle encloses, less its dotted line. The
// caption stays centred and moves right as the button is pressed, so it
// fits when it leaves that shift free on both sides.
QFont TButton::captionFont(const QStyleOptionButton &option)
{
    const int shift = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    const int width = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this).width() - 2 - 2 * shift;
    if (m_fitted.caption != text() || m_fitted.font != font() || m_fitted.width != width)
        m_fitted = {text(), font(), width, captionFitFont(font(), text(), width)};
    return m_fitted.fitted;
}

bool pressDefaultButton(const QWidget &parent)
{
    for (TButton *button : parent.findChildren<TButton *>()) {
        if (button->Default && !button->isHidden()) {
            button->click();
            return true;
        }
    }
    return false;
}

namespace {

class AccessibleButton : public AccessibleControl {
public:
    explicit AccessibleButton(TButton *button) : AccessibleControl(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spokenName(button(), button()->text()) : AccessibleControl::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press is made after the client has had its answer: the bridge
    // answers once the action returns, and a press that opens a modal box
    // would keep a screen reader waiting until the box is closed. Refused,
    // when asked and when made, where the mouse and the keys cannot press:
    // a hidden button (an answered pair) or one in a disabled window.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !pressable(button()))
            return;
        TButton *pressed = button();
        QMetaObject::invokeMethod(
            pressed,
            [pressed] {
                if (pressable(pressed))
                    pressed->click();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }

    static bool pressable(const TButton *button) { return button->isVisible() && button->isEnabled() && !inDisabledWindow(button); }
};

QWidget *makeButton(const ControlBuild &build, QWidget *parent)
{
    const Properties &properties = build.properties();
    auto *button = new TButton(parent);
    button->setText(properties.text(u"Caption"));
    button->setFont(toQFont(build.font()));
    button->ModalResult = properties.integer(u"ModalResult");
    button->Default = properties.flag(u"Default");
    button->setDefault(button->Default);
    if (properties.contains(u"OnClick"))
        button->OnClick = build.handler(properties.text(u"OnClick"));
    build.place(button, true);
    QObject::connect(button, &TButton::modalResultChosen, &build.window(), &TForm::SetModalResult);
    return button;
}

}  // namespace

ControlKind buttonKind()
{
    return {"TButton",
            {{"Caption", ValueType::Text},
             {"Font", ValueType::Font},
             {"TabOrder", ValueType::Integer},
             {"OnClick", ValueType::Handler},
             {"ModalResult", ValueType::Integer},
             {"Default", ValueType::Flag}},
            &TButton::staticMetaObject,
            makeButton,
            describedBy<AccessibleButton, TButton>};
}

}  // namespace vcl

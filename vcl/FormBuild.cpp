// A window applying its definition to itself: its own settings, then its
// controls, each made and checked by the kind that its description names.
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>

#include <algorithm>
#include <set>

#include "Accessible.h"
#include "Form.h"
#include "Gauge.h"
#include "Jpeg.h"
#include "Pictures.h"

namespace vcl {
namespace {

const std::set<QString> windowKeys = {
    "Class",  "Name",        "Unit",         "Caption",     "Left",     "Top",        "Width",
    "Height", "ClientWidth", "ClientHeight", "BorderStyle", "Position", "AutoScroll", "VertScrollPosition",
    "Font",
};

// Properties every control may carry, then those of each kind.
const std::set<QString> commonKeys = {"Name", "Kind", "Left", "Top", "Width", "Height"};

const std::map<QString, std::set<QString>> kindKeys = {
    {"TButton", {"Caption", "Font", "TabOrder", "OnClick", "ModalResult", "Default"}},
    {"TLabel", {"Caption", "Font", "FocusControl"}},
    {"TImage", {"Picture", "Align", "Stretch", "AutoSize", "Hint"}},
    {"TMemo", {"Lines", "ReadOnly", "Font", "TabOrder"}},
    {"TBevel", {}},
    {"TPanel", {"BevelOuter", "BevelInner", "TabOrder", "Controls"}},
    {"TGauge", {"Progress", "Font"}},
};

TPanel::Bevel bevelNamed(const QString &name, bool *known)
{
    *known = true;
    if (name == QLatin1String("None"))
        return TPanel::Bevel::None;
    if (name == QLatin1String("Lowered"))
        return TPanel::Bevel::Lowered;
    if (name == QLatin1String("Raised"))
        return TPanel::Bevel::Raised;
    *known = false;
    return TPanel::Bevel::None;
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &line : value.toArray())
        strings << line.toString();
    return strings;
}

TFont fontOf(const FormDescription &definition, const DefinitionEntry &entry, const TFont &windowFont, const QString &owner)
{
    if (!entry.properties.contains(u"Font"))
        return windowFont;
    static const std::set<QString> fontKeys = {"Name", "Height"};
    const QJsonObject font = entry.properties.value(u"Font").toObject();
    definition.checkKeys(entry.line, font.keys(), {&fontKeys}, owner);
    return TFont{font.value("Name").toString(), font.value("Height").toInt()};
}

// What building the controls gives the window.
struct BuiltControls {
    std::map<QString, QWidget *> byName;
    std::vector<QWidget *> clientAligned;
    std::vector<QWidget *> tabOrder;
};

// Makes the controls of a definition on `content`, binding their handlers.
class ControlBuilder {
public:
    ControlBuilder(const FormDescription &definition, const TForm::HandlerTable &handlers, const TFont &windowFont)
        : m_definition(definition),
          m_handlers(handlers),
          m_windowFont(windowFont)
    {
    }

    BuiltControls build(QWidget *content)
    {
        createControls(m_definition.controls, content);
        for (const auto &[name, handler] : m_handlers)
            if (!m_usedHandlers.count(name))
                m_definition.fail(1, QStringLiteral("handler %1 is bound to no control").arg(name));
        for (const auto &[label, control] : m_focusControls) {
            const auto found = m_built.byName.find(control.second);
            if (found == m_built.byName.end())
                m_definition.fail(control.first, QStringLiteral("FocusControl names no control of the window"), label->objectName());
            label->FocusControl = found->second;
        }
        return std::move(m_built);
    }

private:
    void createControls(const std::vector<ControlDescription> &controls, QWidget *parent)
    {
        std::vector<std::pair<int, QWidget *>> tabbed;
        for (const ControlDescription &control : controls)
            createControl(control, parent, tabbed);
        bindTabOrder(std::move(tabbed));
    }

    void createControl(const ControlDescription &control, QWidget *parent, std::vector<std::pair<int, QWidget *>> &tabbed)
    {
        const QString name = control.name();
        const QString kind = control.kind();
        const Properties &properties = control.properties;
        const auto keys = kindKeys.find(kind);
        if (name.isEmpty())
            fail(control, QStringLiteral("a control without a Name"));
        if (keys == kindKeys.end())
            fail(control, QStringLiteral("unknown control kind \"%1\"").arg(kind));
        if (m_built.byName.count(name))
            fail(control, QStringLiteral("a second control named %1").arg(name));
        m_definition.checkKeys(control.line, properties.keys(), {&commonKeys, &keys->second}, name);
        if (control.controls && !keys->second.count("Controls"))
            fail(control, QStringLiteral("unknown property \"Controls\""));

        QWidget *widget = nullptr;
        if (kind == QLatin1String("TButton")) {
            auto *button = new TButton(parent);
            button->setText(properties.value(u"Caption").toString());
            button->setFont(toQFont(fontOf(m_definition, control, m_windowFont, name)));
            button->ModalResult = properties.value(u"ModalResult").toInt();
            button->Default = properties.value(u"Default").toBool();
            button->setDefault(button->Default);
            if (properties.contains(u"OnClick"))
                button->OnClick = handlerNamed(properties.value(u"OnClick").toString(), control);
            widget = button;
            place(widget, control, true);
        } else if (kind == QLatin1String("TLabel")) {
            if (properties.contains(u"Width") || properties.contains(u"Height"))
                fail(control, QStringLiteral("a label sizes itself to its text"));
            auto *label = new TLabel(parent);
            label->SetFont(fontOf(m_definition, control, m_windowFont, name));
            label->SetCaption(properties.value(u"Caption").toString());
            if (properties.contains(u"FocusControl"))
                m_focusControls.emplace_back(label, std::pair(control.line, properties.value(u"FocusControl").toString()));
            widget = label;
            place(widget, control, false);
        } else if (kind == QLatin1String("TImage")) {
            auto *image = new TImage(parent);
            image->SetStretch(properties.value(u"Stretch").toBool());
            image->SetAutoSize(properties.value(u"AutoSize").toBool());
            image->Hint = properties.value(u"Hint").toString();
            try {
                image->SetPicture(Picture::open(QStringLiteral(":/assets/") + properties.value(u"Picture").toString()));
            } catch (const EJpegError &error) {
                fail(control, QString::fromUtf8(error.what()));
            }
            widget = image;
            const QString align = properties.value(u"Align").toString("None");
            if (align == QLatin1String("Client"))
                m_built.clientAligned.push_back(image);
            else if (align != QLatin1String("None"))
                fail(control, QStringLiteral("unknown Align %1").arg(align));
            place(widget, control, align == QLatin1String("None") && !properties.value(u"AutoSize").toBool());
        } else if (kind == QLatin1String("TMemo")) {
            auto *memo = new TMemo(parent);
            // Sized before it gets its text, which is then laid out only once.
            place(memo, control, true);
            memo->SetFont(fontOf(m_definition, control, m_windowFont, name));
            memo->SetLines(stringsOf(properties.value(u"Lines")));
            memo->SetReadOnly(properties.value(u"ReadOnly").toBool());
            widget = memo;
        } else if (kind == QLatin1String("TBevel")) {
            widget = new TBevel(parent);
            place(widget, control, true);
        } else if (kind == QLatin1String("TPanel")) {
            auto *panel = new TPanel(parent);
            bool outerKnown = false;
            bool innerKnown = false;
            const auto outer = bevelNamed(properties.value(u"BevelOuter").toString("Raised"), &outerKnown);
            const auto inner = bevelNamed(properties.value(u"BevelInner").toString("None"), &innerKnown);
            if (!outerKnown || !innerKnown)
                fail(control, QStringLiteral("unknown bevel"));
            panel->SetBevels(outer, inner);
            widget = panel;
            place(widget, control, true);
        } else if (kind == QLatin1String("TGauge")) {
            auto *gauge = new TGauge(parent);
            gauge->SetFont(fontOf(m_definition, control, m_windowFont, name));
            gauge->SetProgress(properties.value(u"Progress").toInt());
            widget = gauge;
            place(widget, control, true);
        }
        widget->setObjectName(name);
        m_built.byName[name] = widget;
        m_lines[widget] = control.line;

        if (properties.contains(u"TabOrder"))
            tabbed.emplace_back(properties.value(u"TabOrder").toInt(), widget);
        else if (widget->focusPolicy() != Qt::NoFocus)
            fail(control, QStringLiteral("a control that takes the focus needs a TabOrder"));
        if (control.controls)
            createControls(*control.controls, widget);
    }

    void place(QWidget *widget, const ControlDescription &control, bool sizeRequired)
    {
        const Properties &properties = control.properties;
        if (sizeRequired && !(properties.contains(u"Width") && properties.contains(u"Height")))
            fail(control, QStringLiteral("Width and Height are required"));
        widget->move(properties.value(u"Left").toInt(), properties.value(u"Top").toInt());
        if (sizeRequired)
            widget->resize(properties.value(u"Width").toInt(), properties.value(u"Height").toInt());
    }

    void bindTabOrder(std::vector<std::pair<int, QWidget *>> tabbed)
    {
        std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 1; i < tabbed.size(); ++i) {
            if (tabbed[i].first == tabbed[i - 1].first) {
                QWidget *second = tabbed[i].second;
                m_definition.fail(m_lines[second], QStringLiteral("TabOrder %1 is taken twice").arg(tabbed[i].first), second->objectName());
            }
        }
        // A panel stands in the tab order for the controls it holds.
        std::vector<QWidget *> &order = m_built.tabOrder;
        for (const auto &[position, widget] : tabbed) {
            if (widget->focusPolicy() != Qt::NoFocus) {
                if (!order.empty())
                    QWidget::setTabOrder(order.back(), widget);
                order.push_back(widget);
            }
        }
    }

    TNotifyEvent handlerNamed(const QString &name, const ControlDescription &control)
    {
        const auto found = m_handlers.find(name);
        if (found == m_handlers.end())
            fail(control, QStringLiteral("unknown handler %1").arg(name));
        m_usedHandlers.insert(name);
        return found->second;
    }

    [[noreturn]] void fail(const ControlDescription &control, const QString &problem) const
    {
        m_definition.fail(control.line, problem, control.name());
    }

    const FormDescription &m_definition;
    const TForm::HandlerTable &m_handlers;
    const TFont m_windowFont;
    std::set<QString> m_usedHandlers;
    std::map<QWidget *, int> m_lines;
    // Labels with the line and name of the control each stands for, bound
    // once every control exists.
    std::vector<std::pair<TLabel *, std::pair<int, QString>>> m_focusControls;
    BuiltControls m_built;
};

}  // namespace

void TForm::apply(const FormDescription &definition, const HandlerTable &handlers)
{
    const TFont windowFont = applyWindow(definition);
    BuiltControls built = ControlBuilder(definition, handlers, windowFont).build(m_content);
    m_controls = std::move(built.byName);
    m_clientAligned = std::move(built.clientAligned);
    m_tabOrder = std::move(built.tabOrder);
    for (const auto &[name, control] : m_controls)
        if (auto *button = qobject_cast<TButton *>(control))
            connect(button, &TButton::modalResultChosen, this, &TForm::SetModalResult);
    layOutContent();
    describeTextBoxes(*this);
    // The stored position is in the 96 dpi layout; on a screen that scales
    // the windows it would point elsewhere, so the view starts at the top.
    m_storedScroll = screenRescales() ? 0 : definition.window.value(u"VertScrollPosition").toInt();
    SetVertScrollPosition(m_storedScroll);
    m_scrollWhenBuilt = VertScrollPosition();
}

TFont TForm::applyWindow(const FormDescription &definition)
{
    const Properties &window = definition.window;
    const QString name = window.value(u"Name").toString();
    definition.checkKeys(definition.line, window.keys(), {&windowKeys}, name);
    setObjectName(name);
    m_className = window.value(u"Class").toString();
    setWindowTitle(window.value(u"Caption").toString());
    const TFont font = fontOf(definition, {definition.line, window}, TFont{}, name);
    setFont(toQFont(font));
    m_autoScroll = window.value(u"AutoScroll").toBool(true);
    m_centreOnScreen = window.value(u"Position").toString("Designed") == QLatin1String("ScreenCenter");

    // Outer sizes are laid out for a frame of 8 by 34 pixels.
    const QSize client(window.value(u"ClientWidth").toInt(window.value(u"Width").toInt() - 8),
                       window.value(u"ClientHeight").toInt(window.value(u"Height").toInt() - 34));
    const QString border = window.value(u"BorderStyle").toString("Sizeable");
    if (border == QLatin1String("Dialog")) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setFixedSize(client);
        QPixmap none(16, 16);
        none.fill(Qt::transparent);
        setWindowIcon(QIcon(none));
    } else if (border == QLatin1String("Sizeable")) {
        setWindowFlags(Qt::Window);
    } else {
        definition.fail(definition.line, QStringLiteral("unknown BorderStyle %1").arg(border), name);
    }
    move(window.value(u"Left").toInt(), window.value(u"Top").toInt());
    resize(client);
    return font;
}

}  // namespace vcl
